#pragma once
// The technical vocabulary of the demo catalogue in its 27 languages, and the composition of
// descriptions and tree-node names from it.

#include "Model.h"

#include <string>

namespace catgen {

// The text of a term in a language. An unknown key is a fault of the generator: it stops with a
// message naming the key.
const QString& Term(const std::string& key, int lang);

// Every key of the vocabulary (for checks of the vocabulary itself).
std::vector<std::string> TermKeys();

// A description in a language: the noun, then every qualifier, joined by the language's list
// separator ("Standard cylinder, with adjustable cushioning, corrosion-resistant").
QString Compose(const Recipe& recipe, int lang);

// The name of a tree node below family level ("Size 16", "Ø 32 mm", "Corrosion-resistant").
QString LabelText(const NodeLabel& label, int lang);

// The text with its first letter in upper case (scripts without case are unchanged).
QString Capitalised(const QString& text);

} // namespace catgen
