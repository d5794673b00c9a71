#pragma once

#include "TextTemplate.h"

namespace reporttool {

// The numbers of the tables that the help and the manual state in their
// prose, by the names their templates give them: the ranges the readers
// take, the limits of lines, files and pallets, and each order setting's
// range ("range NAME", "lowest NAME", "highest NAME", "decimals NAME").
// Written as the help writes them, ASCII only.
TemplateValues TableFacts();

}  // namespace reporttool
