/*
 * Reads and writes TIFF through libtiff, with the file held in memory. Callbacks over a small
 * cursor structure stand in for file access, and a handle class opens the TIFF and closes it
 * again. Decoding reads the layout tags first, checks the claimed size against the file length,
 * then copies scanlines directly where the layout matches the picture and otherwise lets libtiff
 * convert to RGBA. Encoding writes LZW strips of palette, RGB or RGBA samples. The memory
 * structure has to outlive the handle, because libtiff keeps its address until the close.
 */
#include "imaging/codecs/TiffCodec.h"

#include <tiffio.h>

#include <algorithm>
#include <cstring>
#include <new>

#include "imaging/codecs/SizeBudget.h"

namespace velmor {

namespace {

// libtiff's largest single allocation; more than any strip or tile of an allowed picture.
constexpr tmsize_t kMaxLibraryAllocation = tmsize_t{512} << 20;

// A TIFF file in memory: read from `data`, or written into `out` when that is set.
struct MemoryFile {
  const uint8_t* data = nullptr;
  size_t size = 0;
  std::vector<uint8_t>* out = nullptr;
  // May lie past the end after a seek: reading there gives 0 bytes, and writing there extends the
  // output.
  uint64_t at = 0;

  // Asked for afresh on each use, since growing the output vector can move its bytes.
  const uint8_t* Bytes() const { return out != nullptr ? out->data() : data; }
  uint64_t Size() const { return out != nullptr ? out->size() : size; }
};

MemoryFile& FileOf(thandle_t handle) { return *static_cast<MemoryFile*>(handle); }

tmsize_t ReadMemory(thandle_t handle, void* buffer, tmsize_t count) {
  MemoryFile& file = FileOf(handle);
  // Stopping at or past the end also keeps the subtraction below from wrapping.
  if (count < 0 || file.at >= file.Size()) return 0;
  uint64_t available = std::min<uint64_t>(static_cast<uint64_t>(count), file.Size() - file.at);
  std::memcpy(buffer, file.Bytes() + file.at, available);
  file.at += available;
  return static_cast<tmsize_t>(available);
}

// Overwrites and extends as a file would, since libtiff goes back to fill in offsets. With 100
// bytes present, writing 20 at position 90 grows the output to 110.
tmsize_t WriteMemory(thandle_t handle, void* buffer, tmsize_t count) {
  MemoryFile& file = FileOf(handle);
  if (file.out == nullptr || count < 0) return -1;
  try {
    if (file.out->size() < file.at + count) file.out->resize(file.at + count);
  } catch (const std::bad_alloc&) {
    // The exception must not travel through libtiff's C code, so running out of memory is reported
    // as a failed write.
    return -1;
  }
  std::memcpy(file.out->data() + file.at, buffer, count);
  file.at += count;
  return count;
}

toff_t SeekMemory(thandle_t handle, toff_t offset, int whence) {
  MemoryFile& file = FileOf(handle);
  uint64_t base = whence == SEEK_CUR ? file.at : whence == SEEK_END ? file.Size() : 0;
  // A sum that would wrap is refused, and the position stays where it was.
  if (offset > UINT64_MAX - base) return static_cast<toff_t>(-1);
  file.at = base + offset;
  return file.at;
}

// Nothing to release: the bytes belong to the caller.
int CloseMemory(thandle_t) { return 0; }
toff_t SizeOfMemory(thandle_t handle) { return FileOf(handle).Size(); }

int MapMemory(thandle_t handle, void** base, toff_t* size) {
  MemoryFile& file = FileOf(handle);
  // Output is not mapped, because its vector can move while it grows; returning 0 tells libtiff
  // that there is no mapping.
  if (file.out != nullptr) return 0;
  *base = const_cast<uint8_t*>(file.data);  // opened read-only: libtiff does not write through it
  *size = file.size;
  return 1;
}

void UnmapMemory(thandle_t, void*, toff_t) {}

// Returning nonzero tells libtiff that the message is dealt with, so it does not go on to the
// global handlers, which may print it.
int Quietly(TIFF*, void*, const char*, const char*, va_list) { return 1; }

// An open TIFF over a memory file, closed when it goes away.
class TiffHandle {
 public:
  // Keeps the address of `file` for the callbacks, so declare the file before the handle: locals
  // are destroyed in reverse order, and the close still finds it alive.
  TiffHandle(MemoryFile& file, const char* mode) {
    TIFFOpenOptions* options = TIFFOpenOptionsAlloc();
    TIFFOpenOptionsSetMaxSingleMemAlloc(options, kMaxLibraryAllocation);
    TIFFOpenOptionsSetErrorHandlerExtR(options, Quietly, nullptr);
    TIFFOpenOptionsSetWarningHandlerExtR(options, Quietly, nullptr);
    tiff_ = TIFFClientOpenExt("memory", mode, &file, ReadMemory, WriteMemory, SeekMemory, CloseMemory, SizeOfMemory,
                              MapMemory, UnmapMemory, options);
    // libtiff has taken over the settings by now, so the options can go whether or not the open
    // succeeded.
    TIFFOpenOptionsFree(options);
  }
  ~TiffHandle() {
    // For a file being written, closing can still flush data through WriteMemory, so the output
    // vector must be alive here too.
    if (tiff_ != nullptr) TIFFClose(tiff_);
  }
  TiffHandle(const TiffHandle&) = delete;
  TiffHandle& operator=(const TiffHandle&) = delete;
  TIFF* get() const { return tiff_; }

