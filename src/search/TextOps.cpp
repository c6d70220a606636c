/*
 * Text helpers for the search. They check integers, numbers, product keys and order numbers, and
 * they build compact, alphanumeric and swapped-decimal forms. They also compare raw text with its
 * compact form while skipping separators, and they split or fill length templates in type codes.
 * WildcardPattern wraps a filter in "*" and upper-cases it once, so each match call only walks the
 * text. SplitIdCode and CleanClipboardText prepare pasted input.
 */
#include "search/TextOps.h"

#include <QLocale>

namespace pardex {

namespace {

constexpr bool IsDigit(QChar c) noexcept
{
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

// The characters of text that keep(c) accepts, in one allocation.
template <typename Keep> QString Filtered(QStringView text, Keep keep)
{
    // The output is never longer than the input, so one allocation and a final truncate are
    // enough.
    QString out(text.size(), Qt::Uninitialized);
    QChar* dst = out.data();
    for (const QChar c : text) {
        if (keep(c))
            *dst++ = c;
    }
    out.truncate(dst - out.constData());
    return out;
}

} // namespace

// Accepts an optional sign and at least one ASCII digit, with no spaces. "-2147483648" passes and
// "2147483648" fails. The limit is checked after each digit, so the value stays within 64 bits,
// and an empty text or a lone "+" fails.
bool ReadsAsInt32(QStringView text)
{
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    if (i == text.size())
        return false;
    const qint64 limit = negative ? 2147483648LL : 2147483647LL;
    qint64 value = 0;
    for (; i < text.size(); ++i) {
        if (!IsDigit(text[i]))
            return false;
        value = value * 10 + (text[i].unicode() - u'0');
        if (value > limit)
            return false;
    }
    return true;
}

// Digits before and after the point share one count, so ".5" and "5." pass but "." fails. An
// exponent needs its own digit, so "1e" fails. The value pointer may be null.
bool ReadsAsNumber(QStringView text, double* value)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    qsizetype digits = 0;
    while (i < n && IsDigit(text[i])) {
        ++i;
        ++digits;
    }
    if (i < n && text[i] == u'.') {
        ++i;
        while (i < n && IsDigit(text[i])) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0)
        return false;
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        ++i;
        if (i < n && (text[i] == u'+' || text[i] == u'-'))
            ++i;
        qsizetype expDigits = 0;
        while (i < n && IsDigit(text[i])) {
            ++i;
            ++expDigits;
        }
        if (expDigits == 0)
            return false;
    }
    if (i != n)
        return false;
    // The syntax is checked above; the C locale only converts (and rejects values out of range).
    bool ok = false;
    const double v = QLocale::c().toDouble(text, &ok);
    if (ok && value)
        *value = v;
    return ok;
}

QString CompactForm(QStringView text)
{
    return Filtered(text, [](QChar c) { return !IsCompactSeparator(c); });
}

QString AlnumForm(QStringView text)
{
    return Filtered(text, IsAsciiAlnum);
}

// Dots take precedence: "1.5" gives "1,5", and "1,5" gives "1.5". Text with neither gives an empty
// string.
QString SwappedDecimalForm(QStringView text)
{
    QString out;
    if (text.contains(u'.'))
        out = text.toString().replace(u'.', u',');
    else if (text.contains(u','))
        out = text.toString().replace(u',', u'.');
    return out;
}

// The prefix comes first. An empty prefix matches any text, unlike EndsWith below, where an empty
// suffix matches nothing.
bool StartsWith(QStringView prefix, QStringView text) noexcept
{
    return text.startsWith(prefix);
}

bool EndsWith(QStringView suffix, QStringView text) noexcept
{
    return !suffix.isEmpty() && text.endsWith(suffix);
}

// At least one character is kept: "0070" gives "70", "000" gives "0", and an empty text stays
// empty.
QString TrimLeadingZeros(QStringView text)
{
    qsizetype i = 0;
    while (i + 1 < text.size() && text[i] == u'0')
        ++i;
    return text.mid(i).toString();
}

// Separators are skipped only in raw. Every character of compact must be consumed for a match.
bool CompactEquals(QStringView raw, QStringView compact) noexcept
{
    qsizetype j = 0;
    const qsizetype m = compact.size();
    for (const QChar c : raw) {
        if (IsCompactSeparator(c))
            continue;
        if (j == m || c != compact[j])
            return false;
        ++j;
    }
    return j == m;
}

// Returns true as soon as the whole prefix has been matched, and true at once for an empty prefix.
bool CompactStartsWith(QStringView raw, QStringView prefix) noexcept
{
    qsizetype j = 0;
    const qsizetype m = prefix.size();
    if (m == 0)
        return true;
    for (const QChar c : raw) {
        if (IsCompactSeparator(c))
            continue;
        if (c != prefix[j])
            return false;
        if (++j == m)
            return true;
    }
    return false;
}

