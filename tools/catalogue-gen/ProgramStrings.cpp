// The demo catalogue's program strings: 65 language blocks of 245 lines.
#include "ProgramStringsData.h"
#include "TableWriter.h"

#include <cstdio>
#include <cstdlib>

namespace catgen {

namespace {

// Prints the message to stderr and exits with status 1; because the table is only written after
// every block is built, a bad block stops the run before any output is written.
[[noreturn]] void Fail(const QString& message)
{
    std::fprintf(stderr, "pardex-catalogue-gen: ProgramStrings: %s\n", qPrintable(message));
    std::exit(1);
}

QStringList BlockLines(const LanguageBlock& block, int position)
{
    QStringList lines;
    lines.reserve(ProgramStringsBlockSize);
    // Twelve header lines come first: the name, a 40-character rule of '=', the product-string
    // block number, then nine more block fields in fixed order.
    lines << QString::fromUtf8(block.name) << QString(40, u'=') << QString::number(block.productStringBlock)
          << QString::fromUtf8(block.salesCode) << QString::fromUtf8(block.localePath)
          << QString::fromUtf8(block.serviceLocale) << QString::fromUtf8(block.shortLanguage)
          << QString::fromUtf8(block.secondShort) << QString::fromUtf8(block.countrySite)
          << QString::fromUtf8(block.hintSuffix) << QString::fromUtf8(block.lengthWord)
          << QString::fromUtf8(block.strokeWord);

    // Every text line must be present once and in order: a gap would shift all later captions.
    const ProgramStringTexts texts = block.texts();
    int expected = ProgramStringsFirstText;
    for (const ProgramStringText& t : texts) {
        if (t.line != expected)
            Fail(QStringLiteral("block %1: line %2 found where line %3 belongs")
                     .arg(position)
                     .arg(t.line)
                     .arg(expected));
        lines << QString::fromUtf8(t.text);
        ++expected;
    }
    // Catches a text list that stops early or runs past the end, which the gap check alone cannot
    // detect.
    if (lines.size() != ProgramStringsBlockSize)
        Fail(QStringLiteral("block %1 has %2 lines instead of %3")
                 .arg(position)
                 .arg(lines.size())
                 .arg(ProgramStringsBlockSize));
    return lines;
}

} // namespace

void WriteProgramStrings(TableWriter& writer)
{
    const auto blocks = LanguageBlocks();
    if (blocks.size() != 65)
        Fail(QStringLiteral("%1 language blocks instead of 65").arg(blocks.size()));
    QStringList lines;
    lines.reserve(65 * ProgramStringsBlockSize);
    // Blocks are joined in the order LanguageBlocks returns; k is passed only so that failures can
    // name the offending block.
    for (std::size_t k = 0; k < blocks.size(); ++k)
        lines << BlockLines(blocks[k], int(k));
    // The catalogue receives one flat list of lines, which the writer stores as UTF-8 with a
    // byte-order mark.
    writer.write(QStringLiteral("ProgramStrings"), TableEncoding::Utf8Bom, lines);
}

} // namespace catgen
