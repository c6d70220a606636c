/*
 * Simulates a set of catalogue, delivery-date, order-code, pricing, version and update web
 * services on an httplib server, answering from a SimCatalogue and a SimConfig. Register binds the
 * routes, and most service routes go through Serve. Serve records the request, decodes the query,
 * looks up the failure rule for the endpoint, and then either calls the answer callback or spoils,
 * replaces or delays its response. The request log and the failure rules share m_mutex. Tests read
 * and change them through the /_sim control endpoints. A rule for one endpoint wins over a rule
 * for "all".
 */
#include "SimServer.h"

#include "DemoPdf.h"
#include "services/XmlDocument.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QThread>
#include <QTimeZone>

#include <cstdio>

namespace sim {

namespace {

// The xKTL namespace as this service declares it; clients take the binding from the document.
constexpr const char* XktlNamespace = "http://www.orvex.example/xKTL/2004";

// HTML escaping is used as XML escaping for element text and double-quoted attribute values: it
// turns <, >, & and " into entities, but it leaves apostrophes as they are.
QString Esc(const QString& text)
{
    return text.toHtmlEscaped();
}

// QString::toStdString encodes as UTF-8, which matches the charset that SetXml and the other
// responses declare.
std::string Utf8(const QString& text)
{
    return text.toStdString();
}

// Wraps a payload in the xKTL envelope with CR LF line ends. The payload goes directly before the
// closing xKTLDocument tag, so it must end with its own CR LF to keep that tag on its own line.
QString XktlDocument(const QString& payload)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<xKTL:Document xmlns:xKTL=\"")
        + QLatin1String(XktlNamespace) + QStringLiteral("\">\r\n<xKTL:ApplicationParameter>\r\n<xKTLDocument>\r\n")
        + payload + QStringLiteral("</xKTLDocument>\r\n</xKTL:ApplicationParameter>\r\n</xKTL:Document>\r\n");
}

// Every XML answer gets this UTF-8 text/xml content type. The Text-kind answers set plain
// "text/xml" themselves.
void SetXml(httplib::Response& response, const QString& xml)
{
    response.set_content(Utf8(xml), "text/xml; charset=utf-8");
}

// Returns -1 for a character that is not a hexadecimal digit, which DecodeComponent checks before
// it decodes an escape.
int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// Form-decodes one query component: '+' becomes a space and %XX becomes one byte, so "a%2Bb+c"
// gives "a+b c". A '%' that is not followed by two hex digits is kept as it stands. Bytes are
// gathered first and decoded as UTF-8 only at the end, so a multi-byte escape such as %C3%A9 forms
// a single character.
QString DecodeComponent(const std::string& text)
{
    QByteArray bytes;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            bytes += ' ';
        } else if (c == '%' && i + 2 < text.size() && HexDigit(text[i + 1]) >= 0 && HexDigit(text[i + 2]) >= 0) {
            bytes += char(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2]));
            i += 2;
        } else {
            bytes += c;
        }
    }
    return QString::fromUtf8(bytes);
}

// Query keys split at the first "=" (values may hold "=", as the part-information query does).
QMap<QString, QString> QueryOf(const httplib::Request& request)
{
    // Only the first occurrence of a key is kept. Empty keys are dropped. A key without "=" maps
    // to a null QString.
    QMap<QString, QString> params;
    const size_t mark = request.target.find('?');
    if (mark == std::string::npos)
        return params;
    const std::string query = request.target.substr(mark + 1);
    size_t start = 0;
    // The "<=" bound also processes the segment after a trailing "&". For "a=1&" the segments are
    // "a=1" and an empty one, and the empty one is skipped because its key is empty.
    while (start <= query.size()) {
        size_t end = query.find('&', start);
        if (end == std::string::npos)
            end = query.size();
        const std::string pair = query.substr(start, end - start);
        const size_t eq = pair.find('=');
        // When the pair has no "=", eq is npos and substr takes the whole pair as the key.
        const QString key = DecodeComponent(pair.substr(0, eq));
        if (!key.isEmpty() && !params.contains(key))
            params.insert(key, eq == std::string::npos ? QString() : DecodeComponent(pair.substr(eq + 1)));
        start = end + 1;
    }
    return params;
}

// Accepts only a user equal to the password that is made of the prefix followed by exactly four
// ASCII capital letters. With prefix "pre", "preABCD" passes, while "preABC" and "preabcd" fail.
bool ValidDeliveryAccount(const QString& user, const QString& password, const QString& prefix)
{
    static const QRegularExpression salesCode(QStringLiteral("^[A-Z]{4}$"));
    return user == password && user.startsWith(prefix) && salesCode.match(user.mid(prefix.size())).hasMatch();
}

// Answers 403 with a plain-text body. The callers return right after it, so no service document is
// written.
void Forbidden(httplib::Response& response)
{
    response.status = 403;
    response.set_content("Forbidden: unknown service account\n", "text/plain");
}

