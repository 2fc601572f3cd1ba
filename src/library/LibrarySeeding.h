#pragma once
#include <string>

namespace velmor {

class CTTempLibrary;

// On a first start the library has no index yet (or an empty one): every template folder in
// `bundledFolder` (normally ProgramFolder() + "templates/") that passes the add dialog's
// checks is installed under its folder name, with its own preview picture when it carries
// one, and the index is written. A name whose folder already exists in the library is passed
// over. Nothing happens when the index holds data, and no index is written when no template
// was installed. False, with `error`, when the index
// cannot be written.
bool SeedLibraryIfEmpty(const std::string& dataFolder, const std::string& bundledFolder, std::string& error);

// The library as every front end opens it: seeded on first use, then its index loaded.
// False, with `error`, when the index cannot be written or read.
bool OpenTemplateLibrary(CTTempLibrary& library, const std::string& bundledFolder, std::string& error);

}  // namespace velmor
