#pragma once
// What both exporters (spreadsheet and HTML table) read of a parts list besides the options: the
// products the lines name (found once per export), the addresses of the line's links, the rules
// of the additional-information columns, the strong colours and the data-sheet values.

#include "detail/LinkBuilder.h"
#include "export/ExportLabels.h"
#include "export/ExportOptions.h"
#include "partslist/PartsLists.h"
#include "services/WebServices.h"

#include <QHash>
#include <QString>

#include <array>
#include <functional>
#include <vector>

namespace pardex {

class Catalogue;
class CustomerData;
class ProductList;
struct ProductRecord;

// The products of the product list, indexed once so that an export of many lines does not scan
// the list for every line. The answers are those of FindProductByKey and LinkProduct::Of.
class ExportProducts {
public:
    // catalogue may be null (no catalogue facts: nothing outdated or listed).
    ExportProducts(const Catalogue* catalogue, const ProductList& list);

    // FindProductByKey: an integer key by part number, any other by type code (upper case).
    const ProductRecord* FindByKey(const QString& key) const;
    // LinkProduct::Of for the part number.
    LinkProduct LinkFacts(const QString& partNo) const;

private:
    const Catalogue* m_catalogue;
    const ProductList& m_list;
    QHash<QString, qint32> m_byPartNo; // every row, first in display order
    QHash<QString, qint32> m_keyPartNo; // rows that are no expansion rows
    QHash<QString, qint32> m_keyType;
};

// How an additional-information column is exported.
struct AddInfoExportRule {
    bool Loaded = false;
    bool Restricted = false; // its values may not leave the program beyond the first lines
    bool Alternatives = false; // column 4 with "ShowAlternatives": the value links to its first item
};
using AddInfoExportRules = std::array<AddInfoExportRule, 9>;
AddInfoExportRules AddInfoRulesOf(const CustomerData* customerData);

// The top features of a part number (the data-sheet panel); five empty pairs when there are none.
using DataSheetSource = std::function<TopFeatures(const QString& partNo)>;

// Everything an exporter reads besides the list.
struct ExportInput {
    const ExportOptions* Options = nullptr;
    const ExportLabels* Labels = nullptr;
    const LinkContext* Links = nullptr;
    const ExportProducts* Products = nullptr;
    AddInfoExportRules AddInfo;
    DataSheetSource DataSheets; // unset: no values
    QString CustomerFolder; // the customer-data folder (pictures of additional products); may be empty
};

// True for an address that may become a link in an export: http or https with a host. Anything
// else (javascript:, file:, data:, a relative path) is written as text.
bool IsWebAddress(const QString& address);

// The key of the line's catalogue search: PartNo, replaced by ID1 when ID1 is not empty, extended
// by "|" + ID2 when ID2 is not empty, and reduced to ID1 when Stroke is not empty.
QString LineCatalogueKey(const PartsListLine& line);
// The address the line's type and ID cells link to: the line's own Link when UseOwnLink is set
// (possibly empty), otherwise its catalogue search.
QString LineCatalogueLink(const LinkContext& c, const PartsListLine& line);

// The address of link kind k for a line in the language of loc (the locale path; the program's
// language is c.LocaleCode). Empty when the kind gives nothing for the line (the reliability kind
// for products not listed).
QString ExportLinkAddress(
    const LinkContext& c, int kind, const PartsListLine& line, const LinkProduct& product, const QString& loc);

// The colour-code fill of a line colour: the four legend colours mapped to their strong colours,
// any other colour unchanged.
ColourValue StrongColour(ColourValue colour);

// The data-sheet values of the exported lines.
struct DataSheetValues {
    QStringList Names; // distinct, in order of first appearance, at most 100
    std::vector<std::vector<TopFeature>> Lines; // per exported line, its non-empty pairs

    QString ValueOf(size_t line, const QString& name) const;
    // name + " : " + value of each pair, one a line. Lines in a cell are separated by LF, the
    // spreadsheet's own line break in a cell (a CR would show as a character of its own).
    QString SingleCellText(size_t line) const;
};
inline constexpr int MaxDataSheetColumns = 100;
// Asks the source once per part number; lines whose product is not found, and additional and
// outdated products, have no values.
DataSheetValues CollectDataSheetValues(
    const QList<const PartsListLine*>& lines, const ExportProducts& products, const DataSheetSource& source);

} // namespace pardex