// Adds a DOCTYPE with a hostile entity after the declaration and references it wherever a client
// reads values, so that a parser that expands entities would return the payload.
QString WithHostileEntity(const QString& xml, FailureMode mode)
{
    // In expansion mode, entity a is "ha" and each entity a1 to a9 references the one before it
    // ten times. The entity a9 therefore expands to 10^9 copies of "ha", and x refers to a9. The
    // other mode declares x as an external entity that points at a local file.
    QString entities;
    if (mode == FailureMode::EntityExpansion) {
        entities = QStringLiteral("<!ENTITY a \"ha\">");
        QString previous = QStringLiteral("a");
        for (int level = 1; level <= 9; ++level) {
            const QString name = QStringLiteral("a%1").arg(level);
            QString value;
            for (int i = 0; i < 10; ++i)
                value += QLatin1Char('&') + previous + QLatin1Char(';');
            entities += QStringLiteral("<!ENTITY %1 \"%2\">").arg(name, value);
            previous = name;
        }
        entities += QStringLiteral("<!ENTITY x \"&a9;\">");
    } else {
        entities = QStringLiteral("<!ENTITY x SYSTEM \"file:///etc/passwd\">");
    }
    QString body = xml;
    // The DOCTYPE must follow the XML declaration and come before the root element. The search
    // therefore starts after "?>" when the body has a declaration, and at 0 when it does not.
    const qsizetype declarationEnd
        = body.startsWith(QLatin1String("<?xml")) ? body.indexOf(QLatin1String("?>")) + 2 : 0;
    qsizetype rootStart = body.indexOf(QLatin1Char('<'), declarationEnd);
    qsizetype rootNameEnd = rootStart + 1;
    // The root name ends at whitespace, '>' or '/'. For "<xKTL:Document xmlns:xKTL=...>" this
    // gives "xKTL:Document", which the DOCTYPE must name.
    while (rootNameEnd < body.size() && !body.at(rootNameEnd).isSpace() && body.at(rootNameEnd) != QLatin1Char('>')
        && body.at(rootNameEnd) != QLatin1Char('/'))
        ++rootNameEnd;
    const QString rootName = body.mid(rootStart + 1, rootNameEnd - rootStart - 1);
    // Text nodes take any entity; attribute values only internal ones.
    static const QRegularExpression textElement(QStringLiteral("<(n|v|pn|pt|IDCODE1|IDCODE2|CADParameters)>"));
    // Puts an &x; reference at the start of each listed text element, in front of its original
    // content.
    body.replace(textElement, QStringLiteral("<\\1>&x;"));
    if (mode == FailureMode::EntityExpansion) {
        static const QRegularExpression attribute(QStringLiteral("\\b(Value|name|lngid|PARTNO_)=\""));
        // In this mode, an &x; reference is also put at the start of the listed attribute values.
        body.replace(attribute, QStringLiteral("\\1=\"&x;"));
    }
    // The DOCTYPE is inserted last, at the root's position found before the replacements. The
    // replacements only add text after the root tag, so that position is still correct.
    body.insert(rootStart,
        QStringLiteral("<!DOCTYPE ") + rootName + QStringLiteral(" [") + entities + QStringLiteral("]>\r\n"));
    return body;
}

} // namespace

// Names must match exactly, including case. On an unknown name the function returns false and
// leaves mode unchanged.
bool ParseFailureMode(const QString& name, FailureMode& mode)
{
    static const QMap<QString, FailureMode> modes {
        {QStringLiteral("none"), FailureMode::None},
        {QStringLiteral("status500"), FailureMode::Status500},
        {QStringLiteral("malformed"), FailureMode::Malformed},
        {QStringLiteral("error"), FailureMode::Error},
        {QStringLiteral("slow"), FailureMode::Slow},
        {QStringLiteral("entity-expansion"), FailureMode::EntityExpansion},
        {QStringLiteral("external-entity"), FailureMode::ExternalEntity},
        {QStringLiteral("not-image"), FailureMode::NotAnImage},
        {QStringLiteral("huge"), FailureMode::Huge},
        {QStringLiteral("image-bomb"), FailureMode::ImageBomb},
    };
    const auto it = modes.find(name);
    if (it == modes.end())
        return false;
    mode = *it;
    return true;
}

// The failure control endpoint accepts only these names besides "all". They must be spelled
// exactly as the endpoint strings passed to Serve, or a rule would never match.
QStringList EndpointNames()
{
    return {QStringLiteral("config-check"), QStringLiteral("delivery-date"), QStringLiteral("order-id"),
        QStringLiteral("accessories"), QStringLiteral("reverse-accessories"), QStringLiteral("top-features"),
        QStringLiteral("part-info"), QStringLiteral("datasheet"), QStringLiteral("document"),
        QStringLiteral("product-key"), QStringLiteral("order-code"), QStringLiteral("pricing"),
        QStringLiteral("version"), QStringLiteral("spare-parts"), QStringLiteral("picture"),
        QStringLiteral("new-datasheet"), QStringLiteral("picture-archive"), QStringLiteral("basket"),
        QStringLiteral("update")};
}

// The config is moved in. The simulator never changes it after construction.
SimServer::SimServer(const SimCatalogue& catalogue, SimConfig config)
    : m_catalogue(catalogue)
    , m_config(std::move(config))
{
}

void SimServer::SetFailure(const FailureRule& rule)
{
    QMutexLocker lock(&m_mutex);
    // A rule replaces an earlier one for the same endpoint; "none" for "all" clears every rule.
    if (rule.Endpoint == QLatin1String("all"))
        m_failures.clear();
    // An old rule for the same endpoint is dropped first. So a rule for "all" with any mode other
    // than none clears every rule and leaves only itself.
    m_failures.removeIf([&](const FailureRule& r) { return r.Endpoint == rule.Endpoint; });
    // None is never stored. Setting none for one endpoint therefore just removes that endpoint's
    // rule, and an "all" rule applies to it again.
    if (rule.Mode != FailureMode::None)
        m_failures.append(rule);
}

