#pragma once
// XML replies of the maker's services, read with XPath 1.0.
//
// Replies come from the network and are parsed defensively: no entity is expanded, no DTD is
// loaded and nothing is fetched from the network. A document that declares a DTD at all is
// refused, which also keeps entity-expansion ("billion laughs") and external-entity payloads out.

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

struct _xmlDoc;
struct _xmlNode;

namespace pardex {

// The namespace bound to the prefix "xKTL" when a document does not declare that prefix itself.
inline constexpr const char* XktlNamespaceUri = "urn:orvex:xktl";

// One element or attribute of an XmlDocument; valid while the document lives.
class XmlNode {
public:
    XmlNode() = default;
    explicit XmlNode(_xmlNode* node)
        : m_node(node)
    {
    }

    bool IsNull() const { return m_node == nullptr; }
    QString Name() const; // local name
    // Text content: an attribute's value, or all text inside an element.
    QString Text() const;
    // The value of an attribute, empty when missing.
    QString Attribute(const char* name) const;
    // Child elements, all or those with a given local name, in document order.
    QList<XmlNode> Children(const char* name = nullptr) const;
    // The first child element of that name, or a null node.
    XmlNode Child(const char* name) const;

private:
    _xmlNode* m_node = nullptr;
};

class XmlDocument {
public:
    // Parses bytes as received; the encoding comes from the document (UTF-8 by default).
    // nullopt when the text is not well-formed or declares a DTD.
    static std::optional<XmlDocument> Parse(const QByteArray& bytes);
    // Parses text that is already decoded; an encoding named in its declaration is ignored.
    // Without keepBlankText, text nodes of blanks only between elements are dropped (for indenting).
    static std::optional<XmlDocument> ParseText(const QString& text, bool keepBlankText = true);

    XmlDocument(XmlDocument&&) noexcept;
    XmlDocument& operator=(XmlDocument&&) noexcept;
    ~XmlDocument();

    // The text of the first node that the XPath selects; empty when it selects nothing or is not
    // a valid XPath. A result that is not a node set (count(), a string) gives its string value.
    // The prefixes declared in the document are known to the XPath, and "xKTL" always is.
    QString SelectText(const QString& xpath) const;
    // Every element or attribute the XPath selects, in document order.
    QList<XmlNode> SelectNodes(const QString& xpath) const;
    XmlNode Root() const;

    // The document indented by two blanks per level, with the declaration <?xml version="1.0"?>.
    QString ToIndentedText() const;

private:
    explicit XmlDocument(_xmlDoc* doc);
    struct Free {
        void operator()(_xmlDoc* doc) const;
    };
    std::unique_ptr<_xmlDoc, Free> m_doc;
};

// Parses the XML text and returns the text of the first node that the XPath selects; an XPath
// that matches nothing or text that is not well-formed gives an empty string.
QString XmlSelectText(const QString& xpath, const QString& xmlText);

} // namespace pardex
