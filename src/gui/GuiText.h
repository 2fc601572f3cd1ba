#pragma once
#include <QString>
#include <string>

namespace velmor {

// Texts below the windows are UTF-8 std::string; QString lives only in the window code.
inline QString ToQt(const std::string& text) { return QString::fromStdString(text); }
inline std::string FromQt(const QString& text) { return text.toStdString(); }

}  // namespace velmor
