#pragma once
// The HTTP transports of the web-service client. Every exchange with the maker's web site and
// services goes through these functions. They never throw and never show anything: a failure of
// any kind (no network, DNS, TLS, time-out, a status other than 200) gives an empty result.
//
// TLS peers are always verified; only http and https are spoken, also across redirects.

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <chrono>
#include <optional>

namespace pardex {

class XmlDocument;

using HttpHeaders = QList<QPair<QByteArray, QByteArray>>;

// Limits and identity of the transports. The process-wide values are set once at start-up;
// tests pass their own.
struct HttpOptions {
    // "User-Agent" of transports 1 to 3 (built by BuildUserAgent); empty sends libcurl's none.
    QByteArray UserAgent;
    // Agent name of transport 4: the program's file name.
    QByteArray DownloadAgent = QByteArrayLiteral("pardex");
    // Transports 1, 3 and 4 wait as long as the peer keeps talking: they give up when a
    // connection cannot be made within ConnectTimeout or when no byte arrives for StallTimeout.
    std::chrono::milliseconds ConnectTimeout {60000};
    std::chrono::milliseconds StallTimeout {30000};
    // Transport 2 stops waiting after this long.
    std::chrono::milliseconds PolledWaitLimit {15000};
    // The longest any one exchange may take in all (connection, request and the whole reply),
    // whatever the peer does; 0 sets no such limit. A service that accepts the connection and
    // never answers is given up after this long.
    std::chrono::milliseconds TotalLimit {0};
    // A PEM file of certificate authorities to trust instead of the system's (a private CA of an
    // internal service); empty uses the system's store. Peers are verified either way.
    QString CaFile;
    // Replies held in memory larger than this are dropped as failures.
    qint64 MaxBodyBytes = qint64(64) * 1024 * 1024;
    // Transport 4: a body larger than this is cut off as it arrives (or refused at once when its
    // announced length is larger) and the download fails; 0 sets no limit.
    qint64 MaxDownloadBytes = 0;

    static HttpOptions Current();
    static void SetCurrent(const HttpOptions& options);
};

struct HttpReply {
    int Status = 0; // HTTP status; 0 when no reply arrived
    QString StatusText; // reason phrase of the status line ("OK")
    QByteArray Body; // transport 1 and 3: empty unless Status is 200
    // When no reply arrived (Status 0): what went wrong, as the transport says it ("Connection
    // refused"), and whether the peer did not answer in time.
    QString Error;
    bool TimedOut = false;

    bool Ok() const { return Status == 200; }
    QString Text() const { return QString::fromUtf8(Body); }
};

// Transport 1: synchronous GET with the "User-Agent" header (a "User-Agent" among extraHeaders
// replaces it). The body is kept only on status 200.
HttpReply HttpGetSync(
    const QString& url, const HttpHeaders& extraHeaders = {}, const HttpOptions& options = HttpOptions::Current());

// Synchronous POST of body with the given headers, the "User-Agent" header of transport 1 added.
// The body of the reply is kept only on status 200.
HttpReply HttpPostSync(const QString& url, const QByteArray& body, const HttpHeaders& headers,
    const HttpOptions& options = HttpOptions::Current());

// Transport 2: GET that keeps the Qt event loop of the calling thread running while it waits and
// gives up after options.PolledWaitLimit (status 0, empty status text). Status text and body are
// returned whatever the status.
HttpReply HttpGetPolled(const QString& url, const HttpOptions& options = HttpOptions::Current());

// Transport 3: loads an XML document. nullopt when the service cannot be reached, answers with a
// status other than 200, or the reply is not a well-formed document (see XmlDocument::Parse).
std::optional<XmlDocument> LoadXmlFromUrl(const QString& url, const HttpOptions& options = HttpOptions::Current());

// Transport 4: downloads the body to targetPath, reading it in chunks of 1,024 bytes, then sleeps
// pauseMs milliseconds (paces mass downloads). The file is written under a temporary name and
// renamed when the whole body has arrived with status 200; on any failure the target is left as it
// was. Returns whether the file was written.
bool DownloadToFile(
    const QString& url, const QString& targetPath, int pauseMs, const HttpOptions& options = HttpOptions::Current());

// The request address as sent: characters that may not stand in an address (blanks, quotes,
// angle brackets, non-ASCII) are percent-encoded as UTF-8, everything else, existing escapes
// included, stays as it is.
QByteArray NormalizeRequestUrl(const QString& url);

// A request address fit for a log: the values of account and secret query keys (xU, xP and any
// key naming a password or token) are replaced by "***".
QString RedactUrl(const QString& url);

// The "User-Agent" of the desktop program: "Pardex" + version without its last two characters +
// "[" + Windows language identifier + "];" + installation identifier.
QString BuildUserAgent(const QString& programVersion, const QString& languageId, const QString& installationId);

// A new installation identifier: 8 upper-case hexadecimal digits of a random number from 0 to
// 268,435,454.
QString NewInstallationId();

// The standard reason phrase of an HTTP status ("OK" for 200); used when a peer sends none.
QString StandardReasonPhrase(int status);

} // namespace pardex
