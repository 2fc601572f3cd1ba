#pragma once
#include <string>

namespace velmor {

// Turns a filter written as "Name (*.a)|*.a|Other (*.*)|*.*||" into the chooser's form
// "Name (*.a);;Other (*)": each name with its own pattern list, "*.*" meaning every file.
std::string ChooserFilter(const std::string& pairs);

}  // namespace velmor