// Looks for an exact endpoint match first and only then for an "all" rule, so an endpoint's own
// rule wins. If neither exists, it returns a default-constructed rule.
FailureRule SimServer::RuleFor(const char* endpoint) const
{
    QMutexLocker lock(&m_mutex);
    for (const FailureRule& rule : m_failures) {
        if (rule.Endpoint == QLatin1String(endpoint))
            return rule;
    }
    for (const FailureRule& rule : m_failures) {
        if (rule.Endpoint == QLatin1String("all"))
            return rule;
    }
    return {};
}

void SimServer::Record(const char* endpoint, const httplib::Request& request)
{
    // The entry is built before the lock is taken, so reading the request headers and body does
    // not hold m_mutex.
    QJsonObject entry {
        {QStringLiteral("endpoint"), QLatin1String(endpoint)},
        {QStringLiteral("method"), QString::fromStdString(request.method)},
        {QStringLiteral("target"), QString::fromStdString(request.target)},
        {QStringLiteral("userAgent"), QString::fromStdString(request.get_header_value("User-Agent"))},
        {QStringLiteral("contentType"), QString::fromStdString(request.get_header_value("Content-Type"))},
        {QStringLiteral("body"), QString::fromStdString(request.body)},
    };
    if (m_config.Verbose) {
        std::fprintf(
            stderr, "pardex-services-sim: %s %s (%s)\n", request.method.c_str(), request.path.c_str(), endpoint);
    }
    QMutexLocker lock(&m_mutex);
    // The log keeps at most 500 entries. The 501st request pushes out the oldest one.
    if (m_requests.size() >= 500)
        m_requests.removeFirst();
    m_requests.append(entry);
}

void SimServer::Wait(int milliseconds) const
{
    // Sleeps in 20 ms steps and checks m_stopping before each step, so a stop ends a delay within
    // about 20 ms. Delays round up to the next step: 50 ms runs three steps, which is 60 ms.
    for (int waited = 0; waited < milliseconds && !m_stopping; waited += 20)
        QThread::msleep(20);
}

void SimServer::Serve(const char* endpoint, BodyKind kind, const httplib::Request& request, httplib::Response& response,
    const std::function<void(const Params&)>& answer)
{
    // Every call is logged, including calls that end up in an error or a forced failure.
    Record(endpoint, request);
    const Params params = QueryOf(request);
    const FailureRule rule = RuleFor(endpoint);
    switch (rule.Mode) {
    case FailureMode::None:
        answer(params);
        return;
    // These modes change only Picture bodies. Other kinds of body under these modes are answered
    // normally.
    case FailureMode::NotAnImage:
    case FailureMode::Huge:
    case FailureMode::ImageBomb:
        answer(params);
        if (kind == BodyKind::Picture)
            SpoilPicture(rule.Mode, response);
        return;
    case FailureMode::Slow:
        // The delay happens before the answer is built, so the client waits for the whole
        // response.
        Wait(rule.DelayMs);
        answer(params);
        return;
    case FailureMode::Status500:
        answer(params);
        // The body the answer wrote stays in place, and only the status becomes 500.
        response.status = 500;
        return;
    case FailureMode::Malformed: {
        answer(params);
        // The body and content type are copied before the response is replaced, because the
        // provider lambda needs its own copy of the bytes.
        const std::string body = response.body;
        const std::string type = response.get_header_value("Content-Type");
        if (kind == BodyKind::Binary) {
            // Announces the whole length, sends half and drops the connection.
            const size_t half = body.size() / 2;
            response.body.clear();
            // The announced length is the full size, but the provider stops at half. For 1000
            // bytes, the first call at offset 0 writes 500 bytes, and the next call at offset 500
            // returns false, which ends the transfer short of the promised length.
            response.set_content_provider(body.size(), type.empty() ? "application/octet-stream" : type.c_str(),
                [body, half](size_t offset, size_t, httplib::DataSink& sink) {
                    if (offset < half)
                        sink.write(body.data() + offset, half - offset);
                    return offset < half;
                });
        } else {
            // JSON is cut before its first value; XML and text in the middle.
            const std::string cut = kind == BodyKind::Json ? body.substr(0, std::min<size_t>(20, body.size() / 2))
                                                           : body.substr(0, body.size() / 2) + "<broken attr=";
            response.set_content(cut, type.empty() ? "text/plain" : type.c_str());
        }
        return;
    }
    // The answer callback is not called in this mode. The response is a fixed error document for
    // Xml and Text, and a plain "ERROR" for any other kind.
    case FailureMode::Error:
        switch (kind) {
        case BodyKind::Xml:
            SetXml(response,
                XktlDocument(QStringLiteral("<Error Value=\"ERROR\">ERROR: the service could not answer</Error>\r\n")));
            break;
        case BodyKind::Text:
            response.set_content(
                "<Envelope><Response/><Message>ERROR: the service could not answer</Message></Envelope>", "text/xml");
            break;
        default:
            response.set_content("ERROR", "text/plain");
        }
        return;
    case FailureMode::EntityExpansion:
    case FailureMode::ExternalEntity: {
        answer(params);
        const QString body = QString::fromStdString(response.body);
        // A body that does not start with '<', such as the delivery-date JSON or a Forbidden
        // message, is replaced by a minimal xKTL document so the hostile entities have XML to sit
        // in.
        const QString xml = body.trimmed().startsWith(QLatin1Char('<'))
            ? body
            : XktlDocument(QStringLiteral("<PartNo Value=\"\"/>\r\n"));
        SetXml(response, WithHostileEntity(xml, rule.Mode));
        // The status is forced to 200, so even a 403 or 404 answer arrives as a successful hostile
        // document.
        response.status = 200;
        return;
    }
    }
}

