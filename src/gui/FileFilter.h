#pragma once
#include <initializer_list>
#include <string>

#include "imaging/CxImage.h"

namespace velmor {

// Turns a filter written as "Name (*.a)|*.a|Other (*.*)|*.*||" into the chooser's form
// "Name (*.a);;Other (*)": each name with its own pattern list, "*.*" meaning every file.
std::string ChooserFilter(const std::string& pairs);

// "All Files (*.*)|*.*|", "All pictures (...)|...|" with every extension of the picture format
// table, then "<word> pictures (*.<word>)|*.<word>|" for each offered format, its word the
// save type of the table, and the closing "|".
std::string PictureFilterPairs(std::initializer_list<ImageFormat> offered);

}  // namespace velmor
