#pragma once

#include <QString>

namespace pardex {

// Makes the catalogue packed into the program readable under ":/catalogue/<table>".
// Safe to call more than once; returns false if the packed data cannot be registered.
bool RegisterEmbeddedCatalogue();

// The resource folder of the embedded tables (":/catalogue").
QString EmbeddedCatalogueRoot();

} // namespace pardex