void SimServer::Register(httplib::Server& server)
{
    // The health check is not sent through Serve, so it is never logged or affected by failure
    // rules.
    server.Get(
        "/health", [](const httplib::Request&, httplib::Response& res) { res.set_content("ok\n", "text/plain"); });

    // ---- xKTL catalogue service: cat/xktl/xktl.asp (also "xKTL.asp" and under a locale) ----
    server.Get(R"(/cat/[^/]+/[xX][kK][tT][lL]\.asp)",
        [this](const httplib::Request& req, httplib::Response& res) { Xktl(req, res); });

    // ---- detail-view services of the web site ----
    server.Get(R"(/cat/[^/]+/KTL3DatTopFeatures\.asp)", [this](const httplib::Request& req, httplib::Response& res) {
        Serve("top-features", BodyKind::Xml, req, res, [&](const Params& p) { TopFeatures(p, res); });
    });
    server.Get(R"(/cat/[^/]+/KTL3DatPartInfo\.asp)", [this](const httplib::Request& req, httplib::Response& res) {
        Serve("part-info", BodyKind::Xml, req, res, [&](const Params& p) { PartInfo(p, res); });
    });
    server.Get(R"(/cat/([^/]+)/KTL3WebDataSheet\.asp)", [this](const httplib::Request& req, httplib::Response& res) {
        // The first path segment after /cat/ is passed on as the locale and printed in the data
        // sheet's heading.
        const QString locale = QString::fromStdString(req.matches[1]);
        Serve("datasheet", BodyKind::Binary, req, res, [&](const Params& p) { DataSheet(locale, p, res); });
    });
    server.Get(R"(/cat/[^/]+/(docs/[^/]+))", [this](const httplib::Request& req, httplib::Response& res) {
        // The captured name keeps its "docs/" prefix. Document relies on that prefix to find the
        // part number.
        const QString name = QString::fromStdString(req.matches[1]);
        Serve("document", BodyKind::Binary, req, res, [&](const Params&) { Document(name, res); });
    });

    RegisterMedia(server);

    // ---- spare-parts back end, order-code service, pricing, version ----
    server.Get("/spc/de_de/spare-parts-catalogue-backend/v1/partsLegacyXml",
        [this](const httplib::Request& req, httplib::Response& res) {
            Serve("product-key", BodyKind::Xml, req, res, [&](const Params& p) { ProductKey(p, res); });
        });
    server.Get("/spc/de_de/spare-parts-catalogue-backend/v1/checkExternalService",
        [this](const httplib::Request& req, httplib::Response& res) {
            Serve("spare-parts", BodyKind::Text, req, res, [&](const Params& p) { SpareParts(p, res); });
        });
    server.Post("/cfp/OrvexMIS/OrvexMIS", [this](const httplib::Request& req, httplib::Response& res) {
        // The order code arrives as an XML request body, so the query parameters are ignored.
        Serve("order-code", BodyKind::Text, req, res, [&](const Params&) { OrderCode(req.body, res); });
    });
    server.Post("/pricing/deliverydate", [this](const httplib::Request& req, httplib::Response& res) {
        Serve("pricing", BodyKind::Json, req, res, [&](const Params&) { Pricing(req.body, res); });
    });
    server.Get("/swd/1edc2be1-3e06-8c58-1302-a7e665b1746a/version/",
        [this](const httplib::Request& req, httplib::Response& res) {
            Serve("version", BodyKind::Text, req, res, [&](const Params&) { Version(res); });
        });

    // ---- program update: the file and its detached signature (".sig") on the support portal ----
    server.Get(R"(/net/[a-z]{2}-[a-z]{2}_[a-z]{2}/SupportPortal/Downloads/363471/Pardex\.exe(\.sig)?)",
        [this](const httplib::Request& req, httplib::Response& res) {
            // Group 1 is the optional ".sig" suffix. It is empty when the plain file is requested.
            const bool signature = req.matches[1].length() > 0;
            Serve("update", BodyKind::Binary, req, res, [&](const Params&) { UpdateDownload(signature, res); });
        });

    // ---- online basket: the hand-over page's form (the request is logged with its query as sent) ----
    server.Get("/ols/addtobasket/wrap", [this](const httplib::Request& req, httplib::Response& res) {
        Serve("basket", BodyKind::Text, req, res, [&](const Params& p) {
            int products = 0;
            // Counts the query keys that start with "m_". QueryOf keeps only the first of repeated
            // keys, so a repeated key counts once.
            for (auto it = p.cbegin(); it != p.cend(); ++it)
                if (it.key().startsWith(QLatin1String("m_")))
                    ++products;
            res.set_content(QStringLiteral("<html><body><h1>Basket</h1><p>%1 products added</p></body></html>\n")
                                .arg(products)
                                .toStdString(),
                "text/html; charset=utf-8");
        });
    });

    // ---- control endpoints for tests ----
    const auto failure = [this](const httplib::Request& req, httplib::Response& res) {
        // Without parameters, mode defaults to none and endpoint to "all", so a bare call clears
        // every rule.
        const Params p = QueryOf(req);
        FailureRule rule;
        if (!ParseFailureMode(p.value(QStringLiteral("mode"), QStringLiteral("none")), rule.Mode)) {
            res.status = 400;
            res.set_content("unknown mode\n", "text/plain");
            return;
        }
        rule.Endpoint = p.value(QStringLiteral("endpoint"), QStringLiteral("all"));
        if (rule.Endpoint != QLatin1String("all") && !EndpointNames().contains(rule.Endpoint)) {
            res.status = 400;
            res.set_content("unknown endpoint\n", "text/plain");
            return;
        }
        if (p.contains(QStringLiteral("delay_ms")))
            rule.DelayMs = p.value(QStringLiteral("delay_ms")).toInt();
        SetFailure(rule);
        res.set_content("ok\n", "text/plain");
    };
    // The same handler serves GET and POST, and both read their settings from the query string.
    server.Get("/_sim/failure", failure);
    server.Post("/_sim/failure", failure);
    server.Get("/_sim/requests", [this](const httplib::Request&, httplib::Response& res) {
        // The log is serialized under the lock, so Record cannot append to it while it is being
        // written out.
        QMutexLocker lock(&m_mutex);
        res.set_content(QJsonDocument(m_requests).toJson(QJsonDocument::Compact).toStdString(), "application/json");
    });
    // A reset clears the request log and every failure rule, but not the stop flag or the
    // configuration.
    server.Post("/_sim/reset", [this](const httplib::Request&, httplib::Response& res) {
        QMutexLocker lock(&m_mutex);
        m_requests = QJsonArray();
        m_failures.clear();
        res.set_content("ok\n", "text/plain");
    });
}

