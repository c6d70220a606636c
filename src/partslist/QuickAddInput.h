#pragma once
// Quick add, the input side: the state of the quick-add dialog (mode, field boxes, separator,
// accessories boxes, the pasted text) with its rules — which boxes are enabled, when Add is
// enabled, the first-line rule, the example — and the parsing of one input line into quantity,
// part number, ID code and customer number. The dialog renders this state; the run
// (QuickAddRun.h) reads it.

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>

namespace pardex {

class ProgramStrings;

enum class QuickAddMode {
    QuantityFirst, // RB1: quantity, part number, type
    PartNoFirst, // RB2: part number, quantity, type
    CustomerNumber, // RB_CustPartNo: quantity, customer number
};

// The field boxes of the dialog.
enum class QuickAddBox {
    QA_No,
    QA_PartNo,
    QA_Type,
    QA_PartNo2,
    QA_No2,
    QA_Type2,
    QC_No,
    QC_CustPartNo,
};
inline constexpr int QuickAddBoxCount = 8;

// What a ticked box reads from a line. The type field takes two fields (ID1 and ID2).
enum class QuickAddField { Quantity, PartNo, Type, CustomerNo };

// A field is cut to this many characters: no part number, type code or ID code comes near it, and
// a pasted line of a megabyte costs no more than a short one.
inline constexpr qsizetype MaxQuickAddFieldLength = 398;

// The texts of the dialog in the current language. The column headers are those of the parts-list
// view (quantity, part number, type); the window passes its own.
struct QuickAddTexts {
    QString QuantityHeader = QStringLiteral("Quantity");
    QString PartNoHeader = QStringLiteral("Part no.");
    QString TypeHeader = QStringLiteral("Type");
    QString CustomerDescription; // "AdditionalSearchDescription" of the customer search keys
    QString Caption = QStringLiteral("Quick add.."); // caption of QuickAddButton
    QString Add = QStringLiteral("Add");
    QString PasteHint = QStringLiteral("Please paste from clipboard here:");
    QString Example = QStringLiteral("example");
    QString Separator = QStringLiteral("Separator");
    QString Tab = QStringLiteral("TAB");
    QString Cancel = QStringLiteral("Cancel");
    QString RecommendedAccessories = QStringLiteral("add item with its recommended accessories (if available)");
    QString AllAccessories
        = QStringLiteral("add item with all its accessories (be careful, list can become huge quickly)");
    QString AccessoriesNote = QStringLiteral("make sure to check quantities and delete unwanted accessories");

    // The program strings of a language position (column headers from the program strings for
    // quantity, part number and type).
    static QuickAddTexts FromProgramStrings(const ProgramStrings& strings, int language);

    // Captions of the dialog's elements.
    QString BoxCaption(QuickAddBox box) const;
    QString TabChoice() const { return QStringLiteral("<") + Tab + QStringLiteral(">"); }
    QString SemicolonChoice() const { return QStringLiteral("<;>"); }
    QString RecommendedBox() const { return RecommendedAccessories + QStringLiteral("*"); }
    QString AllBox() const { return AllAccessories + QStringLiteral("*"); }
    QString Footnote() const { return QStringLiteral("* ") + AccessoriesNote; }
};

// Catalogue data for the example button: four part numbers and four type codes; the fourth type
// code is followed by a second ID-code part.
struct QuickAddExampleData {
    std::array<QString, 4> PartNos {
        QStringLiteral("163489"), QStringLiteral("10000"), QStringLiteral("8100554"), QStringLiteral("533070")};
    // The third has a free length; the fourth is the first part of a two-line ID code.
    std::array<QString, 4> TypeCodes {QStringLiteral("KVRA-32-100-KXVA-N3"), QStringLiteral("NRV-1/4"),
        QStringLiteral("PLM-32-120-KXV-A"), QStringLiteral("326MBH-2P")};
    QString SecondIdPart = QStringLiteral("8M-4J");
};

// The dialog's state. Initially: mode RB1, every box ticked except QC_No, TAB, no accessories.
class QuickAddSettings {
public:
    QuickAddMode Mode() const { return m_mode; }
    bool SeparatorTab() const { return m_separatorTab; }
    QChar Separator() const { return m_separatorTab ? QChar(u'\t') : QChar(u';'); }
    bool Ticked(QuickAddBox box) const { return m_ticked[size_t(box)]; }
    bool RecommendedAccessories() const { return m_recommended; }
    bool AllAccessories() const { return m_all; }
    // Whether the customer-number mode is offered (customer search keys loaded, fast type off).
    bool CustomerModeShown() const { return m_customerModeShown; }

