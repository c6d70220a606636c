#pragma once
// The table ProgramStrings: one block of lines per language position. Line i of block k is
// program string i of language k; lines 0-11 of a block are per-language settings, lines 12 and
// on are the captions, hints and messages of the user interface.

#include "catalogue/CatalogueTable.h"
#include "catalogue/Language.h"

#include <QStringList>

namespace pardex {

class Catalogue;

// Line numbers within a language block.
namespace ProgramStringLine {
inline constexpr int LanguageName = 0; // the entry of the language lists
inline constexpr int ProductStringBlock = 2; // 1-25, 98 (Catalan), 99 (Estonian)
inline constexpr int SalesCode = 3; // such as "DEDE", "-" without delivery dates
inline constexpr int LocalePath = 4; // such as "de-at_at"
inline constexpr int ServiceLocale = 5; // such as "de_de"
inline constexpr int ShortLanguage = 6; // such as "de", "engb"
inline constexpr int CountrySite = 8; // host and path of the country web site
inline constexpr int HintSuffix = 9; // "Right-click for more.."
inline constexpr int LengthWord = 10;
inline constexpr int StrokeWord = 11;
inline constexpr int FirstText = 12;

// Text lines that the program uses by number outside the caption assignment.
inline constexpr int DeleteAllItems = 45;
inline constexpr int Add = 105;
inline constexpr int OnRequest = 116;
inline constexpr int ShippingDate = 117;
inline constexpr int Cancel = 119;
inline constexpr int PhasedOutProducts = 182;
inline constexpr int Remarks = 206;
inline constexpr int UpdateView = 226;
inline constexpr int WindowAlignment3D = 227;
} // namespace ProgramStringLine

// Read access to the ProgramStrings table. The block size is the line count divided by the
// number of languages (integer division); a line outside the table reads as an empty string.
class ProgramStrings {
public:
    static inline const QString TableName = QStringLiteral("ProgramStrings");

    ProgramStrings() = default;
    explicit ProgramStrings(CatalogueTable table);
    // The ProgramStrings table of a loaded catalogue; throws CatalogueError if it is missing.
    static ProgramStrings FromCatalogue(const Catalogue& catalogue);

    int BlockSize() const { return m_blockSize; }
    // Line `line` of the block of language `language`.
    const QString& Line(int language, int line) const;

    QString LanguageName(int language) const { return Line(language, ProgramStringLine::LanguageName); }
    // Line 0 of every block, in position order: the entries of the language lists.
    QStringList LanguageNames() const;
    // The product-string block b of a language (line 2), or 0 when that line is not a number.
    int ProductStringBlock(int language) const;

    const CatalogueTable& Table() const { return m_table; }

private:
    CatalogueTable m_table;
    // The lines as strings sharing the table's storage, so that Line can hand out references.
    QStringList m_lines;
    int m_blockSize = 0;
};

} // namespace pardex