// ---- xKTL ----

void SimServer::Xktl(const httplib::Request& request, httplib::Response& response)
{
    // An unknown or missing xR is rejected here, before Serve, so the request is not logged and
    // failure rules do not apply to it.
    const QString name = QueryOf(request).value(QStringLiteral("xR"));
    if (name == QLatin1String("KTL3WebCadenasV2"))
        Serve("config-check", BodyKind::Xml, request, response, [&](const Params& p) { ConfigCheck(p, response); });
    else if (name == QLatin1String("KTL3DatDeliveryDateV1"))
        Serve("delivery-date", BodyKind::Json, request, response, [&](const Params& p) { DeliveryDate(p, response); });
    else if (name == QLatin1String("KTL3DatOrderId"))
        Serve("order-id", BodyKind::Xml, request, response, [&](const Params& p) { OrderId(p, response); });
    else if (name == QLatin1String("KTL3DatAccessoriesV1"))
        Serve("accessories", BodyKind::Xml, request, response, [&](const Params& p) { Accessories(p, response); });
    else if (name == QLatin1String("KTL3WebMainAccV1"))
        Serve("reverse-accessories", BodyKind::Html, request, response,
            [&](const Params& p) { ReverseAccessories(p, response); });
    else {
        response.status = 400;
        response.set_content("unknown xKTL request\n", "text/plain");
    }
}

void SimServer::ConfigCheck(const Params& p, httplib::Response& response) const
{
    // Both xU and xP must equal the configured account. If either differs, the answer is 403.
    const QString account = m_config.Site.ConfigCheckAccount;
    if (p.value(QStringLiteral("xU")) != account || p.value(QStringLiteral("xP")) != account)
        return Forbidden(response);
    const QString id1 = p.value(QStringLiteral("IDCODE1"));
    const QString id2 = p.value(QStringLiteral("IDCODE2"));
    QString partNo, code1, code2, cadConfigured, cadParameters;
    // An ID-code pair is tried first. The part number is the Optimal material when it has one,
    // otherwise the Variant, passed through WithoutLeadingZeros.
    if (const std::optional<SimIdCode> id = m_catalogue.IdCode(id1, id2)) {
        partNo = WithoutLeadingZeros(id->Optimal.isEmpty() ? id->Variant : id->Optimal);
        code1 = id->Part1;
        code2 = id->Part2;
        cadConfigured = QStringLiteral("X");
        cadParameters = id->CadParameters;
    } else if (const std::optional<SimProduct> product
        = id2.trimmed().isEmpty() ? m_catalogue.ProductForTypeCode(id1) : std::nullopt) {
        partNo = product->PartNo;
        code1 = id1.trimmed().toUpper();
        cadConfigured = QStringLiteral("X");
        cadParameters = QStringLiteral("TYPECODE=") + code1;
    }
    // Double quotes of ID codes travel as the text "&#x22;".
    const auto quoteCoded = [](QString text) { return Esc(text.replace(QLatin1Char('"'), QLatin1String("&#x22;"))); };
    SetXml(response,
        XktlDocument(QStringLiteral("<PartNo Value=\"%1\"/>\r\n<IDCODE1>%2</IDCODE1>\r\n<IDCODE2>%3</IDCODE2>\r\n"
                                    "<CADIsConfigured>%4</CADIsConfigured>\r\n<CADParameters>%5</CADParameters>\r\n")
                         .arg(Esc(partNo), quoteCoded(code1), quoteCoded(code2), cadConfigured, Esc(cadParameters))));
}

