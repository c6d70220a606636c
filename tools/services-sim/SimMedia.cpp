// The media of the simulated web site: the pictures of the detail view under
// "cat/xktl/data/{SI1,SYM,SY1,PIC}/", drawn as the demo picture archive draws them; the data sheets
// of the new site as PDF; and the download of the picture archive from the public file server.

#include "SimServer.h"

#include "DemoPdf.h"
#include "Drawings.h"
#include "catalogue/ArchiveWriter.h"

#include <QFile>
#include <QtEndian>

namespace sim {

namespace {

// Builds one PNG chunk: a 4-byte big-endian length covering only the data, then type and data,
// then a big-endian CRC-32 over type and data. The type must be exactly four characters.
QByteArray PngChunk(const char* type, const QByteArray& data)
{
    QByteArray chunk;
    quint32 length = qToBigEndian(quint32(data.size()));
    chunk.append(reinterpret_cast<const char*>(&length), 4);
    const QByteArray typed = QByteArray(type, 4) + data;
    chunk += typed;
    quint32 crc = qToBigEndian(pardex::ZipCrc32(typed));
    chunk.append(reinterpret_cast<const char*>(&crc), 4);
    return chunk;
}

void SetBinary(httplib::Response& response, const QByteArray& bytes, const char* type)
{
    // Passes an explicit size so that zero bytes are kept instead of ending the content.
    response.set_content(bytes.constData(), size_t(bytes.size()), type);
}

} // namespace

// A greyscale PNG whose header declares width × height pixels while the compressed data fills only
// 64 KiB. For 60000 × 60000 that is 3.6 billion declared bytes against about one row of data.
QByteArray ImageBombPng(quint32 width, quint32 height)
{
    // The IHDR bytes not set below (compression, filter, interlace) stay 0.
    QByteArray header(13, '\0');
    qToBigEndian(width, header.data());
    qToBigEndian(height, header.data() + 4);
    header[8] = 8; // bit depth
    header[9] = 0; // grey
    // A few rows of zeros, compressed: the decoder would have to invent the rest.
    const QByteArray compressed = qCompress(QByteArray(64 * 1024, '\0'), 9).mid(4); // zlib stream
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + PngChunk("IHDR", header) + PngChunk("IDAT", compressed)
        + PngChunk("IEND", {});
}

void SpoilPicture(FailureMode mode, httplib::Response& response)
{
    // Every mode answers 200, so the client receives a success status. A mode not listed leaves
    // the body as it was.
    response.status = 200;
    switch (mode) {
    case FailureMode::NotAnImage:
        response.set_content("<!DOCTYPE html><html><body><h1>Page not found</h1></body></html>", "image/png");
        break;
    case FailureMode::Huge: {
        // 50 MiB with only the PNG signature at the start and zeros after it.
        std::string body(size_t(50) * 1024 * 1024, '\0');
        body.replace(0, 8, "\x89PNG\r\n\x1a\n", 8);
        response.set_content(std::move(body), "image/png");
        break;
    }
    case FailureMode::ImageBomb:
        SetBinary(response, ImageBombPng(60000, 60000), "image/png");
        break;
    default:
        break;
    }
}

void SimServer::RegisterMedia(httplib::Server& server)
{
    // The file name may hold only letters, digits, '_' and '-' before a png or jpg extension.
    // Folder and file are copied out of the match before Serve is called.
    server.Get(R"(/cat/xktl/data/(SI1|SYM|SY1|PIC)/([A-Za-z0-9_-]+\.(png|jpg)))",
        [this](const httplib::Request& req, httplib::Response& res) {
            const QString folder = QString::fromStdString(req.matches[1]);
            const QString file = QString::fromStdString(req.matches[2]);
            Serve("picture", BodyKind::Picture, req, res, [&](const Params&) { Picture(folder, file, res); });
        });
    // The new site's data sheets: "<country>/<language>/a/download-document/datasheet/<part>/" and
    // the reliability data sheets "<country>/<language>/x/pdf-reliability-datasheet/<part>".
    server.Get(R"(/[a-z]{2}/[a-z]{2}/a/download-document/datasheet/([^/?]+)/?)",
        [this](const httplib::Request& req, httplib::Response& res) {
            const QString partNo = QString::fromStdString(req.matches[1]);
            Serve("new-datasheet", BodyKind::Binary, req, res,
                [&](const Params&) { NewSiteDataSheet(partNo, false, res); });
        });
    server.Get(R"(/[a-z]{2}/[a-z]{2}/x/pdf-reliability-datasheet/([^/?]+)/?)",
        [this](const httplib::Request& req, httplib::Response& res) {
            const QString partNo = QString::fromStdString(req.matches[1]);
            Serve("new-datasheet", BodyKind::Binary, req, res,
                [&](const Params&) { NewSiteDataSheet(partNo, true, res); });
        });
    // Any six-digit name returns the same configured archive.
    server.Get(R"(/Public/PNEUMATIC/SOFTWARE_SERVICE/Pardex/[0-9]{6}\.PIC)",
        [this](const httplib::Request& req, httplib::Response& res) {
            Serve("picture-archive", BodyKind::Binary, req, res, [&](const Params&) { PictureArchiveDownload(res); });
        });
}

void SimServer::Picture(const QString& folder, const QString& file, httplib::Response& response) const
{
    // The id is the text before the first dot. The extension must then be jpg in PIC and png
    // elsewhere, otherwise 404.
    const QString id = file.section(u'.', 0, 0);
    const QString extension = file.section(u'.', 1);
    const bool photo = folder == QLatin1String("PIC");
    // SYM and SY1 both read SYM_; they differ only in the side length passed to SymbolPng.
    const QString column = photo         ? QStringLiteral("PIC_")
        : folder == QLatin1String("SI1") ? QStringLiteral("SIG_")
                                         : QStringLiteral("SYM_");
    const std::optional<QString> description = m_catalogue.MediaDescription(column, id);
    if (!description || extension != (photo ? QLatin1String("jpg") : QLatin1String("png"))) {
        response.status = 404;
        response.set_content("no such picture\n", "text/plain");
        return;
    }
    // The drawing depends only on the description's shape and the id, so the same request always
    // yields the same image.
    const picgen::Shape shape = picgen::ShapeOf(*description);
    if (photo)
        SetBinary(response, picgen::PhotoJpeg(shape, id), "image/jpeg");
    else if (folder == QLatin1String("SI1"))
        SetBinary(response, picgen::SmallPicturePng(shape, id), "image/png");
    else
        SetBinary(response,
            picgen::SymbolPng(shape, id, folder == QLatin1String("SY1") ? picgen::HiResSymbolSide : picgen::SymbolSide),
            "image/png");
}

void SimServer::NewSiteDataSheet(const QString& partNo, bool reliability, httplib::Response& response) const
{
    // Product trims the part number, so the URL segment must be an exact part number.
    const std::optional<SimProduct> product = m_catalogue.Product(partNo);
    if (!product) {
        response.status = 404;
        response.set_content("no data sheet for this part\n", "text/plain");
        return;
    }
    QStringList lines {
        reliability ? QStringLiteral("Orvex reliability data sheet") : QStringLiteral("Orvex data sheet"),
        QStringLiteral("Part number: ") + product->PartNo, QStringLiteral("Type: ") + product->TypeCode,
        QStringLiteral("Description: ") + product->Description, QString()};
    for (const SimFeature& f : m_catalogue.TopFeatures(*product, QStringLiteral("en")))
        lines << f.Name + QStringLiteral(": ") + f.Value;
    if (reliability)
        lines << QString() << QStringLiteral("B10 value: %1 million cycles").arg(10 + product->PartNo.size());
    SetBinary(response, demo::MakePdf(lines), "application/pdf");
}

void SimServer::PictureArchiveDownload(httplib::Response& response) const
{
    QFile file(m_config.PictureArchive);
    // An unset path and an unreadable file both give 404. The whole archive is read into memory.
    if (m_config.PictureArchive.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        response.status = 404;
        response.set_content("no picture archive\n", "text/plain");
        return;
    }
    SetBinary(response, file.readAll(), "application/octet-stream");
}

void SimServer::UpdateDownload(bool signature, httplib::Response& response) const
{
    const QString path = signature ? m_config.UpdateSignatureFile : m_config.UpdateFile;
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        response.status = 404;
        response.set_content("no update\n", "text/plain");
        return;
    }
    QByteArray bytes = file.readAll();
    // Flips the lowest bit of the middle byte of the update only (a 10-byte file changes at index
    // 5), so the served file differs from the one on disk by exactly one bit. Signature files and
    // empty files are served unchanged.
    if (m_config.TamperedUpdate && !signature && !bytes.isEmpty())
        bytes[bytes.size() / 2] = char(bytes.at(bytes.size() / 2) ^ 0x01);
    SetBinary(response, bytes, "application/octet-stream");
}

} // namespace sim
