#pragma once
// Quick add, the adding side: every input line is looked up in the catalogue (part number, type
// code, a type code without separators or with a free length, the order-code service for ID codes,
// customer numbers) and becomes one line of the parts list — grey when no product was found —
// followed, on request, by the product's accessories (the list of an additional product, or the
// recommended or all groups of the catalogue service).
//
// The run works in steps, one input line per step, so the window can show the counter "i/n",
// repaint and offer Cancel between lines; what was added stays after a cancel or an error.

#include "partslist/AddToPartsList.h"
#include "partslist/QuickAddInput.h"

#include <QHash>
#include <QString>

#include <functional>
#include <optional>

namespace pardex {

class Catalogue;
class MakerServices;
class ExpansionServices;
struct CustomerSearchKeys;
struct AccessoryGroup;

inline constexpr ColourValue NotFoundLineColour = ColourFromRgb(0xC0, 0xC0, 0xC0);
// More input lines than this raise the note about the spreadsheet export.
inline constexpr int QuickAddLargeInput = 1000;

// What the run reads besides the input.
struct QuickAddContext {
    const ProductList* Products = nullptr;
    const Catalogue* Tables = nullptr; // LBStartIDCode, ZweiZeiligerIDCode; null: both empty
    // The loaded customer search keys (null when none are loaded). ShowFastType of the keys is
    // the fast type display.
    const CustomerSearchKeys* Keys = nullptr;
    bool KeysShown = false; // customer search keys are shown (customer numbers on the lines)
    bool Online = false; // the online flag
    MakerServices* OrderCodes = nullptr; // the order-code service; null: not asked
    ExpansionServices* Accessories = nullptr; // the catalogue service's accessory groups; null: not asked
    LineColours Colours;
    QString DeliveryDateCaption; // the caption of the main window's delivery-date button
    QString AccessoriesCaption = QStringLiteral("Accessories"); // the main window's accessories link
    // The clipboard monitor's own-copy flag: set (true) when the run starts, cleared (false) when
    // it ends — also after Cancel, an error, or when the run is destroyed unfinished.
    std::function<void(bool)> SetOwnCopyFlag;
};

// The line of a found product (r: the remark; empty for the line of the input itself).
PartsListLine QuickAddProductLine(const ProductRecord& record, const QuickAddParsedLine& parsed, const QString& remark,
    int lineNumber, const QuickAddContext& context);
// The grey line of an input line without product.
PartsListLine QuickAddNotFoundLine(const QuickAddParsedLine& parsed, int lineNumber);

// The part number of an order-code reply: the text after the first "Optimal>" up to the next
// "Optimal>", every "</" removed, leading zeros trimmed. Empty for a reply with "ERROR".
QString QuickAddOrderCodePartNo(const QString& replyText);

// The entries of an additional product's accessory list: "partno" or "partno|quantity", ","-separated.
struct AccessoryEntry {
    QString PartNo;
    QString Quantity;
};
QList<AccessoryEntry> AdditionalAccessoryEntries(const QString& descCode);

// The answers of FindProductByKey for one product list from one pass over it, for runs that look
// up many keys. Valid while the list keeps its rows (Stale tells when the row count changed).
class ProductKeyIndex {
public:
    explicit ProductKeyIndex(const ProductList& products);
    RowId Find(const QString& key) const;
    bool Stale(const ProductList& products) const { return products.RowCount() != m_rowCount; }

private:
    QHash<QString, RowId> m_byPartNo;
    QHash<QString, RowId> m_byTypeCode;
    qsizetype m_rowCount = 0;
};

// The result of looking one parsed line up.
struct QuickAddLookup {
    RowId Row = NoRow;
    bool TransportFailed = false; // the order-code request failed: the run ends
};
// The look-up chain of one parsed line (ID1 may become the catalogue type code). With an index of
// context.Products, its answers stand in for FindProductByKey.
QuickAddLookup LookUpQuickAddLine(
    QuickAddParsedLine& parsed, const QuickAddContext& context, const ProductKeyIndex* index = nullptr);

struct QuickAddSummary {
    int InputLines = 0; // n
    int Processed = 0; // non-empty input lines looked up
    int LinesAdded = 0; // list lines appended, accessories included
    int NotFound = 0; // grey lines
    bool Cancelled = false;
    bool OrderCodeFailed = false; // the order-code service did not answer; the run ended there
};

class QuickAddRun {
public:
    // Adds to list `listNumber` of lists. The input and the settings are copied.
    QuickAddRun(PartsLists& lists, int listNumber, const QString& input, const QuickAddSettings& settings,
        QuickAddContext context);
    ~QuickAddRun();
    QuickAddRun(const QuickAddRun&) = delete;
    QuickAddRun& operator=(const QuickAddRun&) = delete;

    int Total() const { return int(m_lines.size()); }
    // The counter of the progress panel: the last line reached + "/" + n ("0/n" before the first).
    QString Counter() const;
    // More than 1,000 input lines: the note to show before adding (empty otherwise).
    QString LargeInputNote() const;

    // Handles the next input line (an empty one is skipped). False when the run has ended: every
    // line done, cancelled, or the order-code service failed; then the own-copy flag is cleared.
    bool Step();
    // Runs the remaining steps.
    void RunToEnd();
    // Cancel: the run stops before the next input line; lines added so far stay.
    void Cancel() { m_cancelled = true; }
    bool Finished() const { return m_finished; }
    const QuickAddSummary& Summary() const { return m_summary; }

private:
    void Finish();
    void AppendLine(PartsListLine line);
    void AddAccessories(const ProductRecord& record, const QuickAddParsedLine& parsed);
    void AddGroupAccessories(const QList<AccessoryGroup>& groups, const QString& typeCode, const QString& quantity);
    RowId Find(const QString& key);

    PartsLists& m_lists;
    int m_listNumber;
    QString m_input;
    QList<QStringView> m_lines;
    QuickAddSettings m_settings;
    QList<QuickAddField> m_fields;
    QuickAddContext m_context;
    std::optional<ProductKeyIndex> m_index;
    qsizetype m_next = 0;
    bool m_cancelled = false;
    bool m_started = false;
    bool m_finished = false;
    QuickAddSummary m_summary;
};

} // namespace pardex