    // A mode that is not offered is ignored.
    void SetMode(QuickAddMode mode);
    void SetSeparatorTab(bool tab) { m_separatorTab = tab; }
    void SetTicked(QuickAddBox box, bool ticked) { m_ticked[size_t(box)] = ticked; }
    void SetRecommendedAccessories(bool on) { m_recommended = on; }
    void SetAllAccessories(bool on) { m_all = on; }
    // Hiding the customer-number mode while it is selected selects RB1.
    void SetCustomerModeShown(bool shown);

    // Only the boxes of the selected mode are enabled.
    bool BoxEnabled(QuickAddBox box) const;
    // The box rule: Add is enabled when the type or the part-number box of the selected mode is
    // ticked, and always in the customer-number mode. The example button is visible and the
    // paste hint enabled exactly while Add is enabled.
    bool AddEnabled() const;
    // The ticked fields of the selected mode in the mode's order.
    QList<QuickAddField> Fields() const;

    // The first-line rule, run on every change of the input: when the first line does not
    // contain the separator, an integer unticks the quantity and type boxes of both modes, any
    // other text the quantity and part-number boxes of both modes.
    void ApplyFirstLineRule(QStringView input);

    // The example label: the captions of the ticked fields, each followed by the separator as the
    // choice shows it ("<TAB>" or "<;>").
    QString ExampleLabel(const QuickAddTexts& texts) const;
    // The four example lines built from the ticked boxes of the selected mode, each field followed
    // by the separator; lines joined by "\n".
    QString ExampleInput(const QuickAddExampleData& data) const;

private:
    QuickAddMode m_mode = QuickAddMode::QuantityFirst;
    bool m_separatorTab = true;
    std::array<bool, QuickAddBoxCount> m_ticked {true, true, true, true, true, true, false, true};
    bool m_recommended = false;
    bool m_all = false;
    bool m_customerModeShown = false;
};

// One input line parsed by the ticked fields. The quantity starts as "1".
struct QuickAddParsedLine {
    QString Quantity = QStringLiteral("1");
    QString PartNo;
    QString ID1;
    QString ID2;
    QString CustomerNo;
    bool HasCustomerNo = false;
};

// The quantity rule: white space removed; empty stays empty; a text that is not an integer is cut
// before its first "." and then before its first ","; if still no integer, "1".
QString QuickAddQuantity(QStringView field);

// Field k (1-based) of a line split at separator; a field beyond the last separator is empty.
QStringView QuickAddFieldAt(QStringView line, QChar separator, int k);

// Parses one line: every ticked field takes the next field of the line, in the mode's order. Part
// numbers lose white space and leading zeros; ID1 and ID2 are trimmed; the customer number is
// taken unchanged. Fields are cut to MaxQuickAddFieldLength.
QuickAddParsedLine ParseQuickAddLine(QStringView line, QChar separator, const QList<QuickAddField>& fields);

// The lines of a pasted text: split at CR LF, LF or CR; a break at the very end starts no further
// line. Empty lines are kept (they count, and are skipped when adding). Views into text.
QList<QStringView> QuickAddLines(QStringView text);

} // namespace pardex
