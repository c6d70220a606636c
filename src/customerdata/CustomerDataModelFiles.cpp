// The customer files the product model reads while it is built: product filters 1 … 9, the
// additional products with their ten groups, "PartNumbers.txt" and the extra tree nodes.

#include "customerdata/CustomerData.h"

#include "catalogue/TreeNodeRecord.h"

#include <array>
#include <optional>

namespace pardex {

namespace {

// The section name of the settings read from each file below.
const QString SettingsSection = QStringLiteral("Settings");

QString BoolText(bool value)
{
    // Flags go into report settings as "1" or "0".
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

QString ColourText(const QColor& colour)
{
    // Colours are reported as upper-case "#RRGGBB", e.g. "#FFFF80".
    return colour.name().toUpper();
}

QString FilterRole(int filter)
{
    // Role text such as "product filter 3". RemoveReport and Report use the same text, so a
    // re-read filter replaces its old report.
    return QStringLiteral("product filter %1").arg(filter);
}

// Report roles of the files that have one fixed role each.
const QString AdditionalProductsRole = QStringLiteral("additional products");
const QString VisiblePartNumbersRole = QStringLiteral("visible part numbers");
const QString ExtraTreeNodesRole = QStringLiteral("extra tree nodes");

// Extra tree nodes are numbered 8,000 + line; numbers from 8,500 on belong to other nodes.
constexpr int MaxExtraTreeLine = TreeNodeIds::ExtraLast - TreeNodeIds::ExtraRoot;

// The number of "."-separated parts of an outline such as "1.2.3".
int OutlineDepth(QStringView outline)
{
    // "1.2.3" gives 3; text without a dot, even empty text, gives 1.
    return int(outline.count(u'.')) + 1;
}

QStringView OutlineOf(QStringView line)
{
    // The outline is the text before the first "="; a line without "=" is taken whole, so it still
    // yields a depth.
    const qsizetype eq = line.indexOf(u'=');
    return eq < 0 ? line : line.first(eq);
}

} // namespace

// Product filters ----------------------------------------------------------------------------------

void CustomerData::LoadProductFilters()
{
    // The file list is fetched once and then searched for each filter.
    const QStringList names = FindCustomerFiles(m_folder, QString::fromLatin1(CustomerFileNames::ProductFilters));
    for (int i = 1; i <= 9; ++i) {
        ProductFilterState& filter = m_filters[size_t(i - 1)];
        // Each filter is reset and its report removed even when no file is found, so a filter
        // whose file is gone becomes inactive.
        filter = ProductFilterState();
        RemoveReport(FilterRole(i));
        // Exact-case prefix: "ProductFilter10…" is a name of filter 1 as well.
        const std::optional<QString> name = FirstNameWithPrefix(names, QStringLiteral("ProductFilter%1").arg(i));
        if (!name)
            continue;
        CustomerFileReport& report = Report(FilterRole(i), *name);
        try {
            const SectionedFile file = OpenCustomerFile(m_folder, *name, m_codePage);
            report.Encoding = file.Encoding();
            report.Notes = file.Notes();
            // Active is set once the file has opened; a later error keeps the filter active with
            // the members read so far.
            filter.Active = true;
            filter.FileName = *name;
            ReadProductFilter(file, i, report);
        } catch (const CustomerDataError& e) {
            report.Error = QString::fromStdString(e.what());
        }
        // Entries reports MemberCount, also after an error.
        report.Entries = filter.MemberCount;
    }
}

void CustomerData::ReadProductFilter(const SectionedFile& file, int i, CustomerFileReport& report)
{
    ProductFilterState& filter = m_filters[size_t(i - 1)];
    ProductFilterInfo& info = filter.Info;
    // The defaults cascade. With only FilterDescriptionShort "Pumps", the long description and the
    // hint become "Pumps" too; with none of the three set, all are "ERROR".
    info.DescriptionShort = file.ReadString(SettingsSection, u"FilterDescriptionShort", QStringLiteral("ERROR"));
    info.DescriptionLong = file.ReadString(SettingsSection, u"FilterDescriptionLong", info.DescriptionShort);
    info.Hint = file.ReadString(SettingsSection, u"FilterHint", info.DescriptionLong);
    info.ShowInTree = file.ReadBool(SettingsSection, u"ShowInTree", true);
    info.AllowEdit = file.ReadBool(SettingsSection, u"AllowEdit", false);
    // Only filter 9 has the image-description and link settings.
    if (i == 9) {
        info.ShowDescriptionOnImage = file.ReadBool(SettingsSection, u"FilterShowDescriptionOnImage", false);
        info.Link = file.ReadString(SettingsSection, u"FilterLink");
    }
    report.Settings = {{QStringLiteral("FilterDescriptionShort"), info.DescriptionShort},
        {QStringLiteral("FilterDescriptionLong"), info.DescriptionLong}, {QStringLiteral("FilterHint"), info.Hint},
        {QStringLiteral("ShowInTree"), BoolText(info.ShowInTree)},
        {QStringLiteral("AllowEdit"), BoolText(info.AllowEdit)}};
    if (i == 9) {
        report.Settings.append({QStringLiteral("FilterShowDescriptionOnImage"), BoolText(info.ShowDescriptionOnImage)});
        report.Settings.append({QStringLiteral("FilterLink"), info.Link});
    }
    info.TextColour = QColor(file.ReadColour(SettingsSection, u"Color", QStringLiteral("#FFFF80")));
    report.Settings.append({QStringLiteral("Color"), ColourText(info.TextColour)});
    info.ButtonColour = QColor(file.ReadColour(SettingsSection, u"ColorBack", QStringLiteral("#000000")));
    report.Settings.append({QStringLiteral("ColorBack"), ColourText(info.ButtonColour)});

    // Every unkeyed line is a member. Case folding makes "ab-1" and "AB-1" the same member.
    for (const SectionLine& line : file.Lines(u"PartNumbers")) {
        if (line.IsKeyed()) {
            report.Notes.append({line.LineNumber, QStringLiteral("a line with \"=\" is no part number; skipped")});
            continue;
        }
        filter.Members.insert(line.Text.toCaseFolded());
        report.PartNumbers.append({line.LineNumber, line.Text});
        // MemberCount counts the accepted lines and survives ReleaseProductFilters, which empties
        // Members.
        ++filter.MemberCount;
    }
}

const ProductFilterInfo* CustomerData::ProductFilter(int filter) const
{
    // Out-of-range or inactive filters give nullptr.
    if (filter < 1 || filter > 9 || !m_filters[size_t(filter - 1)].Active)
        return nullptr;
    return &m_filters[size_t(filter - 1)].Info;
}

bool CustomerData::InProductFilter(int filter, const QString& partNo) const
{
    if (filter < 1 || filter > 9)
        return false;
    const ProductFilterState& f = m_filters[size_t(filter - 1)];
    // Empty Members answer false, which includes every filter after ReleaseProductFilters.
    return f.Active && !f.Members.isEmpty() && f.Members.contains(partNo.toCaseFolded());
}

void CustomerData::ReleaseProductFilters()
{
    // Frees only the member sets; Active, Info and MemberCount stay.
    for (ProductFilterState& f : m_filters)
        f.Members = {};
}

void CustomerData::SetFilterMembership(int filter, const QString& partNo, bool member)
{
    if (filter < 1 || filter > 9)
        return;
    ProductFilterState& f = m_filters[size_t(filter - 1)];
    if (!f.Active)
        return;
    const QString key = partNo.toCaseFolded();
    // The count changes only when the set does, so repeating the same call has no further effect.
    if (member && !f.Members.contains(key)) {
        f.Members.insert(key);
        ++f.MemberCount;
    } else if (!member && f.Members.remove(key)) {
        --f.MemberCount;
    }
}

// Additional products ------------------------------------------------------------------------------

void CustomerData::LoadAdditionalProducts()
{
    // As with the search keys, a missing file leaves neither products nor an old report.
    m_additional.reset();
    RemoveReport(AdditionalProductsRole);
    const std::optional<QString> name
        = FindCustomerFile(m_folder, QString::fromLatin1(CustomerFileNames::AdditionalProducts));
    if (!name)
        return;
    CustomerFileReport& report = Report(AdditionalProductsRole, *name);
    AdditionalProducts products;
    try {
        const SectionedFile file = OpenCustomerFile(m_folder, *name, m_codePage);
        report.Encoding = file.Encoding();
        report.Notes = file.Notes();
        ReadAdditionalProducts(file, products, report);
    } catch (const ConversionError& e) {
        report.Error = QString::fromStdString(e.what()); // the reader stopped: what it read stays
    } catch (const CustomerDataError& e) {
        report.Error = QString::fromStdString(e.what()); // the file cannot be read: no products
        return;
    }
    // Entries counts every product line kept, including those noted for having no part number.
    report.Entries = products.Lines.size();
    m_additional = std::move(products);
}

void CustomerData::ReadAdditionalProducts(
    const SectionedFile& file, AdditionalProducts& products, CustomerFileReport& report)
{
    const CipherMarkers markers = CipherMarkers::Read(file);
    report.Markers = markers.Names();
    // Here FCryptedX protects only for an internal user; the dealer edition alone does not count.
    products.Protected = markers.CryptedX || markers.DCryptedX || (markers.FCryptedX && m_cipherKeys.InternalUser);
    products.ShowInTree = file.ReadBool(SettingsSection, u"ShowInTree", true);
    // Exactly "1"; any other text (also a word for yes) means not on top.
    products.OnTop = file.ReadString(SettingsSection, u"SortOnTop", QStringLiteral("0")) == u"1";
    report.Settings = {{QStringLiteral("ShowInTree"), BoolText(products.ShowInTree)},
        {QStringLiteral("SortOnTop"), BoolText(products.OnTop)},
        {QStringLiteral("Protected"), BoolText(products.Protected)}};
    for (int g = 1; g <= 10; ++g) {
        // Group 1 uses the bare keys "Description", "ColorBack" and "ColorFont"; group 10 uses
        // "Description10" and so on.
        const QString suffix = g == 1 ? QString() : QString::number(g);
        AdditionalProductGroup& group = products.Groups[size_t(g - 1)];
        const QString description = QStringLiteral("Description") + suffix;
        const QString colourBack = QStringLiteral("ColorBack") + suffix;
        const QString colourFont = QStringLiteral("ColorFont") + suffix;
        // Only group 1 has a default name; the other groups default to empty.
        group.Name = file.ReadString(
            SettingsSection, description, g == 1 ? QStringLiteral("!!Description Missing") : QString());
        group.BackColour = QColor(file.ReadColour(SettingsSection, colourBack, QStringLiteral("#00A8A8")));
        group.FontColour = QColor(file.ReadColour(SettingsSection, colourFont, QStringLiteral("#44FFFF")));
        // Colours are read for every group, but only group 1 and named groups appear in the
        // report.
        if (g == 1 || !group.Name.isEmpty()) {
            report.Settings.append({description, group.Name});
            report.Settings.append({colourFont, ColourText(group.FontColour)});
            report.Settings.append({colourBack, ColourText(group.BackColour)});
        }
    }

    // The key may be nullopt; every line passes through DecipherProductLine before it is split
    // into fields.
    const std::optional<quint16> key = ProductLineKey(markers, m_cipherKeys);
    for (const SectionLine& line : file.Lines(u"Additional_Products")) {
        const DataFields fields(DecipherProductLine(key, line.Text, m_codePage));
        AdditionalProductLine product;
        product.PartNo = fields.Field(1);
        product.TypeCode = fields.Field(2);
        product.Description = fields.Field(3);
        product.Picture = fields.Field(4);
        product.Group = fields.Field(5);
        product.Extra = fields.Field(6);
        product.SymId = fields.Field(7);
        product.Accessories = fields.Field(8);
        // A line without a part number is still kept; it is only noted.
        if (product.PartNo.isEmpty())
            report.Notes.append({line.LineNumber, QStringLiteral("the product has no part number")});
        // The group checks only add notes; the product keeps its Group text unchanged.
        if (!product.Group.isEmpty()) {
            bool ok = false;
            const int group = product.Group.toInt(&ok);
            if (!ok)
                report.Notes.append({line.LineNumber,
                    QStringLiteral("group \"%1\" is not a number; the product belongs to group 1").arg(product.Group)});
            else if (group < 1 || group > 10)
                report.Notes.append({line.LineNumber,
                    QStringLiteral("group %1 is not one of the groups 1 … 10; the product is in no group's tree "
                                   "node")
                        .arg(group)});
        }
        // "A1|x, B2,," reports "A1" and "B2": each accessory up to its first "|", trimmed, with
        // empty parts dropped.
        for (const QString& entry : product.Accessories.split(u',', Qt::SkipEmptyParts))
            report.PartNumbers.append({line.LineNumber, entry.section(u'|', 0, 0).trimmed()});
        products.Lines.append(std::move(product));
    }
}

// PartNumbers.txt ----------------------------------------------------------------------------------

std::optional<QStringList> CustomerData::LoadVisiblePartNumbers()
{
    RemoveReport(VisiblePartNumbersRole);
    const std::optional<QString> name = FindCustomerFile(m_folder, QString::fromLatin1(CustomerFileNames::PartNumbers));
    // nullopt only when there is no file; a file that is found always gives a list, possibly
    // empty.
    if (!name)
        return std::nullopt;
    CustomerFileReport& report = Report(VisiblePartNumbersRole, *name);
    QStringList partNumbers;
    try {
        const SectionedFile file = OpenCustomerFile(m_folder, *name, m_codePage);
        report.Encoding = file.Encoding();
        report.Notes = file.Notes();
        for (const SectionLine& line : file.Lines(u"VisiblePartNumbers")) {
            // A keyed line is noted and skipped; it is not taken as a part number.
            if (line.IsKeyed()) {
                report.Notes.append({line.LineNumber, QStringLiteral("a line with \"=\" is no part number; skipped")});
                continue;
            }
            partNumbers.append(line.Text);
            report.PartNumbers.append({line.LineNumber, line.Text});
        }
    } catch (const CustomerDataError& e) {
        // The file exists, so the range is Limited even when it cannot be read: better no products
        // than products the customer did not want shown.
        report.Error = QString::fromStdString(e.what());
    }
    // Limited is reported whenever the file exists, also after an error.
    report.Settings = {{QStringLiteral("ProductRange"), QStringLiteral("Limited")}};
    report.Entries = partNumbers.size();
    return partNumbers;
}

// Extra tree nodes ---------------------------------------------------------------------------------

void CustomerData::LoadExtraTreeNodes()
{
    // Cleared first, so a missing file leaves neither nodes nor an old report.
    m_extra.reset();
    RemoveReport(ExtraTreeNodesRole);
    const std::optional<QString> name
        = FindCustomerFile(m_folder, QString::fromLatin1(CustomerFileNames::ExtraTreeNodes));
    if (!name)
        return;
    CustomerFileReport& report = Report(ExtraTreeNodesRole, *name);
    ExtraTreeNodes extra;
    try {
        const SectionedFile file = OpenCustomerFile(m_folder, *name, m_codePage);
        report.Encoding = file.Encoding();
        report.Notes = file.Notes();
        ReadExtraTreeNodes(file, extra, report);
    } catch (const CustomerDataError& e) {
        // A failure outside the lines drops every extra node.
        report.Error = QString::fromStdString(e.what());
        return;
    }
    report.Entries = extra.Nodes.size();
    // A file without TreeNodes lines leaves m_extra empty, so ExtraTreeNodeData gives nullptr.
    if (!extra.Nodes.isEmpty())
        m_extra = std::move(extra);
}

void CustomerData::ReadExtraTreeNodes(const SectionedFile& file, ExtraTreeNodes& extra, CustomerFileReport& report)
{
    extra.Colour = QColor(file.ReadColour(SettingsSection, u"Color", QStringLiteral("#1E90FF")));
    report.Settings = {{QStringLiteral("Color"), ColourText(extra.Colour)}};
    // Without lines there is no root and no node.
    const QList<SectionLine>& lines = file.Lines(u"TreeNodes");
    if (lines.isEmpty())
        return;

    // The first line, taken whole, names the root.
    extra.Nodes.append(ExtraTreeNode {TreeNodeIds::ExtraRoot, 0, true, lines[0].Text, {}});
    // The root's name is reported among the settings.
    report.Settings.append({QStringLiteral("Root"), lines[0].Text});

    // Per depth 2 … 6: the last number seen at the level above and the line it started at.
    std::array<std::optional<int>, 7> lastNumber;
    std::array<qsizetype, 7> startLine {};
    // Lines deeper than six levels reuse the parent of the line processed before them.
    qint32 previousParent = TreeNodeIds::ExtraRoot;
    qsizetype hung = 0;
    for (qsizetype j = 1; j < lines.size(); ++j) {
        const SectionLine& line = lines[j];
        // A failed line still appends a placeholder node with number 0, so the list keeps one node
        // for each line.
        const auto fail = [&](const QString& why) {
            report.Notes.append({line.LineNumber, why + QStringLiteral("; the node shows as \"ERROR\"")});
            extra.Nodes.append(ExtraTreeNode {0, 0, false, QStringLiteral("ERROR"), {}});
        };
        // Lines past MaxExtraTreeLine would get numbers beyond ExtraLast.
        if (j > MaxExtraTreeLine) {
            fail(QStringLiteral("more than %1 extra tree nodes").arg(MaxExtraTreeLine));
            continue;
        }
        if (!line.IsKeyed()) {
            fail(QStringLiteral("the line has no \"=\" between outline and name"));
            continue;
        }
        const QString outline = line.Key().toString();
        const QStringView rest = line.Value();
        const qsizetype second = rest.indexOf(u'=');
        // The name runs up to any further "=": "1.2=Pumps=x" gives "Pumps".
        const QString name = (second < 0 ? rest : rest.first(second)).toString();
        const QStringList parts = outline.split(u'.');
        const int depth = int(parts.size());
        qint32 parent = TreeNodeIds::ExtraRoot;
        if (depth >= 2 && depth <= 6) {
            bool ok = false;
            const int number = parts[depth - 2].trimmed().toInt(&ok);
            if (!ok) {
                fail(QStringLiteral("the outline \"%1\" is not a list of numbers").arg(outline));
                continue;
            }
            // An empty optional differs from every number, so the first line at a depth always
            // records its start.
            if (lastNumber[size_t(depth)] != number) {
                lastNumber[size_t(depth)] = number;
                startLine[size_t(depth)] = j - 1;
            }
            parent = TreeNodeIds::ExtraRoot + qint32(startLine[size_t(depth)]);
        } else if (depth > 6) {
            // Depth 1 keeps the root as parent.
            parent = previousParent;
        }
        // hasSubNodes looks only at the next line's outline: "1=A" followed by "1.1=B" has
        // sub-nodes.
        const bool hasSubNodes = j + 1 < lines.size() && OutlineDepth(OutlineOf(lines[j + 1].Text)) > depth;
        ExtraTreeNode node {TreeNodeIds::ExtraRoot + qint32(j), parent, hasSubNodes, name, {}};
        // A node's products are the lines of the section named by its full outline, e.g. section
        // "1.2".
        for (const SectionLine& product : file.Lines(outline)) {
            if (product.IsKeyed()) {
                report.Notes.append(
                    {product.LineNumber, QStringLiteral("a line with \"=\" is no part number; skipped")});
                continue;
            }
            node.PartNumbers.append(product.Text);
            report.PartNumbers.append({product.LineNumber, product.Text});
        }
        // The total of products hung under all nodes is reported as "Products".
        hung += node.PartNumbers.size();
        extra.Nodes.append(std::move(node));
        // Lines that failed never reach this point, so they leave previousParent unchanged.
        previousParent = parent;
    }
    report.Settings.append({QStringLiteral("Products"), QString::number(hung)});
}

} // namespace pardex