QDate SimServer::Today() const
{
    // A valid date in the configuration fixes "today", which keeps the computed dates the same
    // from run to run. Otherwise the current UTC date is used.
    return m_config.Today.isValid() ? m_config.Today : QDateTime::currentDateTimeUtc().date();
}

qint64 SimServer::DispatchMillis(const SimProduct& product, qint64 quantity) const
{
    // Ordering more than the stock adds ten working days to the lead time.
    int workingDays = product.LeadDays + (quantity > product.Stock ? 10 : 0);
    QDate day = Today();
    // Only Monday to Friday count, because dayOfWeek is 1 to 5 for those days. Starting on a
    // Friday with two days to go, the loop skips Saturday and Sunday and stops on Tuesday. With
    // zero days it returns today.
    while (workingDays > 0) {
        day = day.addDays(1);
        if (day.dayOfWeek() <= 5)
            --workingDays;
    }
    // The result is midnight UTC of the dispatch day, in milliseconds since the epoch.
    return QDateTime(day, QTime(0, 0), QTimeZone::utc()).toMSecsSinceEpoch();
}

void SimServer::DeliveryDate(const Params& p, httplib::Response& response) const
{
    if (!ValidDeliveryAccount(
            p.value(QStringLiteral("xU")), p.value(QStringLiteral("xP")), m_config.Site.DeliveryGuestPrefix))
        return Forbidden(response);
    const QString partNo = p.value(QStringLiteral("PartNoList"));
    bool ok = false;
    // The quantity must parse as an integer and be positive, or the answer carries an empty date.
    const qint64 quantity = p.value(QStringLiteral("QuantityList")).toLongLong(&ok);
    const std::optional<SimProduct> product = m_catalogue.Product(partNo);
    // Written by hand: the client reads the ten characters 13 after "deliv_DATE".
    QString json;
    if (product && ok && quantity > 0) {
        // The millisecond value is written as a quoted string, and deliv_DATE must come first,
        // because the client reads it at a fixed offset.
        json = QStringLiteral("{\"outputparam\":{\"deliv_DATE\":\"%1\",\"material\":\"%2\",\"req_QTY\":%3}}")
                   .arg(DispatchMillis(*product, quantity))
                   .arg(Esc(partNo))
                   .arg(quantity);
    } else {
        json = QStringLiteral("{\"outputparam\":{\"deliv_DATE\":\"\",\"message\":\"no date for this material\"}}");
    }
    response.set_content(Utf8(json), "application/json");
}

void SimServer::OrderId(const Params& p, httplib::Response& response) const
{
    // An empty part number means the order id is unknown. OrderIdValid is then "0", and "1"
    // otherwise.
    const QString partNo = m_catalogue.PartNoForOrderId(p.value(QStringLiteral("orderId")));
    SetXml(response,
        XktlDocument(QStringLiteral("<OrderIdValid Value=\"%1\"/>\r\n<PartNo Value=\"%2\"/>\r\n")
                         .arg(partNo.isEmpty() ? QStringLiteral("0") : QStringLiteral("1"), Esc(partNo))));
}

void SimServer::Accessories(const Params& p, httplib::Response& response) const
{
    const QString user = p.value(QStringLiteral("xU"));
    const auto& site = m_config.Site;
    // The user must equal the password and be one of the three configured service users.
    if (user != p.value(QStringLiteral("xP"))
        || (user != site.ServiceUserWorld && user != site.ServiceUserEurope && user != site.ServiceUserAmerica))
        return Forbidden(response);
    // A std::function is used so the lambda can call itself for nested groups. Child groups are
    // written before the group's own parts, and a part number the catalogue does not know gets an
    // empty type.
    std::function<QString(const SimAccessoryGroup&)> group = [&](const SimAccessoryGroup& g) {
        QString xml = QStringLiteral("<g><n>") + Esc(g.Name) + QStringLiteral("</n>");
        for (const SimAccessoryGroup& child : g.Groups)
            xml += group(child);
        for (const QString& partNo : g.PartNos) {
            const std::optional<SimProduct> product = m_catalogue.Product(partNo);
            xml += QStringLiteral("<p><pn>%1</pn><pt>%2</pt></p>")
                       .arg(Esc(partNo), Esc(product ? product->TypeCode : QString()));
        }
        return xml + QStringLiteral("</g>\r\n");
    };
    QString payload;
    // An unknown part still yields a valid envelope, only with an empty payload.
    if (const std::optional<SimProduct> product = m_catalogue.Product(p.value(QStringLiteral("PartNo")))) {
        for (const SimAccessoryGroup& g : m_catalogue.Accessories(*product))
            payload += group(g);
    }
    SetXml(response, XktlDocument(payload));
}

void SimServer::ReverseAccessories(const Params& p, httplib::Response& response) const
{
    // This service does no account check. An unknown part gives a page with an empty list.
    const QString partNo = p.value(QStringLiteral("CurrentNode"));
    QString html
        = QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Accessory of</title></head><body>"
                         "<h1>%1 is an accessory of</h1><ul>")
              .arg(Esc(partNo));
    for (const SimProduct& owner : m_catalogue.AccessoryOf(partNo))
        html += QStringLiteral("<li>%1 %2</li>").arg(Esc(owner.PartNo), Esc(owner.TypeCode));
    html += QStringLiteral("</ul></body></html>");
    response.set_content(Utf8(html), "text/html; charset=utf-8");
}

