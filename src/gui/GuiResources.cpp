#include "gui/GuiResources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside any namespace.
static void InitIconResources() { Q_INIT_RESOURCE(icons); }

namespace velmor {

void InitGuiResources() { ::InitIconResources(); }

}  // namespace velmor