 private:
  TIFF* tiff_ = nullptr;
};

// The defaults stand where a tag is absent and libtiff supplies no value. `extraKinds` points into
// libtiff's own memory and is good only while the TIFF is open.
struct Layout {
  uint32_t width = 0;
  uint32_t height = 0;
  uint16_t photometric = 0;
  uint16_t bitsPerSample = 1;
  uint16_t samplesPerPixel = 1;
  uint16_t planar = PLANARCONFIG_CONTIG;
  uint16_t orientation = ORIENTATION_TOPLEFT;
  uint16_t extraCount = 0;
  uint16_t* extraKinds = nullptr;
};

// A plain TIFFGetField leaves its target alone when the tag is missing, so a file without
// dimensions ends up with a width or height of 0.
Layout ReadLayout(TIFF* tiff) {
  Layout layout;
  TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &layout.width);
  TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &layout.height);
  TIFFGetField(tiff, TIFFTAG_PHOTOMETRIC, &layout.photometric);
  TIFFGetFieldDefaulted(tiff, TIFFTAG_BITSPERSAMPLE, &layout.bitsPerSample);
  TIFFGetFieldDefaulted(tiff, TIFFTAG_SAMPLESPERPIXEL, &layout.samplesPerPixel);
  TIFFGetFieldDefaulted(tiff, TIFFTAG_PLANARCONFIG, &layout.planar);
  TIFFGetFieldDefaulted(tiff, TIFFTAG_ORIENTATION, &layout.orientation);
  TIFFGetFieldDefaulted(tiff, TIFFTAG_EXTRASAMPLES, &layout.extraCount, &layout.extraKinds);
  return layout;
}

// Whether the file is long enough for the picture it claims, at the best packing of its
// compression (raw bytes of the samples per stored byte). Codings with no such measure here
// (fax, JBIG and the newer ones) need at least a bit for each row.
bool FileCanHoldPicture(TIFF* tiff, const Layout& layout, size_t fileBytes) {
  uint16_t compression = COMPRESSION_NONE;
  TIFFGetFieldDefaulted(tiff, TIFFTAG_COMPRESSION, &compression);
  const uint64_t bitsPerPixel = uint64_t{layout.samplesPerPixel} * layout.bitsPerSample;
  // Each row is rounded up to whole bytes: 10 pixels of 1 bit count as 2 bytes, not 1.25.
  const uint64_t rawBytes = (layout.width * bitsPerPixel + 7) / 8 * layout.height;
  switch (compression) {
    case COMPRESSION_NONE:
      return FileCanHold(fileBytes, rawBytes, 1, 1);
    case COMPRESSION_PACKBITS:
      // For example, 12800 raw bytes need at least 200 stored ones.
      return FileCanHold(fileBytes, rawBytes, 128, 2);  // a run of 128 in two bytes
    case COMPRESSION_LZW:
      return FileCanHold(fileBytes, rawBytes, 4096 * 2, 3);  // 12-bit codes of up to 4096 bytes
    case COMPRESSION_DEFLATE:
    case COMPRESSION_ADOBE_DEFLATE:
      return FileCanHold(fileBytes, rawBytes, 1032, 1);
    case COMPRESSION_JPEG:
    case COMPRESSION_OJPEG:
      return FileCanHold(fileBytes, rawBytes, 1024, 1);  // a few bits for each block of 8 x 8
    default:
      // One bit for each row: a height of 800 asks for at least 100 bytes.
      return FileCanHold(fileBytes, layout.height, 8, 1);
  }
}

