/*
 * Parses service replies with libxml2 and reads them with XPath, keeping libxml2 silent and
 * refusing any DTD. Parse and ParseText both go through ParseBytes, which sets up the subset
 * handlers on a private parser and frees any document that fails its checks. The surviving tree is
 * owned by XmlDocument through m_doc, and XmlNode values point into it without owning anything.
 * SelectText and SelectNodes go through Evaluate, which builds a fresh XPath context for each
 * call, makes the document's prefixes known and hands the result to a callback before freeing it.
 */
#include "services/XmlDocument.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xpath.h>
#include <libxml/xpathInternals.h>

#include <QSet>

#include <climits>
#include <mutex>

namespace pardex {

namespace {

// These no-op handlers drop libxml2's messages instead of printing them.
void SilentStructuredError(void*, xmlErrorPtr) { }
void SilentGenericError(void*, const char*, ...) { }

// libxml2 reports problems on stderr unless told otherwise; its handlers are per thread.
void PrepareLibxml()
{
    // xmlInitParser runs once per process, but the handlers are set on every call because the
    // calling thread may be a new one.
    static std::once_flag once;
    std::call_once(once, [] { xmlInitParser(); });
    xmlSetStructuredErrorFunc(nullptr, SilentStructuredError);
    xmlSetGenericErrorFunc(nullptr, SilentGenericError);
}

// Any DTD ends the parse: the services never send one, and refusing it keeps entity-expansion
// and external-entity payloads out before libxml2 looks at a single declaration.
void RejectSubset(void* context, const xmlChar*, const xmlChar*, const xmlChar*)
{
    auto* parser = static_cast<xmlParserCtxtPtr>(context);
    // The parser context arrives as the SAX user data. Clearing wellFormed makes ParseBytes refuse
    // whatever partial tree xmlStopParser leaves behind.
    parser->wellFormed = 0;
    xmlStopParser(parser);
}

// NONET: nothing is fetched. Deliberately absent: NOENT (entity substitution), DTDLOAD,
// DTDATTR, HUGE (lifts libxml2's size limits).
constexpr int SafeParseOptions = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;

xmlDocPtr ParseBytes(const char* data, qsizetype size, const char* forcedEncoding, bool keepBlankText)
{
    // Empty input gives nullptr, so parsing an empty reply yields nullopt. xmlCtxtReadMemory takes
    // an int length, hence the INT_MAX bound.
    if (size <= 0 || size > INT_MAX)
        return nullptr;
    PrepareLibxml();
    xmlParserCtxtPtr parser = xmlNewParserCtxt();
    if (!parser)
        return nullptr;
    // Only this parser's own SAX table is changed; other parsers keep libxml2's handlers.
    parser->sax->internalSubset = RejectSubset;
    parser->sax->externalSubset = RejectSubset;
    const int options = SafeParseOptions | (keepBlankText ? 0 : XML_PARSE_NOBLANKS);
    xmlDocPtr doc = xmlCtxtReadMemory(parser, data, int(size), nullptr, forcedEncoding, options);
    // The subset fields are checked as well, so a document that carries a DTD is dropped even if
    // parsing ran to the end.
    const bool good = doc && parser->wellFormed && !doc->intSubset && !doc->extSubset;
    // The context is freed in every case, since the document does not depend on it; the document
    // is freed here only when it was refused.
    xmlFreeParserCtxt(parser);
    if (!good && doc) {
        xmlFreeDoc(doc);
        doc = nullptr;
    }
    return doc;
}

QString FromXmlChars(const xmlChar* text)
{
    // libxml2 text is UTF-8, and a null pointer gives a null QString.
    return text ? QString::fromUtf8(reinterpret_cast<const char*>(text)) : QString();
}

QString NodeText(xmlNodePtr node)
{
    if (!node)
        return {};
    // xmlNodeGetContent returns a new string that the caller frees: for an element, all its
    // descendant text; for an attribute, its value.
    xmlChar* content = xmlNodeGetContent(node);
    QString text = FromXmlChars(content);
    xmlFree(content);
    return text;
}

// Makes every prefix declared in the document usable in XPath, and "xKTL" in any case.
void RegisterNamespaces(xmlXPathContextPtr context, xmlNodePtr root)
{
    QSet<QByteArray> known;
    // pending holds the first node of each sibling chain still to be walked. Each chain is
    // followed through next and pushes its children's chain. The first binding met for a prefix is
    // the one kept.
    QList<xmlNodePtr> pending {root};
    while (!pending.isEmpty()) {
        xmlNodePtr node = pending.takeLast();
        for (; node; node = node->next) {
            if (node->type != XML_ELEMENT_NODE)
                continue;
            for (xmlNsPtr ns = node->nsDef; ns; ns = ns->next) {
                if (!ns->prefix || !ns->href)
                    continue;
                const QByteArray prefix(reinterpret_cast<const char*>(ns->prefix));
                if (known.contains(prefix))
                    continue;
                known.insert(prefix);
                xmlXPathRegisterNs(context, ns->prefix, ns->href);
            }
            if (node->children)
                pending.append(node->children);
        }
    }
    // xKTL gets the fixed URI only when the document binds no xKTL prefix itself, so a declared
    // binding wins.
    if (!known.contains("xKTL"))
        xmlXPathRegisterNs(context, BAD_CAST "xKTL", BAD_CAST XktlNamespaceUri);
}

// Evaluates an XPath and hands the result to visit; false when the XPath does not evaluate.
template <typename Visit> void Evaluate(xmlDocPtr doc, const QString& xpath, Visit&& visit)
{
    // A null document or an empty XPath never calls visit, which SelectText and SelectNodes read
    // as an empty result.
    if (!doc || xpath.isEmpty())
        return;
    PrepareLibxml();
    xmlXPathContextPtr context = xmlXPathNewContext(doc);
    if (!context)
        return;
    // XPath errors go to the silent handler; an invalid expression yields a null result, and visit
    // is skipped.
    context->error = SilentStructuredError;
    // Relative paths ("xKTL:Document/...") start at the document node.
    context->node = reinterpret_cast<xmlNodePtr>(doc);
    // Namespaces are collected anew for each evaluation, because each call builds its own context.
    RegisterNamespaces(context, xmlDocGetRootElement(doc));
    const QByteArray expression = xpath.toUtf8();
    xmlXPathObjectPtr result = xmlXPathEvalExpression(BAD_CAST expression.constData(), context);
    if (result)
        visit(result);
    // The result object is freed after visit, so visit must copy what it needs; the nodes
    // themselves belong to the document.
    xmlXPathFreeObject(result);
    xmlXPathFreeContext(context);
}

} // namespace

// ---- XmlNode ----

QString XmlNode::Name() const
{
    return m_node ? FromXmlChars(m_node->name) : QString();
}

QString XmlNode::Text() const
{
    return NodeText(m_node);
}

QString XmlNode::Attribute(const char* name) const
{
    // Attribute nodes carry no attributes, so they give an empty string.
    if (!m_node || m_node->type != XML_ELEMENT_NODE)
        return {};
    xmlChar* value = xmlGetProp(m_node, BAD_CAST name);
    QString text = FromXmlChars(value);
    xmlFree(value);
    return text;
}

QList<XmlNode> XmlNode::Children(const char* name) const
{
    QList<XmlNode> children;
    if (!m_node)
        return children;
    for (xmlNodePtr child = m_node->children; child; child = child->next) {
        // A null name takes every element child; text, comment and other nodes are skipped.
        if (child->type == XML_ELEMENT_NODE && (!name || xmlStrcmp(child->name, BAD_CAST name) == 0))
            children.append(XmlNode(child));
    }
    return children;
}

XmlNode XmlNode::Child(const char* name) const
{
    if (!m_node)
        return {};
    for (xmlNodePtr child = m_node->children; child; child = child->next) {
        if (child->type == XML_ELEMENT_NODE && xmlStrcmp(child->name, BAD_CAST name) == 0)
            return XmlNode(child);
    }
    return {};
}

// ---- XmlDocument ----

void XmlDocument::Free::operator()(_xmlDoc* doc) const
{
    // This is the deleter behind m_doc. Destroying the XmlDocument frees the whole tree, which
    // ends every XmlNode taken from it.
    xmlFreeDoc(doc);
}

XmlDocument::XmlDocument(_xmlDoc* doc)
    : m_doc(doc)
{
}

// The type is move-only, so a tree has a single owner.
XmlDocument::XmlDocument(XmlDocument&&) noexcept = default;
XmlDocument& XmlDocument::operator=(XmlDocument&&) noexcept = default;
XmlDocument::~XmlDocument() = default;

std::optional<XmlDocument> XmlDocument::Parse(const QByteArray& bytes)
{
    // A null encoding lets libxml2 take it from the declaration or the bytes; blank text is kept.
    xmlDocPtr doc = ParseBytes(bytes.constData(), bytes.size(), nullptr, true);
    if (!doc)
        return std::nullopt;
    return XmlDocument(doc);
}

std::optional<XmlDocument> XmlDocument::ParseText(const QString& text, bool keepBlankText)
{
    const QByteArray utf8 = text.toUtf8();
    // The QString is re-encoded as UTF-8, so "UTF-8" is forced over whatever the declaration
    // names.
    xmlDocPtr doc = ParseBytes(utf8.constData(), utf8.size(), "UTF-8", keepBlankText);
    if (!doc)
        return std::nullopt;
    return XmlDocument(doc);
}

QString XmlDocument::SelectText(const QString& xpath) const
{
    QString text;
    Evaluate(m_doc.get(), xpath, [&](xmlXPathObjectPtr result) {
        // For a node set, only the first node counts. Other results are cast to a string, so
        // count(//doc) over three elements gives "3".
        if (result->type == XPATH_NODESET) {
            if (result->nodesetval && result->nodesetval->nodeNr > 0)
                text = NodeText(result->nodesetval->nodeTab[0]);
        } else {
            xmlChar* value = xmlXPathCastToString(result);
            text = FromXmlChars(value);
            xmlFree(value);
        }
    });
    return text;
}

QList<XmlNode> XmlDocument::SelectNodes(const QString& xpath) const
{
    QList<XmlNode> nodes;
    Evaluate(m_doc.get(), xpath, [&](xmlXPathObjectPtr result) {
        if (result->type != XPATH_NODESET || !result->nodesetval)
            return;
        for (int i = 0; i < result->nodesetval->nodeNr; ++i) {
            xmlNodePtr node = result->nodesetval->nodeTab[i];
            // Text, comment and other nodes are left out, so "//doc/text()" gives an empty list.
            if (node->type == XML_ELEMENT_NODE || node->type == XML_ATTRIBUTE_NODE)
                nodes.append(XmlNode(node));
        }
    });
    return nodes;
}

XmlNode XmlDocument::Root() const
{
    return XmlNode(xmlDocGetRootElement(m_doc.get()));
}

QString XmlDocument::ToIndentedText() const
{
    xmlChar* buffer = nullptr;
    int size = 0;
    // xmlIndentTreeOutput is a libxml2 global. It is set for this dump and then restored so that
    // other output keeps its setting; the final argument 1 asks for formatting.
    const int oldIndent = xmlIndentTreeOutput;
    xmlIndentTreeOutput = 1;
    xmlDocDumpFormatMemoryEnc(m_doc.get(), &buffer, &size, "UTF-8", 1);
    xmlIndentTreeOutput = oldIndent;
    QString text = buffer ? QString::fromUtf8(reinterpret_cast<const char*>(buffer), size) : QString();
    xmlFree(buffer);
    // The text is a QString now: its declaration names no encoding.
    const QLatin1String written("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    // For example, a text starting with <?xml version="1.0" encoding="UTF-8"?> gets <?xml
    // version="1.0"?> instead. A text without that exact declaration is left unchanged.
    if (text.startsWith(written))
        text.replace(0, written.size(), QLatin1String("<?xml version=\"1.0\"?>"));
    return text;
}

QString XmlSelectText(const QString& xpath, const QString& xmlText)
{
    // Blank text is kept, and text that cannot be parsed gives the same empty string as an XPath
    // that matches nothing.
    const auto doc = XmlDocument::ParseText(xmlText);
    return doc ? doc->SelectText(xpath) : QString();
}

} // namespace pardex
