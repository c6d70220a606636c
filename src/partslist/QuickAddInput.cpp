/*
 * Fills the dialog texts from the program strings, keeping the built-in defaults where a line is
 * empty. It also holds QuickAddSettings' rules for modes, boxes and examples, and parses input.
 * QuickAddLines splits pasted text into lines, and Fields() of the settings gives the order of
 * fields. ParseQuickAddLine then reads each line with that order, taking fields by position
 * through QuickAddFieldAt and normalising quantities through QuickAddQuantity. ApplyFirstLineRule
 * only ever unticks boxes, so it narrows the choice as input arrives.
 */
#include "partslist/QuickAddInput.h"

#include "catalogue/ProgramStrings.h"
#include "search/TextOps.h"

namespace pardex {
namespace {

// Program-string lines of the dialog.
constexpr int LinePartNo = 14;
constexpr int LineQuantity = 15;
constexpr int LineType = 44;
constexpr int LineQuickAdd = 103;
constexpr int LinePasteHint = 104;
constexpr int LineExample = 115;
constexpr int LineSeparator = 203;
constexpr int LineTab = 204;
constexpr int LineRecommended = 217;
constexpr int LineAll = 218;
constexpr int LineAccessoriesNote = 219;

// Inner blanks go too, so "12 345" becomes "12345".
QString WithoutWhiteSpace(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (!c.isSpace())
            out += c;
    }
    return out;
}

// Fields are cut before any other work, so a huge field costs no more than a short one.
QStringView Bounded(QStringView text)
{
    return text.left(MaxQuickAddFieldLength);
}

// QC_No is not included, so the customer mode's quantity box is unaffected here.
bool IsQuantityBox(QuickAddBox box)
{
    return box == QuickAddBox::QA_No || box == QuickAddBox::QA_No2;
}

} // namespace

QuickAddTexts QuickAddTexts::FromProgramStrings(const ProgramStrings& strings, int language)
{
    QuickAddTexts texts;
    // An empty program-string line keeps the default text. CustomerDescription is not set here and
    // stays as it is.
    const auto line = [&](int n, QString& target) {
        const QString& value = strings.Line(language, n);
        if (!value.isEmpty())
            target = value;
    };
    line(LineQuantity, texts.QuantityHeader);
    line(LinePartNo, texts.PartNoHeader);
    line(LineType, texts.TypeHeader);
    line(LineQuickAdd, texts.Caption);
    line(ProgramStringLine::Add, texts.Add);
    line(LinePasteHint, texts.PasteHint);
    line(LineExample, texts.Example);
    line(LineSeparator, texts.Separator);
    line(LineTab, texts.Tab);
    line(ProgramStringLine::Cancel, texts.Cancel);
    line(LineRecommended, texts.RecommendedAccessories);
    line(LineAll, texts.AllAccessories);
    line(LineAccessoriesNote, texts.AccessoriesNote);
    return texts;
}

QString QuickAddTexts::BoxCaption(QuickAddBox box) const
{
    // QC_No shares the quantity caption. The type caption gets " / ID" because the type field also
    // reads the ID part.
    switch (box) {
    case QuickAddBox::QA_No:
    case QuickAddBox::QA_No2:
    case QuickAddBox::QC_No:
        return QuantityHeader;
    case QuickAddBox::QA_PartNo:
    case QuickAddBox::QA_PartNo2:
        return PartNoHeader;
    case QuickAddBox::QA_Type:
    case QuickAddBox::QA_Type2:
        return TypeHeader + QStringLiteral(" / ID");
    case QuickAddBox::QC_CustPartNo:
        return CustomerDescription;
    }
    return {};
}

void QuickAddSettings::SetMode(QuickAddMode mode)
{
    // The customer mode is refused while it is not offered. The other modes are always accepted.
    if (mode == QuickAddMode::CustomerNumber && !m_customerModeShown)
        return;
    m_mode = mode;
}

void QuickAddSettings::SetCustomerModeShown(bool shown)
{
    // Showing the mode again does not select it.
    m_customerModeShown = shown;
    if (!shown && m_mode == QuickAddMode::CustomerNumber)
        m_mode = QuickAddMode::QuantityFirst;
}

