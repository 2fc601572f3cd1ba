#pragma once
#include <QString>
#include <string>

namespace velmor {

// A text made below the windows (a message, a caption, a failure report, the status line) in
// the user's language. Such texts are marked with Messages::tr and gathered under the context
// "velmor::Messages"; a text found there whole is translated whole. Otherwise each line is
// taken apart where the code put it together: a count before a known text ("3 item changed"),
// a colon after one, a known text followed by a value ("Files renamed : 3", also several in a
// row) and an item named before its reason ("a.jpg: the picture cannot be read"). What is not
// known (names, paths, system texts) stays as it is.
QString EngineText(const std::string& text);

}  // namespace velmor