// Extra samples of an unspecified kind do not count as alpha, so such pictures are created without
// an alpha channel.
bool HasAlphaSample(const Layout& layout) {
  for (uint16_t i = 0; i < layout.extraCount; ++i) {
    if (layout.extraKinds[i] == EXTRASAMPLE_ASSOCALPHA || layout.extraKinds[i] == EXTRASAMPLE_UNASSALPHA) return true;
  }
  return false;
}

// Plain 8-bit strips, in a layout that maps onto the picture exactly.
bool IsExactLayout(TIFF* tiff, const Layout& layout) {
  if (TIFFIsTiled(tiff) || layout.planar != PLANARCONFIG_CONTIG || layout.bitsPerSample != 8) return false;
  if (layout.photometric == PHOTOMETRIC_PALETTE) return layout.samplesPerPixel == 1;
  if (layout.photometric != PHOTOMETRIC_RGB) return false;
  // Premultiplied alpha is left out on purpose: its colours must be divided by alpha first, which
  // the RGBA reader does.
  return layout.samplesPerPixel == 3 ||
         (layout.samplesPerPixel == 4 && layout.extraCount == 1 && layout.extraKinds[0] == EXTRASAMPLE_UNASSALPHA);
}

// Copies scanlines without converting samples. It relies on IsExactLayout having passed: 8-bit
// interleaved strips with 1, 3 or 4 samples for each pixel.
bool ReadExact(TIFF* tiff, const Layout& layout, CxImage& image) {
  if (layout.photometric == PHOTOMETRIC_PALETTE) {
    uint16_t *red = nullptr, *green = nullptr, *blue = nullptr;
    if (!TIFFGetField(tiff, TIFFTAG_COLORMAP, &red, &green, &blue)) return false;
    // Samples of 8 bits mean that the file's colour map has 256 entries per channel, so the loop
    // stays inside libtiff's arrays.
    std::vector<PixelColor> palette(256);
    for (size_t i = 0; i < palette.size(); ++i) {
      // Map levels have 16 bits and the high byte is kept, so 65535 becomes 255. This undoes the
      // factor 257 in WriteFields.
      palette[i] = {static_cast<uint8_t>(red[i] >> 8), static_cast<uint8_t>(green[i] >> 8),
                    static_cast<uint8_t>(blue[i] >> 8), 255};
    }
    if (!image.CreatePalette(layout.width, layout.height, palette)) return false;
  } else if (!image.Create(layout.width, layout.height, layout.samplesPerPixel == 4)) {
    return false;
  }
  const size_t width = layout.width;
  const size_t samples = layout.samplesPerPixel;
  // libtiff fills TIFFScanlineSize bytes and the loops below read width * samples, so the buffer
  // must hold the larger of the two.
  std::vector<uint8_t> line(std::max<size_t>(TIFFScanlineSize(tiff), width * samples));
  for (uint32_t y = 0; y < layout.height; ++y) {
    if (TIFFReadScanline(tiff, line.data(), y, 0) < 0) return false;
    if (samples == 1) {
      std::copy_n(line.data(), width, image.Bits() + y * width);
      continue;
    }
    for (size_t x = 0; x < width; ++x) {
      std::copy_n(&line[x * samples], 3, image.Bits() + (y * width + x) * 3);
      if (samples == 4) image.AlphaBits()[y * width + x] = line[x * 4 + 3];
    }
  }
  return true;
}

// Divides alpha back out, rounding to nearest: value 64 at alpha 128 gives (16320 + 64) / 128 =
// 128. A colour larger than its alpha is capped at 255, and alpha 0 gives black, as the colour
// cannot be recovered.
uint8_t Unpremultiply(uint32_t value, uint32_t alpha) {
  if (alpha == 0) return 0;
  return static_cast<uint8_t>(std::min<uint32_t>(255, (value * 255 + alpha / 2) / alpha));
}

