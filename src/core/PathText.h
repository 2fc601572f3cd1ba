#pragma once
#include <string>

namespace velmor {

// Text helpers on "/" paths. They look at the text only, never at the file system.

// The text before the last "." of `name`; empty when there is no "." or `name` is empty.
std::string StripExtension(const std::string& name);
// The text after the last "." of `name`; empty when there is none.
std::string ExtensionOf(const std::string& name);
// The text before the last "/"; empty when there is none.
std::string FolderOf(const std::string& path);
// The file name (after the last "/", or the whole text) without its extension.
std::string TitleOf(const std::string& path);
// The text after the last "/", or the whole text when there is none.
std::string FileNameOf(const std::string& path);
// ASCII lower case, as extensions are compared.
std::string LowerCase(std::string text);

// Splits at the last "/": `folder` gets the text up to and including it, `name` the text
// after it. A path that is empty or holds no "/" leaves both as they were.
void SplitPath(const std::string& path, std::string& folder, std::string& name);

// True when `name` is one path component naming an entry of a folder: no "/" or NUL, and
// neither empty, "." nor "..". Names made from patterns must pass before they are written.
bool IsSingleFileName(const std::string& name);

// `folder` joined to `name` with exactly one "/" between them.
std::string JoinPath(const std::string& folder, const std::string& name);

}  // namespace velmor
