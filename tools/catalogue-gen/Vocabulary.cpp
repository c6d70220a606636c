/*
 * Builds, on first use, one table from each vocabulary key to its texts in all LangCount
 * languages, reading the three null-ended row lists in turn. A row with the wrong number of texts,
 * an empty text or a key seen before ends the program with exit code 3. Term looks keys up in that
 * table, and TermKeys lists them in key order. Compose and LabelText build their strings from
 * Term, joining words with a separator for each language or capitalising the first letter.
 */
#include "Vocabulary.h"

#include <QStringList>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <map>

namespace catgen {

// Rows "key|bg|cs|de|en|en-US|es|fr|hr|hu|it|ja|ko|lt|lv|nl|pl|pt|ro|ru|sk|sl|sr|tr|zh-CN|zh-TW|ca|et",
// each list ended by a null pointer. An empty en-US field repeats the international English text;
// a row with a single text after the key is the same in every language (standards, fieldbus names).
extern const char* const VocabularyTree[];
extern const char* const VocabularyNouns[];
extern const char* const VocabularyQualifiers[];

namespace {

using Texts = std::array<QString, LangCount>;

const std::map<std::string, Texts>& Table()
{
    // The lambda runs once, on the first call, and every later call returns the same map, so a
    // faulty row stops the generator the first time any term is needed.
    static const std::map<std::string, Texts> table = [] {
        std::map<std::string, Texts> t;
        for (const char* const* rows : {VocabularyTree, VocabularyNouns, VocabularyQualifiers})
            for (const char* const* row = rows; *row; ++row) {
                const QStringList fields = QString::fromUtf8(*row).split('|');
                const std::string key = fields[0].toStdString();
                Texts texts;
                // A row with one text after the key, such as "n.filter|X", splits into 2 fields,
                // so that text fills every language slot.
                if (fields.size() == 2) {
                    texts.fill(fields[1]);
                } else if (fields.size() == LangCount + 1) {
                    for (int l = 0; l < LangCount; ++l)
                        texts[l] = fields[l + 1];
                    // The empty en-US field is filled here, before the emptiness check below, so a
                    // row may leave it blank but no other field.
                    if (texts[EnUs].isEmpty())
                        texts[EnUs] = texts[En];
                } else {
                    std::fprintf(stderr, "pardex-catalogue-gen: vocabulary row %s has %d texts\n", key.c_str(),
                        int(fields.size()) - 1);
                    std::exit(3);
                }
                for (int l = 0; l < LangCount; ++l)
                    if (texts[l].isEmpty()) {
                        std::fprintf(
                            stderr, "pardex-catalogue-gen: vocabulary row %s lacks language %d\n", key.c_str(), l);
                        std::exit(3);
                    }
                // emplace does not overwrite, so a key repeated within one list or across the
                // three lists is caught here.
                if (!t.emplace(key, texts).second) {
                    std::fprintf(stderr, "pardex-catalogue-gen: vocabulary key %s appears twice\n", key.c_str());
                    std::exit(3);
                }
            }
        return t;
    }();
    return table;
}

// Japanese and both Chinese variants use their own full-width list marks with no following space;
// every other language gets a comma and a space.
QString Separator(int lang)
{
    switch (lang) {
    case Ja:
        return QStringLiteral("、");
    case ZhCn:
    case ZhTw:
        return QStringLiteral("，");
    default:
        return QStringLiteral(", ");
    }
}

} // namespace

const QString& Term(const std::string& key, int lang)
{
    const auto& table = Table();
    const auto it = table.find(key);
    if (it == table.end()) {
        std::fprintf(stderr, "pardex-catalogue-gen: unknown vocabulary term %s\n", key.c_str());
        std::exit(3);
    }
    // Returns a reference into the static table, which stays valid for the rest of the run; lang
    // is not range-checked.
    return it->second[lang];
}

std::vector<std::string> TermKeys()
{
    std::vector<std::string> keys;
    for (const auto& [key, texts] : Table())
        keys.push_back(key);
    return keys;
}

QString Compose(const Recipe& recipe, int lang)
{
    QString text = Term(recipe.noun, lang);
    for (const std::string& q : recipe.qualifiers)
        text += Separator(lang) + Term(q, lang);
    // Only the first character of the whole joined text is lowered, so qualifiers keep the case
    // they have in the table.
    if (recipe.lowerFirst && !text.isEmpty())
        text[0] = text[0].toLower();
    return text;
}

QString LabelText(const NodeLabel& label, int lang)
{
    if (label.term.empty())
        return label.text;
    const QString term = Capitalised(Term(label.term, lang));
    // For a term "size" and text "16" this gives "Size 16"; with an empty text only the
    // capitalised term is returned.
    return label.text.isEmpty() ? term : term + ' ' + label.text;
}

QString Capitalised(const QString& text)
{
    if (text.isEmpty() || !text[0].isLower())
        return text;
    QString out = text;
    out[0] = out[0].toUpper();
    return out;
}

} // namespace catgen
