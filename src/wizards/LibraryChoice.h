#pragma once
#include <string>

#include "album/WizardRecords.h"

namespace velmor {

class CPrzegladara;
class CTTempLibrary;

// Who opened the template library dialog to choose a template.
inline constexpr const char* kWizardKindTable = "table";  // the Table Based wizard's step 2
inline constexpr const char* kWizardKindEasy = "easy";    // the Simple wizard's page

// The library dialog's OK in choosing mode. With entry `index` of the library: the engine's
// template path and album title are set, the opener's template path, large-page template
// path and library template name are written (`wizardKind` "table" or "easy"), and the
// engine's browser view is pointed at the template page. False, with nothing changed, when
// `index` names no entry (no template was selected).
bool ChooseLibraryTemplate(const CTTempLibrary& library, int index, const std::string& wizardKind,
                           const std::string& albumTitle, TableWizardRecords& table, SimpleWizardRecords& simple,
                           CPrzegladara& engine);

// The choice that entry `index` of the library makes, with the album title typed in the dialog.
LibraryTemplateChoice LibraryChoiceOf(const CTTempLibrary& library, int index, const std::string& albumTitle);

}  // namespace velmor
