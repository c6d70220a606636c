#pragma once
// Pictures that customers supply themselves: the files of additional products in the folder
// "AdditionalPictures" of the customer-data folder, and the photo and symbol files that a customer
// search key names.
//
// A customer file is outside input, so a picture file is read only when it lies inside one of the
// allowed folders once every "..", "." and symbolic link is resolved, and only when it is a regular
// file no larger than the picture limit: a path to "/etc", to a device or to a named pipe gives no
// picture (and never blocks the reader).

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace pardex {

// The content of the file at path when, resolved, it lies inside one of the folders in roots and
// is a regular file of at most maxBytes bytes; nullopt otherwise.
std::optional<QByteArray> ReadConfinedFile(const QString& path, const QStringList& roots, qint64 maxBytes);

// The picture file of an additional product: "AdditionalPictures/" + part number + ".jpg" or
// ".png" in the customer folder (the symbol: + "_SYM.jpg" or "_SYM.png"); when both exist the JPEG
// wins. Empty when neither exists, the folder is empty or the part number could leave the folder
// (it holds "/", "\" or is "." or "..").
QString AdditionalPictureFile(const QString& customerFolder, const QString& partNo, bool symbol);

// The path a customer search key names for its photo or symbol, with "%exedir%" (any case)
// replaced by the program's folder (without a trailing separator) and "\" read as "/". Relative
// paths are taken relative to the customer folder.
QString SearchKeyPictureFile(const QString& keyPath, const QString& programFolder, const QString& customerFolder);

} // namespace pardex
