#pragma once
#include <cstdint>
#include <utility>
#include <vector>

// HEIC, AVIF and WebP files as phones, cameras and web sites write them, made with libheif and
// libwebp so that the readers can be tested on them.
namespace velmor::test {

// A picture as R, G, B, A bytes, top row first.
struct RgbaPicture {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;
  bool alpha = false;  // whether the file keeps the alpha bytes
};

// Smooth ramps: red grows to the right, green downwards, blue falls along the diagonal.
RgbaPicture RampPicture(int width, int height, bool alpha = false);

// What a HEIF file carries besides its picture; set one by one: HeifExtras().Avif().Turn(6).
struct HeifExtras {
  bool avif = false;         // AV1 instead of HEVC
  std::vector<uint8_t> icc;  // an ICC profile ("prof" colour box)
  int colourPrimaries = 0;   // an nclx colour box with these primaries (e.g. 12, Display P3)
  int turn = 1;              // the file's own turn and mirror, as EXIF counts them (irot/imir)
  int exifOrientation = 0;   // an EXIF block with this orientation tag
  int thumbnailSide = 0;     // a thumbnail fitting this square
  int quality = 95;
  bool fast = false;  // the encoder's fastest setting (for large pictures)

  HeifExtras Avif() const { return With(&HeifExtras::avif, true); }
  HeifExtras Icc(std::vector<uint8_t> profile) const { return With(&HeifExtras::icc, std::move(profile)); }
  HeifExtras Primaries(int primaries) const { return With(&HeifExtras::colourPrimaries, primaries); }
  HeifExtras Turn(int orientation) const { return With(&HeifExtras::turn, orientation); }
  HeifExtras Exif(int orientation) const { return With(&HeifExtras::exifOrientation, orientation); }
  HeifExtras Thumbnail(int side) const { return With(&HeifExtras::thumbnailSide, side); }
  HeifExtras Quality(int value) const { return With(&HeifExtras::quality, value); }
  HeifExtras Fast() const { return With(&HeifExtras::fast, true); }

 private:
  template <typename T, typename V>
  HeifExtras With(T HeifExtras::*field, V value) const {
    HeifExtras copy = *this;
    copy.*field = std::move(value);
    return copy;
  }
};
std::vector<uint8_t> WriteHeif(const RgbaPicture& picture, const HeifExtras& extras = HeifExtras());

// A still WebP (lossless, or lossy at quality 95), with an ICC profile chunk when given.
std::vector<uint8_t> WriteWebp(const RgbaPicture& picture, bool lossless, const std::vector<uint8_t>& icc = {});
// An animated WebP of the frames, each shown 100 ms.
std::vector<uint8_t> WriteAnimatedWebp(const std::vector<RgbaPicture>& frames);

}  // namespace velmor::test
