#pragma once
// The endpoints of the simulated maker's services, answered from one SimCatalogue, with failure
// switches for tests and a log of the requests received.

#include "SimCatalogue.h"
#include "base/SiteSettings.h"

#include <httplib.h>

#include <QDate>
#include <QJsonArray>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QString>

#include <atomic>
#include <functional>

namespace sim {

// How an endpoint misbehaves.
enum class FailureMode {
    None,
    Status500, // status 500; the body is the normal reply, which a client must not read
    Malformed, // the reply is cut off: broken XML or JSON, or a download that ends early
    Error, // an "ERROR" reply with status 200
    Slow, // the normal reply after a delay (16 s unless set)
    EntityExpansion, // XML with nested internal entities ("billion laughs")
    ExternalEntity, // XML with an external entity that names a local file
    NotAnImage, // pictures: an HTML page with status 200
    Huge, // pictures: a 50 MB body that starts like a PNG file
    ImageBomb, // pictures: a small valid PNG file that announces 60,000 x 60,000 pixels
};

// The names used by --fail and /_sim/failure: none, status500, malformed, error, slow,
// entity-expansion, external-entity, not-image, huge, image-bomb (the last three apply to pictures;
// other endpoints answer normally under them).
bool ParseFailureMode(const QString& name, FailureMode& mode);

struct FailureRule {
    FailureMode Mode = FailureMode::None;
    QString Endpoint = QStringLiteral("all"); // an endpoint name or "all"
    int DelayMs = 16000;
};

struct SimConfig {
    QDate Today; // the day delivery dates count from; invalid: today (UTC)
    pardex::SiteSettings Site;
    bool Verbose = false;
    // The picture archive offered for download; empty: none (404).
    QString PictureArchive;
    // The version the version endpoint announces (main: the program's own unless given).
    QString LatestVersion;
    // The program update and its detached signature offered for download; empty: none (404).
    QString UpdateFile;
    QString UpdateSignatureFile;
    // Serves the update with one byte changed (the signature stays that of the real file).
    bool TamperedUpdate = false;
};

// Replaces a picture reply by the hostile reply of mode (NotAnImage, Huge, ImageBomb).
void SpoilPicture(FailureMode mode, httplib::Response& response);

// A valid PNG file of a single grey channel that announces width x height pixels, with so little
// pixel data that it stays small: what an image bomb looks like.
QByteArray ImageBombPng(quint32 width, quint32 height);

// Endpoint names, as used by the failure switches and the request log.
QStringList EndpointNames();

class SimServer {
public:
    SimServer(const SimCatalogue& catalogue, SimConfig config);

    void Register(httplib::Server& server);
    void SetFailure(const FailureRule& rule);
    // Wakes delayed replies so that the server can stop at once.
    void Stop() { m_stopping = true; }

private:
    enum class BodyKind { Xml, Json, Text, Binary, Html, Picture };
    using Params = QMap<QString, QString>;

    void Serve(const char* endpoint, BodyKind kind, const httplib::Request& request, httplib::Response& response,
        const std::function<void(const Params&)>& answer);
    void Record(const char* endpoint, const httplib::Request& request);
    FailureRule RuleFor(const char* endpoint) const;
    void Wait(int milliseconds) const;

    void Xktl(const httplib::Request& request, httplib::Response& response);
    void ConfigCheck(const Params& params, httplib::Response& response) const;
    void DeliveryDate(const Params& params, httplib::Response& response) const;
    void OrderId(const Params& params, httplib::Response& response) const;
    void Accessories(const Params& params, httplib::Response& response) const;
    void SpareParts(const Params& params, httplib::Response& response) const; // SimSpareParts.cpp
    void ReverseAccessories(const Params& params, httplib::Response& response) const;
    void TopFeatures(const Params& params, httplib::Response& response) const;
    void PartInfo(const Params& params, httplib::Response& response) const;
    void DataSheet(const QString& locale, const Params& params, httplib::Response& response) const;
    void Document(const QString& name, httplib::Response& response) const;
    void ProductKey(const Params& params, httplib::Response& response) const;
    void OrderCode(const std::string& body, httplib::Response& response) const;
    void Pricing(const std::string& body, httplib::Response& response) const;
    void Version(httplib::Response& response) const;
    // SimMedia.cpp: pictures drawn like the demo archive's, new-site data sheets as PDF, the
    // picture-archive download, the program update.
    void RegisterMedia(httplib::Server& server);
    void Picture(const QString& folder, const QString& file, httplib::Response& response) const;
    void NewSiteDataSheet(const QString& partNo, bool reliability, httplib::Response& response) const;
    void PictureArchiveDownload(httplib::Response& response) const;
    void UpdateDownload(bool signature, httplib::Response& response) const;

    QDate Today() const;
    // Milliseconds since 1970 of the day a quantity of a product leaves the warehouse.
    qint64 DispatchMillis(const SimProduct& product, qint64 quantity) const;

    const SimCatalogue& m_catalogue;
    SimConfig m_config;
    mutable QMutex m_mutex;
    QList<FailureRule> m_failures;
    QJsonArray m_requests;
    std::atomic<bool> m_stopping {false};
};

} // namespace sim
