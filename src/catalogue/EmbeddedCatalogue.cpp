/*
 * Registers the linked-in resource data once, caching the outcome, and names the folder where its
 * tables appear.
 */
#include "catalogue/EmbeddedCatalogue.h"

#include <QResource>

extern "C" const unsigned char pardex_catalogue_rcc_begin[];

namespace pardex {

bool RegisterEmbeddedCatalogue()
{
    static const bool registered = QResource::registerResource(pardex_catalogue_rcc_begin);
    return registered;
}

QString EmbeddedCatalogueRoot()
{
    return QStringLiteral(":/catalogue");
}

} // namespace pardex