// All of raw without its separators must match the start of text. The result is the number of text
// characters matched, or -1; raw "AB" against "ABC" gives 2.
qsizetype CompactPrefixLength(QStringView raw, QStringView text) noexcept
{
    qsizetype j = 0;
    for (const QChar c : raw) {
        if (IsCompactSeparator(c))
            continue;
        if (j == text.size() || c != text[j])
            return -1;
        ++j;
    }
    return j;
}

// The mirror of CompactPrefixLength, walking both texts from the end and returning how many
// trailing characters of text raw covers.
qsizetype CompactSuffixLength(QStringView raw, QStringView text) noexcept
{
    qsizetype j = text.size();
    for (qsizetype i = raw.size() - 1; i >= 0; --i) {
        const QChar c = raw[i];
        if (IsCompactSeparator(c))
            continue;
        if (j == 0 || c != text[j - 1])
            return -1;
        --j;
    }
    return text.size() - j;
}

std::optional<LengthTemplate> SplitLengthTemplate(QStringView typeCode) noexcept
{
    // Head is the text before the first slot. Tail runs up to a second slot, if there is one, or
    // to the end.
    const qsizetype at = typeCode.indexOf(LengthSlot);
    if (at < 0)
        return std::nullopt;
    QStringView tail = typeCode.mid(at + LengthSlot.size());
    const qsizetype further = tail.indexOf(LengthSlot);
    if (further >= 0)
        tail = tail.left(further);
    return LengthTemplate {typeCode.left(at), tail};
}

std::optional<QStringView> LengthBetween(const LengthTemplate& tpl, QStringView text) noexcept
{
    const qsizetype head = CompactPrefixLength(tpl.Head, text);
    if (head < 0)
        return std::nullopt;
    // Head and tail may not overlap: a text shorter than both together yields nothing. The result
    // is a view into text.
    const qsizetype tail = CompactSuffixLength(tpl.Tail, text);
    // A template that ends with the placeholder has nothing to anchor the end of the length.
    if (tail <= 0 || head + tail > text.size())
        return std::nullopt;
    return text.mid(head, text.size() - head - tail);
}

QString FillLength(QStringView typeCode, QStringView length)
{
    QString result = typeCode.toString();
    // A length that is not a number leaves the code unchanged. Only the first form found is used,
    // in the order placeholder, "- -", "-…-", then appending to a code ending in '-' or 'X'. Every
    // occurrence of that form is replaced.
    if (!ReadsAsNumber(length))
        return result;
    QString dashed;
    dashed.reserve(length.size() + 2);
    dashed.append(u'-').append(length).append(u'-');
    if (result.contains(LengthPlaceholder))
        result.replace(LengthPlaceholder.toString(), length.toString());
    else if (result.contains(u"- -"))
        result.replace(QStringLiteral("- -"), dashed);
    else if (result.contains(u"-\u2026-"))
        result.replace(QStringLiteral("-\u2026-"), dashed);
    else if (result.endsWith(u'-') || result.endsWith(u'X'))
        result += length;
    return result;
}

QString LengthFromTypeCode(QStringView typeCode)
{
    // Fields 2, 3 and 4 of the code split at "-"; missing fields are empty.
    QStringView fields[5];
    int index = 0;
    // Empty parts are kept, so field positions follow the dashes. "ABC-12-300": field 2 "12" is an
    // integer, so field 3 "300" is returned. "ABC-X-12-500": field 2 is not, so field 4 "500" is
    // returned.
    for (const QStringView field : typeCode.tokenize(u'-')) {
        if (++index > 4)
            break;
        fields[index] = field;
    }
    const QStringView chosen = ReadsAsInt32(fields[2]) ? fields[3] : fields[4];
    return ReadsAsInt32(chosen) ? chosen.toString() : QString();
}

WildcardPattern::WildcardPattern(QStringView filter)
{
    m_pattern.reserve(filter.size() + 2);
    // The added stars let the filter match anywhere in the text. The filter's own '*' and '?' keep
    // their meaning.
    m_pattern.append(u'*').append(filter).append(u'*');
    // Matches compares text as given, so the caller must supply upper-case text;
    // MatchesAsciiUpperCased folds a to z itself.
    m_pattern = std::move(m_pattern).toUpper();
}

namespace {

inline char16_t CodeUnit(QChar c) noexcept
{
    return c.unicode();
}
inline char16_t CodeUnit(char c) noexcept
{
    // Bytes are read through unsigned char, so bytes of 128 and above keep values of 128 to 255.
    return char16_t(static_cast<unsigned char>(c));
}

// "*" matches any run, "?" one character; every other pattern character must equal the folded
// text character.
template <typename Text, typename Fold> bool MatchWildcard(QStringView pattern, Text text, Fold fold) noexcept
{
    // Only the last star is retried, one character further each time. For "*AB*" against "XAB",
    // 'A' fails at 'X', the star takes 'X', and then A, B and the final star match.
    qsizetype p = 0;
    qsizetype t = 0;
    qsizetype star = -1; // position of the last "*" seen in the pattern
    qsizetype mark = 0; // text position that "*" was last tried at
    while (t < qsizetype(text.size())) {
        if (p < pattern.size() && pattern[p] == u'*') {
            star = p++;
            mark = t;
        } else if (p < pattern.size() && (pattern[p] == u'?' || pattern[p].unicode() == fold(CodeUnit(text[t])))) {
            ++p;
            ++t;
        } else if (star >= 0) {
            // Mismatch: let the last "*" swallow one more character and try again.
            p = star + 1;
            t = ++mark;
        } else {
            return false;
        }
    }
    // Stars left over at the end of the pattern match the empty rest of the text.
    while (p < pattern.size() && pattern[p] == u'*')
        ++p;
    return p == pattern.size();
}

} // namespace