bool QuickAddSettings::BoxEnabled(QuickAddBox box) const
{
    switch (m_mode) {
    case QuickAddMode::QuantityFirst:
        return box == QuickAddBox::QA_No || box == QuickAddBox::QA_PartNo || box == QuickAddBox::QA_Type;
    case QuickAddMode::PartNoFirst:
        return box == QuickAddBox::QA_PartNo2 || box == QuickAddBox::QA_No2 || box == QuickAddBox::QA_Type2;
    case QuickAddMode::CustomerNumber:
        return box == QuickAddBox::QC_No || box == QuickAddBox::QC_CustPartNo;
    }
    return false;
}

// A ticked quantity box alone never enables Add.
bool QuickAddSettings::AddEnabled() const
{
    switch (m_mode) {
    case QuickAddMode::QuantityFirst:
        return Ticked(QuickAddBox::QA_PartNo) || Ticked(QuickAddBox::QA_Type);
    case QuickAddMode::PartNoFirst:
        return Ticked(QuickAddBox::QA_PartNo2) || Ticked(QuickAddBox::QA_Type2);
    case QuickAddMode::CustomerNumber:
        return true;
    }
    return false;
}

QList<QuickAddField> QuickAddSettings::Fields() const
{
    QList<QuickAddField> fields;
    const auto take = [&](QuickAddBox box, QuickAddField field) {
        if (Ticked(box))
            fields << field;
    };
    switch (m_mode) {
    case QuickAddMode::QuantityFirst:
        take(QuickAddBox::QA_No, QuickAddField::Quantity);
        take(QuickAddBox::QA_PartNo, QuickAddField::PartNo);
        take(QuickAddBox::QA_Type, QuickAddField::Type);
        break;
    // In RB2 the part number comes before the quantity.
    case QuickAddMode::PartNoFirst:
        take(QuickAddBox::QA_PartNo2, QuickAddField::PartNo);
        take(QuickAddBox::QA_No2, QuickAddField::Quantity);
        take(QuickAddBox::QA_Type2, QuickAddField::Type);
        break;
    case QuickAddMode::CustomerNumber:
        take(QuickAddBox::QC_No, QuickAddField::Quantity);
        fields << QuickAddField::CustomerNo; // always, whatever its box shows
        break;
    }
    return fields;
}

void QuickAddSettings::ApplyFirstLineRule(QStringView input)
{
    qsizetype end = 0;
    // The first line ends at the first CR or LF, or at the end of the input.
    while (end < input.size() && input[end] != u'\n' && input[end] != u'\r')
        ++end;
    const QStringView first = input.left(end);
    if (first.contains(Separator(), Qt::CaseInsensitive))
        return;
    // For example, "163489" unticks QA_No, QA_No2, QA_Type and QA_Type2, leaving the part-number
    // boxes. "KVRA-32" unticks the quantity and part-number boxes instead. No box is ever ticked
    // here.
    const bool integer = ReadsAsInt32(first.trimmed());
    for (int b = 0; b < QuickAddBoxCount; ++b) {
        const auto box = QuickAddBox(b);
        // The customer-number boxes are never touched by this rule.
        if (box == QuickAddBox::QC_No || box == QuickAddBox::QC_CustPartNo)
            continue;
        const bool partNo = box == QuickAddBox::QA_PartNo || box == QuickAddBox::QA_PartNo2;
        const bool type = box == QuickAddBox::QA_Type || box == QuickAddBox::QA_Type2;
        if (IsQuantityBox(box) || (integer && type) || (!integer && partNo))
            m_ticked[size_t(b)] = false;
    }
}

QString QuickAddSettings::ExampleLabel(const QuickAddTexts& texts) const
{
    // Every field, the last included, is followed by the separator, as in ExampleInput.
    const QString separator = m_separatorTab ? texts.TabChoice() : texts.SemicolonChoice();
    QString label;
    for (const QuickAddField field : Fields()) {
        switch (field) {
        case QuickAddField::Quantity:
            label += texts.QuantityHeader;
            break;
        case QuickAddField::PartNo:
            label += texts.PartNoHeader;
            break;
        case QuickAddField::Type:
            label += texts.TypeHeader + QStringLiteral(" / ID");
            break;
        case QuickAddField::CustomerNo:
            label += texts.CustomerDescription;
            break;
        }
        label += separator;
    }
    return label;
}