// Takes the layouts that ReadExact does not, such as tiles, separate planes and other sample
// sizes, as far as libtiff can turn them into 8-bit RGBA.
bool ReadThroughRgba(TIFF* tiff, const Layout& layout, CxImage& image) {
  char message[1024];
  if (!TIFFRGBAImageOK(tiff, message)) return false;
  const bool withAlpha = HasAlphaSample(layout);
  if (!image.Create(layout.width, layout.height, withAlpha)) return false;
  const size_t count = static_cast<size_t>(layout.width) * layout.height;
  std::vector<uint32_t> raster(count);
  // Rows in the order the file stores them, as the exact reader gives them: the orientation
  // tag is applied to every decoded picture alike (ImageOrientation).
  if (!TIFFReadRGBAImageOriented(tiff, layout.width, layout.height, raster.data(), layout.orientation, 1)) {
    return false;
  }
  uint8_t* colors = image.Bits();
  for (size_t i = 0; i < count; ++i) {
    uint32_t pixel = raster[i];
    uint32_t alpha = TIFFGetA(pixel);
    // libtiff returns colours multiplied by alpha, while the picture holds them unmultiplied, as
    // ReadExact copies them.
    if (withAlpha) {
      image.AlphaBits()[i] = static_cast<uint8_t>(alpha);
      colors[i * 3] = Unpremultiply(TIFFGetR(pixel), alpha);
      colors[i * 3 + 1] = Unpremultiply(TIFFGetG(pixel), alpha);
      colors[i * 3 + 2] = Unpremultiply(TIFFGetB(pixel), alpha);
    } else {
      colors[i * 3] = static_cast<uint8_t>(TIFFGetR(pixel));
      colors[i * 3 + 1] = static_cast<uint8_t>(TIFFGetG(pixel));
      colors[i * 3 + 2] = static_cast<uint8_t>(TIFFGetB(pixel));
    }
  }
  return true;
}

// The order of the tags matters. The default strip size is worked out from the width and sample
// fields, so it comes after them, and the predictor tag is known to libtiff only once LZW has been
// chosen. The chain stops at the first field that fails.
bool WriteFields(TIFF* tiff, const CxImage& image, bool palette, uint16_t samples) {
  bool ok = TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, static_cast<uint32_t>(image.GetWidth())) &&
            TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, static_cast<uint32_t>(image.GetHeight())) &&
            TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, 8) && TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, samples) &&
            TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG) &&
            TIFFSetField(tiff, TIFFTAG_ORIENTATION, ORIENTATION_TOPLEFT) &&
            TIFFSetField(tiff, TIFFTAG_COMPRESSION, COMPRESSION_LZW) &&
            TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, palette ? PHOTOMETRIC_PALETTE : PHOTOMETRIC_RGB) &&
            TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, TIFFDefaultStripSize(tiff, 0));
  if (ok && palette) {
    std::vector<uint16_t> red(256, 0), green(256, 0), blue(256, 0);
    for (size_t i = 0; i < image.Palette().size(); ++i) {
      // Multiplying by 257 repeats the byte in both halves of the 16-bit level: 128 becomes 0x8080
      // and 255 becomes 65535.
      red[i] = image.Palette()[i].red * 257;
      green[i] = image.Palette()[i].green * 257;
      blue[i] = image.Palette()[i].blue * 257;
    }
    ok = TIFFSetField(tiff, TIFFTAG_COLORMAP, red.data(), green.data(), blue.data());
  } else if (ok) {
    // Stores differences between neighbouring pixels, which LZW usually packs better for colour.
    // Palette indexes are written without it.
    ok = TIFFSetField(tiff, TIFFTAG_PREDICTOR, PREDICTOR_HORIZONTAL);
    if (ok && samples == 4) {
      // Marks the fourth sample as unmultiplied alpha, the kind that IsExactLayout accepts, so
      // files written here are read back without conversion.
      uint16_t kind = EXTRASAMPLE_UNASSALPHA;
      ok = TIFFSetField(tiff, TIFFTAG_EXTRASAMPLES, 1, &kind);
    }
  }
  return ok;
}

