#pragma once
// Opens picture files and encoded pictures with exiv2 for the metadata readers and writers of
// this folder; not included anywhere else. exiv2 0.27 hands out std::auto_ptr, which C++20
// still has but warns about.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <exiv2/exiv2.hpp>
#pragma GCC diagnostic pop

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "imaging/PhotoFacts.h"

namespace velmor {

// The metadata of the picture file at `path` (JPEG, TIFF, PNG, WebP, HEIF/AVIF and the other
// types exiv2 knows), read; null when the file is no regular file, of a type exiv2 does not
// know, or so damaged that its metadata cannot be read. Never throws.
std::unique_ptr<Exiv2::Image> ReadMetadataOf(const std::string& path);
// The same for encoded bytes held in memory; `bytes` must outlive the result.
std::unique_ptr<Exiv2::Image> ReadMetadataOf(const std::vector<uint8_t>& bytes);

// The facts of a photo whose metadata is read (ReadPhotoFacts does the reading).
PhotoFacts PhotoFactsOf(const Exiv2::Image& image);

}  // namespace velmor
