// The demo catalogue's program strings: 65 language blocks of 245 lines.
#include "TableWriter.h"

namespace catgen {

void WriteProgramStrings(TableWriter& writer)
{
    Q_UNUSED(writer);
}

}  // namespace catgen
