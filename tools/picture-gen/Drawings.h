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

} // namespace picgen