void SimServer::TopFeatures(const Params& p, httplib::Response& response) const
{
    // Only the first two letters of lang are used, in lower case, so "DE-de" selects "de".
    const QString language = p.value(QStringLiteral("lang")).left(2).toLower();
    const QString partNo = p.value(QStringLiteral("parts"));
    QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<topFeatures>");
    if (const std::optional<SimProduct> product = m_catalogue.Product(partNo)) {
        xml += QStringLiteral("<p no=\"%1\"><n>").arg(Esc(partNo));
        const QList<SimFeature> features = m_catalogue.TopFeatures(*product, language);
        // At most five features are written, numbered from 1. They sit inside the product's <n>
        // element.
        for (qsizetype i = 0; i < features.size() && i < 5; ++i) {
            xml += QStringLiteral("<f no=\"%1\"><n>%2</n><v>%3</v></f>")
                       .arg(i + 1)
                       .arg(Esc(features[i].Name), Esc(features[i].Value));
        }
        xml += QStringLiteral("</n></p>");
    }
    xml += QStringLiteral("</topFeatures>\r\n");
    SetXml(response, xml);
}

void SimServer::PartInfo(const Params& p, httplib::Response& response) const
{
    // xml=<query><defaults PD="X" /><parts><part no="NNN"/></parts></query>
    const auto query = pardex::XmlDocument::ParseText(p.value(QStringLiteral("xml")));
    QString parts;
    if (query) {
        for (const pardex::XmlNode& part : query->SelectNodes(QStringLiteral("/query/parts/part"))) {
            const QString partNo = part.Attribute("no");
            parts += QStringLiteral("<part no=\"%1\"><docs>").arg(Esc(partNo));
            // Every requested part gets a part element. A part the catalogue does not know has an
            // empty docs list.
            if (const std::optional<SimProduct> product = m_catalogue.Product(partNo)) {
                for (const SimDocument& d : m_catalogue.Documents(*product))
                    parts += QStringLiteral("<doc lngid=\"%1\" name=\"%2\"/>").arg(Esc(d.Language), Esc(d.Name));
            }
            parts += QStringLiteral("</docs></part>");
        }
    }
    // The namespace is the same as in XktlDocument, but the response/parts layout replaces the
    // ApplicationParameter wrapper.
    SetXml(response,
        QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<xKTL:Document xmlns:xKTL=\"")
            + QLatin1String(XktlNamespace) + QStringLiteral("\"><response><parts>") + parts
            + QStringLiteral("</parts></response></xKTL:Document>\r\n"));
}

void SimServer::DataSheet(const QString& locale, const Params& p, httplib::Response& response) const
{
    const std::optional<SimProduct> product = m_catalogue.Product(p.value(QStringLiteral("part")));
    if (!product) {
        response.status = 404;
        response.set_content("no data sheet for this part\n", "text/plain");
        return;
    }
    // The sheet lists the heading, part number, type and description, then a blank line, then
    // every English top feature. Unlike TopFeatures, it does not stop at five.
    QStringList lines {QStringLiteral("Orvex data sheet (%1)").arg(locale),
        QStringLiteral("Part number: ") + product->PartNo, QStringLiteral("Type: ") + product->TypeCode,
        QStringLiteral("Description: ") + product->Description, QString()};
    for (const SimFeature& f : m_catalogue.TopFeatures(*product, QStringLiteral("en")))
        lines << f.Name + QStringLiteral(": ") + f.Value;
    // A table of the product's characteristics fills the sheet; it makes the file several
    // kilobytes long, as real data sheets are.
    for (int row = 1; row <= 50; ++row)
        lines << QStringLiteral("Characteristic %1 of %2: value %3").arg(row).arg(product->PartNo).arg(row * 7);
    // Only the exact text "true" selects a PDF. Any other value gives HTML.
    if (p.value(QStringLiteral("pdf")) == QLatin1String("true")) {
        const QByteArray pdf = demo::MakePdf(lines);
        response.set_content(pdf.constData(), size_t(pdf.size()), "application/pdf");
        return;
    }
    QString html = QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>%1</title></head><body>")
                       .arg(Esc(product->TypeCode));
    for (const QString& line : lines)
        html += QStringLiteral("<p>") + Esc(line) + QStringLiteral("</p>");
    response.set_content(Utf8(html + QStringLiteral("</body></html>")), "text/html; charset=utf-8");
}

void SimServer::Document(const QString& name, httplib::Response& response) const
{
    // The part number is the text between the first '/' and the next '_'. For "docs/12345_en.pdf"
    // this gives "12345".
    const QString partNo = name.section(QLatin1Char('/'), 1).section(QLatin1Char('_'), 0, 0);
    const std::optional<SimProduct> product = m_catalogue.Product(partNo);
    if (product) {
        for (const SimDocument& d : m_catalogue.Documents(*product)) {
            // The whole captured name must equal a catalogue document name. A matching part number
            // alone is not enough, and a miss gives 404.
            if (d.Name == name) {
                const QByteArray pdf = demo::MakePdf(
                    {QStringLiteral("Orvex documentation"), product->PartNo + QLatin1Char(' ') + product->TypeCode,
                        QStringLiteral("Language: ") + d.Language, product->Description});
                response.set_content(pdf.constData(), size_t(pdf.size()), "application/pdf");
                return;
            }
        }
    }
    response.status = 404;
    response.set_content("no such document\n", "text/plain");
}

