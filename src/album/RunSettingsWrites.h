#pragma once
#include "album/AlbumSettings.h"
#include "album/WizardRecords.h"

namespace velmor {

// The run settings of each wizard, made from its records alone: the one road from a wizard's
// records to the album machinery, taken alike by the wizard's Finish, the command line and
// the wizard's live preview, so that the preview shows what Finish makes whatever another
// wizard, a settings file or an earlier opening left anywhere else.

// Every value of the Table Based wizard: its album kind, the table layout of step 2 (a table
// size text that is not acceptable counts as none), the album title of the library choice,
// the thumbnail size of step 3 for the preview, the target of step 5 and the navigation of
// step 6.
AlbumRunSettings TableRunSettings(const TableWizardRecords& records);

// The Tag Based wizard: its album kind, the template of step 2 and the thumbnail size of
// step 3; the tag language takes everything else from the template.
AlbumRunSettings TagRunSettings(const TagWizardRecords& records);

// The fixed look of every Simple album, with the template, album title, columns, rows and
// table border colour of the record.
AlbumRunSettings SimpleRunSettings(const SimpleSettings& simple);

}  // namespace velmor