QString QuickAddSettings::ExampleInput(const QuickAddExampleData& data) const
{
    // These are the quantities of the four example lines, in line order.
    static const std::array<const char16_t*, 4> quantities {u"1", u"5", u"1", u"2"};
    const QChar separator = Separator();
    QStringList lines;
    for (size_t i = 0; i < 4; ++i) {
        QString line;
        for (const QuickAddField field : Fields()) {
            switch (field) {
            case QuickAddField::Quantity:
                line += QString::fromUtf16(quantities[i]);
                break;
            case QuickAddField::PartNo:
                line += data.PartNos[i];
                break;
            case QuickAddField::Type:
                line += data.TypeCodes[i];
                // The fourth type code is followed by one more field, so its second ID part lands
                // in ID2 when the line is parsed.
                if (i == 3)
                    line += separator + data.SecondIdPart;
                break;
            case QuickAddField::CustomerNo:
                // The customer field still adds its separator below, so the field positions stay
                // aligned.
                break; // customer numbers are the customer's own; the example has none
            }
            line += separator;
        }
        lines << line;
    }
    return lines.join(u'\n');
}

QString QuickAddQuantity(QStringView field)
{
    QString text = WithoutWhiteSpace(Bounded(field));
    // An empty field stays empty, replacing the default "1" of QuickAddParsedLine.
    if (text.isEmpty() || ReadsAsInt32(text))
        return text;
    // For example, "2,5" has no ".", is cut at "," to "2" and is kept. "1.000,5" is cut at "." to
    // "1". "abc" becomes "1".
    for (const QChar cut : {QChar(u'.'), QChar(u',')}) {
        const qsizetype at = text.indexOf(cut);
        if (at >= 0)
            text.truncate(at);
    }
    return ReadsAsInt32(text) ? text : QStringLiteral("1");
}

QStringView QuickAddFieldAt(QStringView line, QChar separator, int k)
{
    qsizetype start = 0;
    // Field k starts after the (k-1)-th separator. For "5\tA\tB", k=3 gives "B", and k=4 gives an
    // empty view. A k of 1 or less gives the first field.
    for (int field = 1; field < k; ++field) {
        const qsizetype next = line.indexOf(separator, start);
        if (next < 0)
            return {};
        start = next + 1;
    }
    const qsizetype end = line.indexOf(separator, start);
    return end < 0 ? line.mid(start) : line.mid(start, end - start);
}

QuickAddParsedLine ParseQuickAddLine(QStringView line, QChar separator, const QList<QuickAddField>& fields)
{
    QuickAddParsedLine parsed;
    int k = 1;
    for (const QuickAddField field : fields) {
        // k is the position in the line, not the index in fields, because a type takes two
        // positions.
        const QStringView text = QuickAddFieldAt(line, separator, k);
        switch (field) {
        case QuickAddField::Quantity:
            parsed.Quantity = QuickAddQuantity(text);
            ++k;
            break;
        case QuickAddField::PartNo: {
            const QString compact = WithoutWhiteSpace(Bounded(text));
            // An empty part number stays a null string rather than going through TrimLeadingZeros.
            parsed.PartNo = compact.isEmpty() ? QString() : TrimLeadingZeros(compact);
            ++k;
        } break;
        case QuickAddField::Type:
            parsed.ID1 = Bounded(text).trimmed().toString();
            // ID2 is the field right after ID1. With RB1 and all boxes ticked, "2\tA\tB\tC" gives
            // quantity "2", part number "A", ID1 "B" and ID2 "C".
            parsed.ID2 = Bounded(QuickAddFieldAt(line, separator, k + 1)).trimmed().toString();
            k += 2;
            break;
        case QuickAddField::CustomerNo:
            // The customer number is cut but not trimmed.
            parsed.CustomerNo = Bounded(text).toString();
            parsed.HasCustomerNo = true;
            ++k;
            break;
        }
    }
    return parsed;
}

QList<QStringView> QuickAddLines(QStringView text)
{
    QList<QStringView> lines;
    qsizetype start = 0;
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text[i];
        if (c != u'\n' && c != u'\r')
            continue;
        // The views point into text, which must outlive the list. "a\n\nb" gives "a", "" and "b".
        lines.append(text.mid(start, i - start));
        if (c == u'\r' && i + 1 < size && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    // A text ending in a break adds no empty last line, so "a\n" gives only "a".
    if (start < size)
        lines.append(text.mid(start));
    return lines;
}

} // namespace pardex
