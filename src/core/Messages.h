#pragma once

namespace velmor {

// Texts that code below the windows shows to the user (messages, captions, reasons, status
// words) are written as Messages::tr("..."): that is the text itself, unchanged, marked so
// that the translation tools gather it for translators (context "velmor::Messages"). The
// desktop program shows it in the user's language; the command line prints it as it is.
struct Messages {
  static constexpr const char* tr(const char* text) { return text; }
};

}  // namespace velmor
