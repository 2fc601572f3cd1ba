#pragma once
#include <cstdint>
#include <vector>

// JPEG data carrying a camera's orientation tag, for the tests of turning photos upright.
namespace velmor::test {

enum class ExifOrder { Intel, Motorola };

// An EXIF block ("Exif\0\0" first) holding only the orientation tag, written with libexif.
std::vector<uint8_t> ExifWithOrientation(int orientation, ExifOrder order = ExifOrder::Intel);

// `jpeg` with an APP1 segment holding `payload` right after its start marker.
std::vector<uint8_t> WithApp1(const std::vector<uint8_t>& jpeg, const std::vector<uint8_t>& payload);

}  // namespace velmor::test
