#pragma once
// A small catalogue for tests of the main window: the fixture catalogue of tests/support with a
// ProgramStrings table of all 65 languages, whose captions name their language and line
// ("L4:43" is line 43 of language 4), so that a language switch is visible in every caption.

#include "support/CatalogueFixture.h"

#include <QDir>
#include <QFile>
#include <QStringList>

namespace pardex::test {

inline constexpr int AppFixtureBlockSize = 245;

inline QStringList AppFixtureProgramStrings()
{
    QStringList lines;
    for (int k = 0; k < 65; ++k) {
        for (int i = 0; i < AppFixtureBlockSize; ++i) {
            switch (i) {
            case 0:
                lines << QStringLiteral("Language %1").arg(k);
                break;
            case 1:
                lines << QStringLiteral("========");
                break;
            case 2:
                lines << ((k >= 4 && k <= 6) ? QStringLiteral("3") : QStringLiteral("4"));
                break;
            case 3:
                lines << QStringLiteral("ENGB");
                break;
            case 4:
                lines << QStringLiteral("en-gb_gb");
                break;
            case 5:
                lines << QStringLiteral("en_gb");
                break;
            case 6:
                lines << QStringLiteral("engb");
                break;
            case 11:
                lines << QStringLiteral("Stroke%1").arg(k);
                break;
            default:
                lines << QStringLiteral("L%1:%2").arg(k).arg(i);
                break;
            }
        }
    }
    return lines;
}

// Writes the catalogue into folder; false when a file cannot be written.
inline bool WriteAppFixtureCatalogue(const QString& folder)
{
    if (!WriteFixtureCatalogue(folder, {QStringLiteral("ProgramStrings")}))
        return false;
    QFile file(QDir(folder).filePath(QStringLiteral("ProgramStrings.txt")));
    const QByteArray bytes = EncodeFixtureTable(FixtureEncoding::Utf8Bom, AppFixtureProgramStrings());
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace pardex::test
