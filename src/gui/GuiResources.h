#pragma once

namespace velmor {

// Registers the icons compiled into the window library; call once before the first window.
void InitGuiResources();

}  // namespace velmor
