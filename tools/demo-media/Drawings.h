#pragma once
// Pictures of the demo picture archive: a line drawing per SIG_ identifier and a small photo per
// PIC_ identifier. Each picture shows the kind of product its description names (cylinder, valve,
// fitting, ...), with proportions taken from its identifier, so that neighbouring products differ
// and the same identifier always gives the same picture.

#include <QByteArray>
#include <QString>

namespace picgen {

enum class Shape { Cylinder, Valve, Fitting, Gripper, Sensor, Tubing, ServiceUnit, Axis, Suction, Shock, Block };

// The kind of product an English description names.
Shape ShapeOf(const QString& englishDescription);

// "Si0" line drawing: a 48 x 48 grey-scale PNG, dark lines on white.
QByteArray LineDrawingPng(Shape shape, const QString& id);
// "pic" photo: a 160 x 120 JPEG, shaded metal on a light background.
QByteArray PhotoJpeg(Shape shape, const QString& id);
// "SI1" small picture of the detail view: a 96 x 72 PNG in the colours of the photo.
QByteArray SmallPicturePng(Shape shape, const QString& id);
// "sym" circuit symbol: a 64 x 64 PNG, black lines on white; "Sy1": the same symbol at 256 x 256.
QByteArray SymbolPng(Shape shape, const QString& id, int side);
inline constexpr int SymbolSide = 64;
inline constexpr int HiResSymbolSide = 256;

// Whether the demo archive holds the small picture and symbols of an identifier: those whose
// identifier ends in an even digit or hexadecimal digit (0, 2, 4, 6, 8, A, C, E). The others are
// had from the web site (the services simulator), so the demo shows both ways.
bool InDemoArchive(const QString& id);

} // namespace picgen
