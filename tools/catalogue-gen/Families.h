#pragma once
// The product series of the demo catalogue and their type-code grammars.

#include "Model.h"

namespace catgen {

// Builds every family with all its candidates, in catalogue (tree and sort) order.
std::vector<Family> BuildFamilies();

// The tree groups (level 2) in order, each with its category (level 1).
struct GroupDef {
    const char* group;
    const char* category;
};
const std::vector<GroupDef>& TreeGroups();

} // namespace catgen
