// The demo catalogue's content.
#include "TableWriter.h"

namespace catgen {

void GenerateCatalogue(TableWriter& writer)
{
    // The release stamp; the full table set follows with the catalogue generator.
    writer.write(QStringLiteral("RELEASE"), TableEncoding::Ansi, {QStringLiteral("202302")});
    WriteProgramStrings(writer);
}

}  // namespace catgen
