// pardex-cli qr: encodes a text as a QR code (level H, byte mode) and writes the picture.

#include "cli/Command.h"
#include "qr/QRBarcode.h"

#include "platform/SafeFileWriter.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageWriter>
#include <QJsonObject>

namespace pardex::cli {
namespace {

// An integer option with the value used when it is not given and its inclusive bounds.
struct RangedOption {
    QString name;
    int fallback;
    int min;
    int max;
};

// Reads an integer option and checks the range of a given value; prints the error and returns nullopt on a bad one.
std::optional<int> RangedValue(const QCommandLineParser& parser, const RangedOption& option)
{
    // The range is checked only when the option was given, so the fallback itself is never
    // checked. This lets --version default to 0 while unset. A nullopt from IntOption passes
    // straight through.
    const std::optional<int> value = IntOption(parser, option.name, option.fallback);
    if (value && parser.isSet(option.name) && (*value < option.min || *value > option.max)) {
        ErrLine(QStringLiteral("pardex-cli qr: --%1 must be between %2 and %3, not %4")
                    .arg(option.name)
                    .arg(option.min)
                    .arg(option.max)
                    .arg(*value));
        return std::nullopt;
    }
    return value;
}

// The picture format a file name asks for: its suffix, lower case; PNG for a name without one.
QByteArray FormatFor(const QString& fileName)
{
    // QFileInfo::suffix is the text after the last dot, so "code.PNG" asks for "png", "a.tar.gz"
    // asks for "gz", and "code" gets PNG.
    const QString suffix = QFileInfo(fileName).suffix();
    return suffix.isEmpty() ? QByteArrayLiteral("png") : suffix.toLower().toLatin1();
}

// The formats pictures can be written in, for the message that refuses another one.
QString WritableFormats()
{
    // Lists the writer's formats, for example "bmp, jpg, png", for the error that refuses an
    // unsupported suffix.
    QStringList names;
    for (const QByteArray& format : QImageWriter::supportedImageFormats())
        names << QLatin1String(format);
    return names.join(u", ");
}

// The checks run from cheapest to dearest: arguments, option ranges, encoding, format, picture
// size. Only then is the picture drawn, encoded in memory and written to the file.
int RunQr(const QStringList& args)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Encodes TEXT as a QR code (error-correction level H, byte mode) and writes its picture.\n"
                       "Prints the version the symbol uses. Exit code 2 when the text is empty or too long for\n"
                       "version 40 (1,273 bytes), or an option is wrong."));
    parser.addPositionalArgument(QStringLiteral("TEXT"), QStringLiteral("The text to encode."));
    const QCommandLineOption output(QStringList {"o", "output"},
        QStringLiteral(
            "Picture file to write; its extension names the format (.png, .bmp, .jpg, ...), PNG without one."),
        QStringLiteral("FILE"));
    const QCommandLineOption zoom(
        QStringLiteral("zoom"), QStringLiteral("Pixels per module, 1..100 (default 2)."), QStringLiteral("N"));
    const QCommandLineOption quietZone(QStringLiteral("quiet-zone"),
        QStringLiteral("Light margin in modules, 0..10 (default 4)."), QStringLiteral("N"));
    const QCommandLineOption version(QStringLiteral("version"),
        QStringLiteral("Fixed version 1..40; a larger one is used when the text needs it."), QStringLiteral("N"));
    const QCommandLineOption dotted(QStringLiteral("dotted"), QStringLiteral("Draw dark modules as dots."));
    const QCommandLineOption blur(
        QStringLiteral("blur"), QStringLiteral("Smoothing passes, 0..10 (default 0)."), QStringLiteral("N"));
    const QCommandLineOption border(QStringLiteral("border"), QStringLiteral("Frame the picture with a dark line."));
    const QCommandLineOption json(QStringLiteral("json"), QStringLiteral("Print JSON."));
    parser.addOptions({output, zoom, quietZone, version, dotted, blur, border, json});
    if (auto exit = ParseArguments(parser, QStringLiteral("qr"), args))
        return *exit;

    const QStringList positional = parser.positionalArguments();
    // Exactly one TEXT is allowed; a text with blanks arrives as several positionals unless the
    // shell quotes it.
    if (positional.size() != 1) {
        ErrLine(positional.isEmpty() ? QStringLiteral("pardex-cli qr: TEXT is missing")
                                     : QStringLiteral("pardex-cli qr: one TEXT only; quote a text with blanks"));
        return ExitBadInput;
    }
    // -o is required even though it is an option, and an empty value counts as missing.
    if (!parser.isSet(output) || parser.value(output).isEmpty()) {
        ErrLine(QStringLiteral("pardex-cli qr: -o FILE is missing"));
        return ExitBadInput;
    }
    // All four values are read before any is tested, so one run reports every bad option, not just
    // the first.
    const auto zoomValue = RangedValue(parser, {QStringLiteral("zoom"), 2, QRBarcode::MinZoom, QRBarcode::MaxZoom});
    const auto quietValue = RangedValue(parser, {QStringLiteral("quiet-zone"), 4, 0, QRBarcode::MaxQuietZone});
    const auto versionValue = RangedValue(parser, {QStringLiteral("version"), 0, qr::MinVersion, qr::MaxVersion});
    const auto blurValue = RangedValue(parser, {QStringLiteral("blur"), 0, 0, QRBarcode::MaxBlur});
    if (!zoomValue || !quietValue || !versionValue || !blurValue)
        return ExitBadInput;

    QRBarcode barcode;
    barcode.SetZoom(*zoomValue);
    barcode.SetQuietZone(*quietValue);
    barcode.SetBlur(*blurValue);
    barcode.SetShowBorder(parser.isSet(border));
    barcode.SetDottedQR(parser.isSet(dotted));
    // Automatic versioning is switched off only when --version was given; otherwise its fallback
    // of 0 is never passed to the barcode.
    if (parser.isSet(version)) {
        barcode.SetAutoVersion(false);
        barcode.SetVersion(*versionValue);
    }
    // The text is set last, after every setting that shapes the symbol.
    barcode.SetQRText(positional.first());

    // A null symbol means the text could not be encoded. The byte count of the prepared text tells
    // the two cases apart: zero means an empty text, anything else is too long, and the message
    // then gives the byte capacity of qr::MaxVersion.
    if (barcode.Symbol().IsNull()) {
        const qsizetype bytes = qr::TextBytes(qr::PrepareText(positional.first())).size();
        ErrLine(bytes == 0 ? QStringLiteral("pardex-cli qr: the text is empty")
                           : QStringLiteral("pardex-cli qr: the text is too long for a QR code: %1 bytes, "
                                            "version 40 holds %2")
                                 .arg(bytes)
                                 .arg(qr::ByteCapacity(qr::MaxVersion)));
        return ExitBadInput;
    }

    const QString fileName = parser.value(output);
    const QByteArray format = FormatFor(fileName);
    // The format is checked before drawing, so an unsupported suffix is refused without rendering
    // anything.
    if (!QImageWriter::supportedImageFormats().contains(format)) {
        ErrLine(QStringLiteral("pardex-cli qr: cannot write \"%1\": the picture format \"%2\" is not supported; "
                               "use one of %3")
                    .arg(fileName, QString::fromLatin1(format), WritableFormats()));
        return ExitBadInput;
    }
    // The side is computed from the symbol size, quiet zone and zoom as read back from the
    // barcode, as a qint64, and checked before Picture is drawn, so an oversized picture is
    // refused without rendering it.
    const qint64 side = qr::PictureSide(barcode.Symbol().Size(), barcode.QuietZone(), barcode.Zoom());
    if (side > qr::MaxPictureSide) {
        ErrLine(QStringLiteral("pardex-cli qr: the picture would be %1 pixels a side; at most %2 are allowed "
                               "(lower --zoom or --quiet-zone)")
                    .arg(side)
                    .arg(qr::MaxPictureSide));
        return ExitBadInput;
    }

    // The picture is encoded into memory first; the file is touched only if drawing and encoding
    // both succeeded.
    const QImage picture = barcode.Picture();
    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    QString error;
    if (picture.isNull())
        error = QStringLiteral("the picture cannot be drawn");
    else if (!writer.write(picture))
        error = writer.errorString();
    // The || short-circuits, so WriteFileAtomically runs only when error is still empty; any
    // failure, including the write's own, is reported through error.
    if (!error.isEmpty() || !WriteFileAtomically(fileName, encoded, &error)) {
        ErrLine(QStringLiteral("pardex-cli qr: cannot write \"%1\": %2").arg(fileName, error));
        return ExitBadInput;
    }

    // The summary is printed only after the file has been written. The JSON form adds the module
    // count, mask, pixel size and file name.
    const qr::QRSymbol& symbol = barcode.Symbol();
    if (parser.isSet(json)) {
        OutJson(QJsonDocument(QJsonObject {{"Version", symbol.version}, {"Modules", symbol.Size()},
            {"Mask", symbol.mask}, {"Width", picture.width()}, {"Height", picture.height()}, {"File", fileName}}));
    } else {
        OutLine(QStringLiteral("version %1").arg(symbol.version));
    }
    return ExitOk;
}

} // namespace

// Registers the qr command under its name, with its one-line help and its runner.
PARDEX_CLI_COMMAND("qr", "Encode a text as a QR-code picture.", RunQr);

} // namespace pardex::cli
