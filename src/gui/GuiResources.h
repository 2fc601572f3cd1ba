#pragma once
#include <QString>

namespace velmor {

// Registers the icons compiled into the window library; call once before the first window.
void InitGuiResources();

// The resource path of the compiled-in icon `name`.
inline QString IconResource(const char* name) { return QStringLiteral(":/icons/%1.svg").arg(QLatin1String(name)); }

}  // namespace velmor