bool WildcardPattern::Matches(QStringView text) const noexcept
{
    return MatchWildcard(m_pattern, text, [](char16_t c) { return c; });
}

bool WildcardPattern::MatchesAsciiUpperCased(QStringView asciiText) const noexcept
{
    return MatchWildcard(
        m_pattern, asciiText, [](char16_t c) { return c >= u'a' && c <= u'z' ? char16_t(c - 0x20) : c; });
}

bool WildcardPattern::MatchesAscii(std::string_view asciiText) const noexcept
{
    return MatchWildcard(m_pattern, asciiText, [](char16_t c) { return c; });
}

bool WildcardMatch(QStringView text, QStringView filter)
{
    return WildcardPattern(filter).Matches(text);
}

int CheckProductKey(QStringView text)
{
    // The trimmed key must have 11 characters. Character i of the first ten adds its alphabet
    // index times 2^i, and the sum modulo the alphabet size selects the expected eleventh
    // character. Case is ignored.
    const QStringView key = text.trimmed();
    if (key.size() != 11)
        return ProductKeyWrongLength;
    int sum = 0;
    for (int i = 0; i < 10; ++i) {
        // Simple case mapping, one character for one: the key keeps its length.
        const qsizetype v = ProductKeyAlphabet.indexOf(key[i].toUpper());
        if (v < 0)
            return ProductKeyInvalidCharacter;
        sum += int(v) << i;
    }
    const QChar check = ProductKeyAlphabet[sum % ProductKeyAlphabet.size()];
    return key[10].toUpper() == check ? ProductKeyValid : ProductKeyWrongCheckCharacter;
}

bool IsOrderNumber(QStringView text)
{
    QStringView t = text;
    // A trailing "-1" to "-4" is dropped first. "C12345-2" therefore passes, while "C" alone
    // fails.
    if (t.size() >= 2 && t[t.size() - 2] == u'-' && t.back() >= u'1' && t.back() <= u'4')
        t.chop(2);
    if (t.isEmpty() || (t[0] != u'C' && t[0] != u'c'))
        return false;
    return ReadsAsInt32(t.mid(1));
}

IdCodeParts SplitIdCode(QStringView text)
{
    const QStringView t = text.trimmed();
    // Only one kind of separator is used, chosen in the order tab, line break, '|', ';'. Text with
    // none of them becomes the first part, and the second part is empty.
    auto isSeparator = [&]() -> bool (*)(QChar) {
        if (t.contains(u'\t'))
            return [](QChar c) { return c == u'\t'; };
        // A line break is CR LF on Windows and LF elsewhere: either character separates.
        if (t.contains(u'\r') || t.contains(u'\n'))
            return [](QChar c) { return c == u'\r' || c == u'\n'; };
        if (t.contains(u'|'))
            return [](QChar c) { return c == u'|'; };
        if (t.contains(u';'))
            return [](QChar c) { return c == u';'; };
        return nullptr;
    }();
    if (!isSeparator)
        return {t.toString(), QString()};
    // Detects whether the chosen test is the line-break one by trying it on '\n'.
    const bool lineBreak = isSeparator(u'\n');

    // Fields 1 to 3 of the text split at every separator character.
    QStringView fields[3];
    int count = 0;
    qsizetype start = 0;
    // At most three fields are read, so "A|B|C" gives "A" and "B". "A\r\nB" gives "A", "", "B",
    // and the empty middle field is skipped below.
    for (qsizetype i = 0; i <= t.size() && count < 3; ++i) {
        if (i == t.size() || isSeparator(t[i])) {
            fields[count++] = t.mid(start, i - start);
            start = i + 1;
        }
    }
    QStringView second = fields[1];
    if (lineBreak && second.isEmpty())
        second = fields[2]; // the empty field between CR and LF
    return {fields[0].trimmed().toString(), second.trimmed().toString()};
}

QString CleanClipboardText(QStringView text)
{
    QStringView t = text;
    const qsizetype tab = t.indexOf(u'\t');
    // A tab within the first five characters drops everything up to and including it: "12\tAB-3"
    // gives "AB-3". Tabs, line breaks and ASCII 32 to 127 are kept.
    if (tab >= 0 && tab < 5)
        t = t.mid(tab + 1);
    return Filtered(t, [](QChar c) {
        const char16_t u = c.unicode();
        return u == u'\t' || u == u'\n' || u == u'\r' || (u >= 32 && u <= 127);
    });
}

} // namespace pardex