// Whether the first directory gives an allowed size that the file can hold.
bool LayoutAccepted(TIFF* tiff, const Layout& layout, size_t fileBytes) {
  // The size limit is tested first, so FileCanHoldPicture multiplies only dimensions that passed
  // it.
  return CxImage::SizeAllowed(layout.width, layout.height) && FileCanHoldPicture(tiff, layout, fileBytes);
}

}  // namespace

// Applies the same test as DecodeTiff but stops after the first directory, so damage in the pixel
// data goes unnoticed here.
bool TiffHeaderAccepted(const uint8_t* data, size_t size) {
  MemoryFile file;
  file.data = data;
  file.size = size;
  TiffHandle handle(file, "r");
  return handle.get() != nullptr && LayoutAccepted(handle.get(), ReadLayout(handle.get()), size);
}

// Decodes straight into the caller's image rather than into a local one. Any failure, even one in
// opening the file, therefore destroys what the image held before.
bool DecodeTiff(const uint8_t* data, size_t size, CxImage& image) {
  MemoryFile file;
  file.data = data;
  file.size = size;
  TiffHandle handle(file, "r");
  TIFF* tiff = handle.get();
  bool ok = false;
  if (tiff != nullptr) {
    Layout layout = ReadLayout(tiff);
    if (LayoutAccepted(tiff, layout, size)) {
      ok = IsExactLayout(tiff, layout) ? ReadExact(tiff, layout, image) : ReadThroughRgba(tiff, layout, image);
    }
    uint32_t profileSize = 0;
    void* profile = nullptr;
    // The profile bytes belong to libtiff and go away with the handle, so they must be handed over
    // before this function returns.
    if (ok && TIFFGetField(tiff, TIFFTAG_ICCPROFILE, &profileSize, &profile)) {
      image.SetColourProfile(static_cast<const uint8_t*>(profile), profileSize);
    }
  }
  if (!ok) image.Destroy();
  return ok;
}

// Returns the top-left value both for a file without the tag and for one that cannot be opened, so
// the result does not tell whether the data is a TIFF.
int TiffOrientation(const uint8_t* data, size_t size) {
  MemoryFile file;
  file.data = data;
  file.size = size;
  TiffHandle handle(file, "r");
  uint16_t orientation = ORIENTATION_TOPLEFT;
  if (handle.get() != nullptr) TIFFGetFieldDefaulted(handle.get(), TIFFTAG_ORIENTATION, &orientation);
  return orientation;
}

// Builds the file in `out`, which is cleared first and may hold a partial file after a failure.
bool EncodeTiff(const CxImage& image, std::vector<uint8_t>& out) {
  if (!image.IsValid()) return false;
  out.clear();
  MemoryFile file;
  file.out = &out;
  TiffHandle handle(file, "w");
  TIFF* tiff = handle.get();
  if (tiff == nullptr) return false;
  // Palette entries are written without alpha, so a palette picture that has an alpha channel goes
  // out as four-sample colour.
  const bool palette = image.IsPalette() && !image.AlphaIsValid();
  const uint16_t samples = palette ? 1 : image.AlphaIsValid() ? 4 : 3;
  if (!WriteFields(tiff, image, palette, samples)) return false;
  const size_t width = image.GetWidth();
  // Only the four-sample case needs colour and alpha woven together; otherwise the picture's own
  // bytes already have 1 or 3 samples for each pixel.
  std::vector<uint8_t> rgba = samples == 4 ? image.ToRgba() : std::vector<uint8_t>{};
  const uint8_t* source = samples == 4 ? rgba.data() : image.Bits();
  // libtiff may change the row it is given (the predictor works in place), so pass a copy.
  std::vector<uint8_t> line(width * samples);
  for (int y = 0; y < image.GetHeight(); ++y) {
    std::copy_n(source + y * width * samples, line.size(), line.begin());
    if (TIFFWriteScanline(tiff, line.data(), y, 0) < 0) return false;
  }
  // Flushing here writes the last strip and the directory while an error can still be returned;
  // the close in the destructor has no way to report one.
  return TIFFFlush(tiff) == 1;
}

}  // namespace velmor
