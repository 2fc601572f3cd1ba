#pragma once
#include <string>

#include "cli/ArgumentParser.h"

namespace velmor {
class CTRenamer;
}

namespace velmor::cli {

// The options of a naming pattern, one set per slot (start, middle, end):
// --start TYPE, --start-from N, --start-by N, --start-digits N, --start-text TEXT.
void AddPatternOptions(ArgumentParser& parser);

// Writes the given pattern options over `pattern`; unknown types are recorded in the parser.
void ReadPatternOptions(ArgumentParser& parser, CTRenamer& pattern);

// The pattern as one line: each slot's type with its values, e.g.
// "orginal name + custom name \"_small_\" + counter (from 1 by 1, 2 digits)".
std::string PatternText(const CTRenamer& pattern);

}  // namespace velmor::cli