void SimServer::ProductKey(const Params& p, httplib::Response& response) const
{
    // The product key is looked up from item1. An unknown key leaves both inputs empty and the
    // parts list without rows.
    const std::optional<SimProductKey> key = m_catalogue.ProductKey(p.value(QStringLiteral("item1")));
    QString partNo, input1, input2, description;
    if (key) {
        partNo = key->PartNo;
        input1 = key->Input1;
        input2 = key->Input2;
        // A key whose part number is not in the catalogue still gets a row, only with an empty
        // description.
        if (const std::optional<SimProduct> product = m_catalogue.Product(partNo))
            description = product->Description;
    }
    // The back end writes CR LF line ends and apostrophes in its texts; clients remove both.
    QString rows;
    if (!partNo.isEmpty())
        rows = QStringLiteral("<ROW PARTNO_=\"%1\" DESCRIPTION=\"%2\" REMARK=\"Operator's manual available\"/>\r\n")
                   .arg(Esc(partNo), Esc(description));
    SetXml(response,
        XktlDocument(QStringLiteral("<Main_InputProductKey Value=\"%1\"/>\r\n<Main_Input2ProductKey Value=\"%2\"/>\r\n"
                                    "<xKTLDataset Name=\"Parts\">\r\n<DATAPACKET Version=\"2.0\">\r\n<ROWDATA>\r\n%3"
                                    "</ROWDATA>\r\n</DATAPACKET>\r\n</xKTLDataset>\r\n")
                         .arg(Esc(input1), Esc(input2), rows)));
}

void SimServer::OrderCode(const std::string& body, httplib::Response& response) const
{
    // The request is an XML body. If it cannot be parsed, the reply is the same error as for an
    // unknown order code.
    const auto request = pardex::XmlDocument::Parse(QByteArray::fromStdString(body));
    std::optional<SimIdCode> id;
    if (request) {
        id = m_catalogue.IdCode(request->SelectText(QStringLiteral("/Envelope/Data/Ordercode/Part1")),
            request->SelectText(QStringLiteral("/Envelope/Data/Ordercode/Part2")));
    }
    if (!id) {
        // An unknown order code is reported inside a 200 response through the Message element, not
        // through the status.
        response.set_content(
            "<Envelope><Response/><Message>ERROR: order code not known</Message></Envelope>", "text/xml");
        return;
    }
    const QString reply
        = QStringLiteral("<Envelope><Response><Materials><Optimal>%1</Optimal><Variant>%2</Variant></Materials>"
                         "<Characteristics/><Ordercode><Part1>%3</Part1><Part2>%4</Part2></Ordercode>"
                         "</Response><Message/></Envelope>")
              .arg(Esc(id->Optimal), Esc(id->Variant), Esc(id->Part1), Esc(id->Part2));
    response.set_content(Utf8(reply), "text/xml");
}

void SimServer::Pricing(const std::string& body, httplib::Response& response) const
{
    // Missing or wrong-typed members turn into empty objects, so a bad body reaches the error
    // branch without failing.
    const QJsonObject request = QJsonDocument::fromJson(QByteArray::fromStdString(body)).object();
    const QJsonObject param = request.value(QLatin1String("Y_02VSI_EM_DELIVERYDATE_DATA"))
                                  .toObject()
                                  .value(QLatin1String("importparam"))
                                  .toObject();
    const QString customer = param.value(QLatin1String("customer")).toString();
    const std::optional<SimProduct> product = m_catalogue.Product(param.value(QLatin1String("material")).toString());
    // toInteger gives 0 for a missing value or one that is not an integer, and the
    // positive-quantity check then rejects it.
    const qint64 quantity = param.value(QLatin1String("req_QTY")).toInteger();
    bool customerOk = false;
    // The customer must be a string of digits, which toLongLong accepts. Any other value selects
    // the error output.
    customer.toLongLong(&customerOk);
    QJsonObject output;
    if (product && customerOk && quantity > 0) {
        output.insert(QStringLiteral("deliv_DATE"), QString::number(DispatchMillis(*product, quantity)));
        // The net price is the unit price times the quantity, with two decimals: 12.5 times 3
        // gives "37.50".
        output.insert(QStringLiteral("net_PRICE"), QString::number(product->Price * double(quantity), 'f', 2));
        output.insert(QStringLiteral("currency"), product->Currency);
    } else {
        output.insert(QStringLiteral("deliv_DATE"), QString());
        output.insert(QStringLiteral("net_PRICE"), QStringLiteral("0"));
        output.insert(QStringLiteral("currency"), QString());
        output.insert(QStringLiteral("message"), QStringLiteral("unknown customer or material"));
    }
    response.set_content(QJsonDocument(QJsonObject {{QStringLiteral("outputparam"), output}})
                             .toJson(QJsonDocument::Compact)
                             .toStdString(),
        "application/json");
}

void SimServer::Version(httplib::Response& response) const
{
    // The client reads line 4: the versionId element.
    const QString text
        = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<versions>\r\n  <product>Pardex</product>\r\n"
                         "  <versionId>%1</versionId>\r\n</versions>\r\n")
              .arg(Esc(m_config.LatestVersion));
    response.set_content(Utf8(text), "text/xml");
}

} // namespace sim
