/*
 * Wraps libcurl in four blocking HTTP transports plus helpers for request addresses, log
 * redaction, the user agent and reason phrases. Each call builds a Transfer, which sets up one
 * easy handle from an HttpOptions copy and collects the status line and body through its header
 * and body callbacks. The call then runs it with curl_easy_perform, or through a multi handle
 * while the Qt event loop keeps running, and turns the outcome into an HttpReply with Finish.
 * Prepare must run after all headers are added, and the Transfer must stay alive and unmoved while
 * libcurl runs, because the handle points back into it.
 */
#include "services/HttpClient.h"

#include "platform/SafeFileWriter.h"
#include "services/ServicesLog.h"
#include "services/XmlDocument.h"

#include <curl/curl.h>

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMutex>
#include <QRandomGenerator>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <mutex>

namespace pardex {

namespace {

QMutex& OptionsMutex()
{
    // A function-local static, so it is created on first use without depending on the order of
    // global initialisation.
    static QMutex mutex;
    return mutex;
}

HttpOptions& ProcessOptions()
{
    static HttpOptions options;
    return options;
}

void InitCurl()
{
    // curl_global_init must run before any easy handle is made; call_once runs it once even when
    // several threads start transfers together.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// One libcurl transfer with what its callbacks collect.
class Transfer {
public:
    // The easy handle keeps pointers to this object (callback data, error buffer), so a Transfer
    // must not be copied and must outlive the transfer. When curl_easy_init fails the object stays
    // invalid and no option is set.
    Transfer(const QString& url, const HttpOptions& options)
        : m_options(options)
        , m_url(NormalizeRequestUrl(url))
        , m_logUrl(RedactUrl(url))
    {
        InitCurl();
        m_easy = curl_easy_init();
        if (!m_easy)
            return;
        // Empty error buffer, so Finish only uses its text when libcurl wrote one during this
        // transfer.
        m_errors[0] = 0;
        curl_easy_setopt(m_easy, CURLOPT_URL, m_url.constData());
        // Both the first request and every redirect are limited to http and https; redirects stop
        // after 10 hops.
        curl_easy_setopt(m_easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(m_easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(m_easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(m_easy, CURLOPT_MAXREDIRS, 10L);
        // Peer certificate and host name are both checked.
        curl_easy_setopt(m_easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(m_easy, CURLOPT_SSL_VERIFYHOST, 2L);
        if (!options.CaFile.isEmpty()) {
            m_caFile = options.CaFile.toLocal8Bit();
            curl_easy_setopt(m_easy, CURLOPT_CAINFO, m_caFile.constData());
        }
        // Without signals, libcurl can time out name lookups safely on threads other than the main
        // one.
        curl_easy_setopt(m_easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(m_easy, CURLOPT_ERRORBUFFER, m_errors);
        curl_easy_setopt(m_easy, CURLOPT_CONNECTTIMEOUT_MS, long(options.ConnectTimeout.count()));
        // libcurl counts the stall time in whole seconds.
        const long stallSeconds = std::max<long>(1, long((options.StallTimeout.count() + 999) / 1000));
        // An average below 1 byte per second for stallSeconds aborts the transfer. For example, a
        // StallTimeout of 1,500 ms gives (1500 + 999) / 1000 = 2 seconds, and 0 ms still gives 1.
        curl_easy_setopt(m_easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(m_easy, CURLOPT_LOW_SPEED_TIME, stallSeconds);
        // A TotalLimit of 0 leaves libcurl's overall timeout unset.
        if (options.TotalLimit.count() > 0)
            curl_easy_setopt(m_easy, CURLOPT_TIMEOUT_MS, long(options.TotalLimit.count()));
        curl_easy_setopt(m_easy, CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
        curl_easy_setopt(m_easy, CURLOPT_HEADERDATA, this);
        curl_easy_setopt(m_easy, CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
        curl_easy_setopt(m_easy, CURLOPT_WRITEDATA, this);
    }

    // The handle is cleaned up before the header list is freed, because the handle still refers to
    // the list until then.
    ~Transfer()
    {
        if (m_easy)
            curl_easy_cleanup(m_easy);
        curl_slist_free_all(m_headers);
    }

    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    bool Valid() const { return m_easy != nullptr; }
    CURL* Easy() const { return m_easy; }

    void SetUserAgent(const QByteArray& agent) { m_userAgent = agent; }
    // A "User-Agent" given as a header replaces the agent instead of being sent twice. The
    // replacement only takes effect when Prepare runs.
    void AddHeader(const QByteArray& name, const QByteArray& value)
    {
        if (name.compare("User-Agent", Qt::CaseInsensitive) == 0) {
            m_userAgent = value;
            return;
        }
        m_headers = curl_slist_append(m_headers, (name + ": " + value).constData());
    }
    void SetPostBody(const QByteArray& body)
    {
        m_postBody = body;
        // libcurl does not copy POSTFIELDS, so the body is kept in m_postBody for the life of the
        // handle.
        curl_easy_setopt(m_easy, CURLOPT_POST, 1L);
        curl_easy_setopt(m_easy, CURLOPT_POSTFIELDS, m_postBody.constData());
        curl_easy_setopt(m_easy, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(m_postBody.size()));
        // No "Expect: 100-continue" round trip for larger bodies.
        m_headers = curl_slist_append(m_headers, "Expect:");
    }
    // Only asks libcurl for smaller receive pieces; OnBody still splits whatever it gets.
    void SetBufferSize(long bytes) { curl_easy_setopt(m_easy, CURLOPT_BUFFERSIZE, bytes); }
    // Streams the body into file instead of memory; only a status-200 body is written.
    void SetTargetFile(SafeFileWriter* file)
    {
        m_file = file;
        // With a limit set, libcurl refuses a reply at once when its announced length is larger;
        // OnBody enforces the same limit on the bytes that actually arrive.
        if (m_options.MaxDownloadBytes > 0)
            curl_easy_setopt(m_easy, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(m_options.MaxDownloadBytes));
    }

    // Applies the headers; called once before the transfer starts.
    void Prepare()
    {
        // Runs after SetUserAgent, AddHeader and SetPostBody, so an override through AddHeader and
        // the "Expect:" entry are both included.
        if (!m_userAgent.isEmpty())
            curl_easy_setopt(m_easy, CURLOPT_USERAGENT, m_userAgent.constData());
        if (m_headers)
            curl_easy_setopt(m_easy, CURLOPT_HTTPHEADER, m_headers);
    }

    // Collects the outcome after the transfer ended with result.
    HttpReply Finish(CURLcode result, const char* method)
    {
        HttpReply reply;
        long status = 0;
        curl_easy_getinfo(m_easy, CURLINFO_RESPONSE_CODE, &status);
        // Status, status text and body are filled only when libcurl reports success. An aborted
        // transfer leaves Status at 0, even when a response code had arrived.
        if (result == CURLE_OK) {
            reply.Status = int(status);
            reply.StatusText = m_statusText.isEmpty() ? StandardReasonPhrase(reply.Status) : m_statusText;
            reply.Body = std::move(m_body);
        }
        if (result == CURLE_OK) {
            qCDebug(lcServices, "%s %s -> %d", method, qPrintable(m_logUrl), reply.Status);
        } else {
            // Which error text is used: an exceeded size limit comes first, then libcurl's
            // detailed buffer, then the generic text for the result code.
            reply.Error = QString::fromUtf8(
                m_tooLarge ? "reply too large" : (m_errors[0] ? m_errors : curl_easy_strerror(result)));
            reply.TimedOut = result == CURLE_OPERATION_TIMEDOUT;
            qCDebug(lcServices, "%s %s failed: %s", method, qPrintable(m_logUrl), qPrintable(reply.Error));
        }
        return reply;
    }

    const QString& LogUrl() const { return m_logUrl; }

private:
    // Header callback. It must return the full byte count, or libcurl treats the transfer as
    // failed.
    static size_t OnHeader(char* data, size_t size, size_t count, void* user)
    {
        auto* self = static_cast<Transfer*>(user);
        const size_t bytes = size * count;
        const QByteArray line = QByteArray(data, qsizetype(bytes)).trimmed();
        // A new status line starts a new response (after a redirect or a 100 Continue).
        if (line.startsWith("HTTP/")) {
            // Drops what an earlier response in the same transfer had collected, so only the final
            // response's text and body are kept.
            self->m_statusText.clear();
            self->m_body.clear();
            const QList<QByteArray> parts = line.split(' ');
            // For "HTTP/1.1 404 Not Found" the text after the first two words is taken: mid(8 + 3
            // + 2) gives "Not Found". "HTTP/2 200" has only two words, so the text stays empty and
            // Finish falls back to StandardReasonPhrase.
            if (parts.size() >= 3)
                self->m_statusText = QString::fromLatin1(line.mid(parts[0].size() + parts[1].size() + 2)).trimmed();
        }
        return bytes;
    }

    static size_t OnBody(char* data, size_t size, size_t count, void* user)
    {
        auto* self = static_cast<Transfer*>(user);
        const size_t bytes = size * count;
        // Any return value other than bytes makes libcurl abort the transfer with a write error,
        // which Finish turns into a failed reply.
        if (self->m_file) {
            long status = 0;
            curl_easy_getinfo(self->m_easy, CURLINFO_RESPONSE_CODE, &status);
            if (status != 200)
                return 0; // ends the transfer; nothing of an error page reaches the file
            // With 1,000 bytes written, a limit of 1,500 and a 600-byte piece, 1,600 > 1,500, so
            // the transfer stops before that piece is written.
            if (self->m_options.MaxDownloadBytes > 0
                && self->m_written + qint64(bytes) > self->m_options.MaxDownloadBytes) {
                self->m_tooLarge = true;
                return 0;
            }
            self->m_written += qint64(bytes);
            // Written in pieces of at most 1,024 bytes, whatever libcurl hands over.
            for (size_t done = 0; done < bytes;) {
                const size_t piece = std::min<size_t>(1024, bytes - done);
                if (!self->m_file->Write(QByteArrayView(data + done, qsizetype(piece))))
                    return 0;
                done += piece;
            }
            return bytes;
        }
        // In memory, MaxBodyBytes always applies, with no "0 means unlimited" case.
        if (self->m_body.size() + qint64(bytes) > self->m_options.MaxBodyBytes) {
            self->m_tooLarge = true;
            return 0;
        }
        self->m_body.append(data, qsizetype(bytes));
        return bytes;
    }

    HttpOptions m_options;
    QByteArray m_url;
    QByteArray m_caFile;
    QString m_logUrl;
    CURL* m_easy = nullptr;
    curl_slist* m_headers = nullptr;
    QByteArray m_userAgent;
    // These buffers hold the data whose addresses are passed to libcurl, so they must live as long
    // as the handle.
    QByteArray m_postBody;
    QByteArray m_body;
    QString m_statusText;
    SafeFileWriter* m_file = nullptr;
    qint64 m_written = 0; // bytes of the body written to m_file
    bool m_tooLarge = false;
    // Handed to libcurl as CURLOPT_ERRORBUFFER, so it must be exactly CURL_ERROR_SIZE bytes and
    // stay in place.
    char m_errors[CURL_ERROR_SIZE];
};

// Shared end of the synchronous GET and POST: the reply body is dropped unless the status is 200.
HttpReply RunBlocking(Transfer& transfer, const char* method)
{
    transfer.Prepare();
    const CURLcode result = curl_easy_perform(transfer.Easy());
    HttpReply reply = transfer.Finish(result, method);
    if (!reply.Ok())
        reply.Body.clear();
    return reply;
}

} // namespace

// Returns a copy taken under the mutex, so callers keep consistent values even if SetCurrent runs
// afterwards.
HttpOptions HttpOptions::Current()
{
    QMutexLocker lock(&OptionsMutex());
    return ProcessOptions();
}

void HttpOptions::SetCurrent(const HttpOptions& options)
{
    QMutexLocker lock(&OptionsMutex());
    ProcessOptions() = options;
}

// An invalid handle gives a default reply: status 0, with no error text.
HttpReply HttpGetSync(const QString& url, const HttpHeaders& extraHeaders, const HttpOptions& options)
{
    Transfer transfer(url, options);
    if (!transfer.Valid())
        return {};
    transfer.SetUserAgent(options.UserAgent);
    for (const auto& [name, value] : extraHeaders)
        transfer.AddHeader(name, value);
    return RunBlocking(transfer, "GET");
}

HttpReply HttpPostSync(
    const QString& url, const QByteArray& body, const HttpHeaders& headers, const HttpOptions& options)
{
    Transfer transfer(url, options);
    if (!transfer.Valid())
        return {};
    transfer.SetUserAgent(options.UserAgent);
    for (const auto& [name, value] : headers)
        transfer.AddHeader(name, value);
    transfer.SetPostBody(body);
    return RunBlocking(transfer, "POST");
}

// Unlike RunBlocking, the body is kept whatever the status, because Finish is used directly.
HttpReply HttpGetPolled(const QString& url, const HttpOptions& options)
{
    Transfer transfer(url, options);
    if (!transfer.Valid())
        return {};
    transfer.SetUserAgent(options.UserAgent);
    transfer.Prepare();

    // If the multi handle cannot be made, the reply is returned empty with no error text.
    CURLM* multi = curl_multi_init();
    if (!multi)
        return {};
    curl_multi_add_handle(multi, transfer.Easy());

    bool done = false;
    CURLcode result = CURLE_OK;
    // Drives the transfer one step and records libcurl's result once the transfer reports that it
    // is done.
    const auto pump = [&] {
        int running = 0;
        curl_multi_perform(multi, &running);
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
            if (message->msg == CURLMSG_DONE) {
                done = true;
                result = message->data.result;
            }
        }
    };

    QElapsedTimer clock;
    clock.start();
    // TotalLimit, when set, can shorten the wait. For example, a PolledWaitLimit of 15000 ms with
    // a TotalLimit of 5000 ms waits 5000 ms.
    const qint64 limit = options.TotalLimit.count() > 0
        ? std::min(options.PolledWaitLimit.count(), options.TotalLimit.count())
        : options.PolledWaitLimit.count();
    // A first step before any waiting, so a transfer that finishes at once needs no loop.
    pump();
    // The event loop is only used when a Qt application and an event dispatcher exist for this
    // thread; otherwise the code blocks in curl_multi_poll for up to 50 ms per round.
    if (!done && QCoreApplication::instance() && QAbstractEventDispatcher::instance()) {
        // The caller's windows stay responsive: events are dispatched while the reply is awaited.
        QEventLoop loop;
        QTimer tick;
        tick.setInterval(10);
        QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
            pump();
            if (done || clock.elapsed() >= limit)
                loop.quit();
        });
        tick.start();
        loop.exec();
    } else {
        while (!done && clock.elapsed() < limit) {
            curl_multi_poll(multi, nullptr, 0, 50, nullptr);
            pump();
        }
    }

    HttpReply reply;
    // On time-out, Finish is not called. The reply carries the limit in its error text, and the
    // transfer is aborted by removing its handle.
    if (done) {
        reply = transfer.Finish(result, "GET");
    } else {
        reply.Error = QStringLiteral("no reply within %1 ms").arg(limit);
        reply.TimedOut = true;
        qCDebug(lcServices, "GET %s: no reply within %lld ms", qPrintable(transfer.LogUrl()), limit);
    }
    // The easy handle is detached before the multi handle is cleaned up; the Transfer itself is
    // destroyed afterwards, at scope exit.
    curl_multi_remove_handle(multi, transfer.Easy());
    curl_multi_cleanup(multi);
    return reply;
}

// Replies other than 200 never reach the parser, and a parse failure also gives nullopt.
std::optional<XmlDocument> LoadXmlFromUrl(const QString& url, const HttpOptions& options)
{
    const HttpReply reply = HttpGetSync(url, {}, options);
    if (!reply.Ok())
        return std::nullopt;
    return XmlDocument::Parse(reply.Body);
}

bool DownloadToFile(const QString& url, const QString& targetPath, int pauseMs, const HttpOptions& options)
{
    bool written = false;
    {
        // The inner block ends the file writer and the transfer before the pause below.
        SafeFileWriter file(targetPath);
        Transfer transfer(url, options);
        if (transfer.Valid() && file.Open()) {
            transfer.SetUserAgent(options.DownloadAgent);
            // libcurl is asked for pieces of at most 1,024 bytes.
            transfer.SetBufferSize(1024);
            transfer.SetTargetFile(&file);
            transfer.Prepare();
            const CURLcode result = curl_easy_perform(transfer.Easy());
            const HttpReply reply = transfer.Finish(result, "GET");
            // The file is committed only on status 200 with the whole body received; a status
            // other than 200, a size limit or a write failure leads to Discard.
            if (reply.Ok())
                written = file.Commit();
            else
                file.Discard();
        }
    }
    // The pause also happens when the download failed or never started.
    if (pauseMs > 0)
        QThread::msleep(ulong(pauseMs));
    return written;
}

// Encodes each byte of the UTF-8 text separately. For example, "a b" becomes "a%20b", and "ü"
// (bytes C3 BC) becomes "%C3%BC". "%" is not in the list, so "%2F" passes through unchanged.
QByteArray NormalizeRequestUrl(const QString& url)
{
    static constexpr char Hex[] = "0123456789ABCDEF";
    const QByteArray utf8 = url.trimmed().toUtf8();
    QByteArray out;
    out.reserve(utf8.size());
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        // Control bytes, space, DEL and every byte of a multi-byte UTF-8 sequence are encoded,
        // together with the listed punctuation.
        const bool encode = byte <= 0x20 || byte >= 0x7F || c == '"' || c == '<' || c == '>' || c == '`' || c == '{'
            || c == '}' || c == '|' || c == '\\' || c == '^';
        if (encode) {
            out += '%';
            out += Hex[byte >> 4];
            out += Hex[byte & 0x0F];
        } else {
            out += c;
        }
    }
    return out;
}

// Only the query is changed; the path and anything from "#" on are kept. For example,
// "h/x?xU=bob&n=1#f" becomes "h/x?xU=***&n=1#f".
QString RedactUrl(const QString& url)
{
    const qsizetype query = url.indexOf(QLatin1Char('?'));
    if (query < 0)
        return url;
    // The fragment is searched for only after the "?", so a "#" before it is left in place.
    const qsizetype fragment = url.indexOf(QLatin1Char('#'), query);
    const QString tail = fragment < 0 ? QString() : url.mid(fragment);
    QStringList pairs = url.mid(query + 1, fragment < 0 ? -1 : fragment - query - 1).split(QLatin1Char('&'));
    for (QString& pair : pairs) {
        const qsizetype eq = pair.indexOf(QLatin1Char('='));
        if (eq < 0)
            continue;
        // Keys are compared in lower case, so xU, XU and xu all match. "user" matching any part of
        // a key also covers names such as "username". Pairs without "=" are kept as they are.
        const QString key = pair.left(eq).toLower();
        if (key == QLatin1String("xu") || key == QLatin1String("xp") || key.contains(QLatin1String("pass"))
            || key.contains(QLatin1String("token")) || key.contains(QLatin1String("secret"))
            || key.contains(QLatin1String("user")))
            pair = pair.left(eq + 1) + QStringLiteral("***");
    }
    return url.left(query + 1) + pairs.join(QLatin1Char('&')) + tail;
}

QString BuildUserAgent(const QString& programVersion, const QString& languageId, const QString& installationId)
{
    return QStringLiteral("Pardex") + programVersion.left(std::max<qsizetype>(0, programVersion.size() - 2))
        + QLatin1Char('[') + languageId + QStringLiteral("];") + installationId;
}

QString NewInstallationId()
{
    // bounded excludes its upper bound, so the values go from 0 to 268,435,454. They are padded to
    // eight digits, so 255 becomes "000000FF".
    const quint32 value = QRandomGenerator::global()->bounded(268435455u);
    return QStringLiteral("%1").arg(value, 8, 16, QLatin1Char('0')).toUpper();
}

// Any status not listed, such as 418, gives an empty string.
QString StandardReasonPhrase(int status)
{
    switch (status) {
    case 200:
        return QStringLiteral("OK");
    case 201:
        return QStringLiteral("Created");
    case 202:
        return QStringLiteral("Accepted");
    case 204:
        return QStringLiteral("No Content");
    case 301:
        return QStringLiteral("Moved Permanently");
    case 302:
        return QStringLiteral("Found");
    case 304:
        return QStringLiteral("Not Modified");
    case 400:
        return QStringLiteral("Bad Request");
    case 401:
        return QStringLiteral("Unauthorized");
    case 403:
        return QStringLiteral("Forbidden");
    case 404:
        return QStringLiteral("Not Found");
    case 500:
        return QStringLiteral("Internal Server Error");
    case 502:
        return QStringLiteral("Bad Gateway");
    case 503:
        return QStringLiteral("Service Unavailable");
    case 504:
        return QStringLiteral("Gateway Timeout");
    default:
        return {};
    }
}

} // namespace pardex
