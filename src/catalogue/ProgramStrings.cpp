#include "catalogue/ProgramStrings.h"

#include "catalogue/Catalogue.h"

namespace pardex {

namespace {
const QString& EmptyString()
{
    // A function-local static, so the reference handed out for out-of-range lines stays valid
    // after the call.
    static const QString empty;
    return empty;
}
} // namespace

// m_lines and m_blockSize read m_table. This works because m_table is declared first and so
// already holds the moved table.
ProgramStrings::ProgramStrings(CatalogueTable table)
    : m_table(std::move(table))
    , m_lines(m_table.Lines())
    , m_blockSize(int(m_table.Count() / LanguageCount))
{
}

ProgramStrings ProgramStrings::FromCatalogue(const Catalogue& catalogue)
{
    return ProgramStrings(catalogue.Table(TableName));
}

const QString& ProgramStrings::Line(int language, int line) const
{
    // Line numbers past the block size would read the next language's block.
    if (!IsValidLanguagePosition(language) || line < 0 || line >= m_blockSize)
        return EmptyString();
    return m_lines[qsizetype(language) * m_blockSize + line];
}

QStringList ProgramStrings::LanguageNames() const
{
    QStringList names;
    names.reserve(LanguageCount);
    for (int k = 0; k < LanguageCount; ++k)
        names << LanguageName(k);
    return names;
}

int ProgramStrings::ProductStringBlock(int language) const
{
    bool ok = false;
    const int block = Line(language, ProgramStringLine::ProductStringBlock).toInt(&ok);
    // An empty or non-numeric line makes toInt fail, which yields 0.
    return ok ? block : 0;
}

} // namespace pardex
