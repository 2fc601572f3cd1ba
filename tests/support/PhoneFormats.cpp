/*
 * Encodes RGBA pictures held in memory into HEIC, AVIF and WebP bytes. RampPicture supplies a
 * predictable picture, and the Write functions pass it to libheif or libwebp and return the
 * finished file as a vector. Both are C libraries, so their objects are released by hand and their
 * failures are turned into std::runtime_error.
 */
#include "PhoneFormats.h"

#include <libheif/heif.h>
#include <webp/encode.h>
#include <webp/mux.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "ExifJpeg.h"

namespace velmor::test {

namespace {

void Check(const heif_error& error) {
  if (error.code != heif_error_Ok) throw std::runtime_error(std::string("libheif: ") + error.message);
}

// libheif calls this with finished output, and `out` is the vector given to heif_context_write.
// Bytes are appended, so the vector has to start empty.
heif_error AppendBytes(heif_context*, const void* data, size_t size, void* out) {
  auto* bytes = static_cast<std::vector<uint8_t>*>(out);
  bytes->insert(bytes->end(), static_cast<const uint8_t*>(data), static_cast<const uint8_t*>(data) + size);
  return heif_error{heif_error_Ok, heif_suberror_Unspecified, "ok"};
}

// The caller owns the returned image and has to release it.
heif_image* HeifImageOf(const RgbaPicture& picture) {
  heif_image* image = nullptr;
  Check(heif_image_create(picture.width, picture.height, heif_colorspace_RGB,
                          picture.alpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB, &image));
  Check(heif_image_add_plane(image, heif_channel_interleaved, picture.width, picture.height, 8));
  int stride = 0;
  uint8_t* plane = heif_image_get_plane(image, heif_channel_interleaved, &stride);
  const int channels = picture.alpha ? 4 : 3;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      // Rows in the plane are `stride` bytes apart, which may be more than width * channels, so
      // each pixel is placed by stride. The source always has 4 bytes a pixel; copying 3 of them
      // drops the alpha.
      std::memcpy(plane + y * stride + x * channels, &picture.rgba[(size_t(y) * picture.width + x) * 4], channels);
    }
  }
  return image;
}

}  // namespace

// std::max keeps a picture one pixel wide or high from dividing by zero. For 40 x 20, the last
// pixel (39, 19) has red and green 255, blue 200 - 58 * 160 / 60 = 46 and, with alpha, 255 - 39 *
// 128 / 40 = 131. Alpha stays above 126, so no pixel becomes fully transparent.
RgbaPicture RampPicture(int width, int height, bool alpha) {
  RgbaPicture picture{width, height, std::vector<uint8_t>(size_t(width) * height * 4), alpha};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      uint8_t* pixel = &picture.rgba[(size_t(y) * width + x) * 4];
      pixel[0] = uint8_t(x * 255 / std::max(1, width - 1));
      pixel[1] = uint8_t(y * 255 / std::max(1, height - 1));
      pixel[2] = uint8_t(200 - (x + y) * 160 / (width + height));
      pixel[3] = alpha ? uint8_t(255 - x * 128 / width) : 255;
    }
  }
  return picture;
}

std::vector<uint8_t> WriteHeif(const RgbaPicture& picture, const HeifExtras& extras) {
  heif_context* context = heif_context_alloc();
  heif_encoder* encoder = nullptr;
  heif_image* image = HeifImageOf(picture);
  heif_encoding_options* options = heif_encoding_options_alloc();
  std::vector<uint8_t> bytes;
  try {
    Check(heif_context_get_encoder_for_format(context, extras.avif ? heif_compression_AV1 : heif_compression_HEVC,
                                              &encoder));
    Check(heif_encoder_set_lossy_quality(encoder, extras.quality));
    if (extras.fast) {
      // These parameter names belong to particular encoders; one that does not know the name makes
      // Check throw instead of quietly encoding slowly.
      Check(extras.avif ? heif_encoder_set_parameter_integer(encoder, "speed", 9)
                        : heif_encoder_set_parameter_string(encoder, "preset", "ultrafast"));
    }
    if (!extras.icc.empty()) {
      Check(heif_image_set_raw_color_profile(image, "prof", extras.icc.data(), extras.icc.size()));
    }
    heif_color_profile_nclx* nclx = nullptr;
    if (extras.colourPrimaries != 0) {
      nclx = heif_nclx_color_profile_alloc();
      Check(heif_nclx_color_profile_set_color_primaries(nclx, uint16_t(extras.colourPrimaries)));
      Check(heif_nclx_color_profile_set_transfer_characteristics(nclx, 13));
      Check(heif_nclx_color_profile_set_matrix_coefficients(nclx, 6));
      nclx->full_range_flag = 1;
      Check(heif_image_set_nclx_color_profile(image, nclx));
    }
    // libheif numbers its orientations from 1 to 8 as EXIF does, so the cast needs no table, and
    // the default 1 means no turn.
    options->image_orientation = static_cast<heif_orientation>(extras.turn);
    // libheif leaves the colour description out unless asked, for an old macOS reader.
    options->macOS_compatibility_workaround_no_nclx_profile = 0;
    heif_image_handle* handle = nullptr;
    // The result is kept and checked only after nclx is freed, as Check throws on failure and
    // would skip that.
    const heif_error encoded = heif_context_encode_image(context, image, encoder, options, &handle);
    if (nclx) heif_nclx_color_profile_free(nclx);
    Check(encoded);
    if (extras.exifOrientation != 0) {
      const std::vector<uint8_t> exif = ExifWithOrientation(extras.exifOrientation);
      // libheif takes the TIFF part, without the "Exif\0\0" of the JPEG segment.
      Check(heif_context_add_exif_metadata(context, handle, exif.data() + 6, int(exif.size() - 6)));
    }
    if (extras.thumbnailSide > 0) {
      // The thumbnail is attached to the main picture through its handle, so this has to follow
      // the encoding and come before the handle is released.
      Check(heif_context_encode_thumbnail(context, image, handle, encoder, options, extras.thumbnailSide, nullptr));
    }
    heif_image_handle_release(handle);
    heif_writer writer{1, AppendBytes};
    Check(heif_context_write(context, &writer, &bytes));
  } catch (...) {
    // The catch block repeats the releases below because C objects are not cleaned up by an
    // exception. The encoder may still be null here if none was found for the format.
    heif_encoding_options_free(options);
    heif_image_release(image);
    if (encoder) heif_encoder_release(encoder);
    heif_context_free(context);
    throw;
  }
  heif_encoding_options_free(options);
  heif_image_release(image);
  heif_encoder_release(encoder);
  heif_context_free(context);
  return bytes;
}

std::vector<uint8_t> WriteWebp(const RgbaPicture& picture, bool lossless, const std::vector<uint8_t>& icc) {
  uint8_t* encoded = nullptr;
  std::vector<uint8_t> rgb;
  size_t size;
  if (picture.alpha) {
    size = lossless
               ? WebPEncodeLosslessRGBA(picture.rgba.data(), picture.width, picture.height, picture.width * 4, &encoded)
               : WebPEncodeRGBA(picture.rgba.data(), picture.width, picture.height, picture.width * 4, 95, &encoded);
  } else {
    // Takes bytes i to i + 2 of each pixel and leaves out the alpha, since the RGB encoders expect
    // 3 bytes a pixel.
    for (size_t i = 0; i < picture.rgba.size(); i += 4) rgb.insert(rgb.end(), &picture.rgba[i], &picture.rgba[i + 3]);
    size = lossless ? WebPEncodeLosslessRGB(rgb.data(), picture.width, picture.height, picture.width * 3, &encoded)
                    : WebPEncodeRGB(rgb.data(), picture.width, picture.height, picture.width * 3, 95, &encoded);
  }
  // libwebp's simple encoders report failure by a size of 0.
  if (size == 0) throw std::runtime_error("libwebp cannot encode");
  std::vector<uint8_t> bytes(encoded, encoded + size);
  WebPFree(encoded);
  if (icc.empty()) return bytes;
  WebPMux* mux = WebPMuxNew();
  const WebPData image{bytes.data(), bytes.size()};
  const WebPData profile{icc.data(), icc.size()};
  WebPData assembled{nullptr, 0};
  // The && chain stops at the first step that fails. The argument 1 makes the mux copy the data it
  // is given, and the mux is deleted on either outcome before the result is looked at.
  const bool made = WebPMuxSetImage(mux, &image, 1) == WEBP_MUX_OK &&
                    WebPMuxSetChunk(mux, "ICCP", &profile, 1) == WEBP_MUX_OK &&
                    WebPMuxAssemble(mux, &assembled) == WEBP_MUX_OK;
  WebPMuxDelete(mux);
  if (!made) throw std::runtime_error("libwebp cannot add the profile");
  // The assembled file has its own memory, so it outlives the mux and `bytes` can be replaced by
  // it.
  bytes.assign(assembled.bytes, assembled.bytes + assembled.size);
  WebPDataClear(&assembled);
  return bytes;
}

// The canvas takes its size from the first frame, so `frames` must not be empty and the others
// should match that size.
std::vector<uint8_t> WriteAnimatedWebp(const std::vector<RgbaPicture>& frames) {
  WebPAnimEncoderOptions options;
  WebPAnimEncoderOptionsInit(&options);
  WebPAnimEncoder* encoder = WebPAnimEncoderNew(frames.front().width, frames.front().height, &options);
  WebPConfig config;
  WebPConfigInit(&config);
  config.lossless = 1;
  int timestamp = 0;
  for (const RgbaPicture& frame : frames) {
    WebPPicture picture;
    WebPPictureInit(&picture);
    // Has to be set before the import, which fills either the ARGB or the YUV buffer according to
    // it; ARGB keeps the pixels exact for lossless encoding.
    picture.use_argb = 1;
    picture.width = frame.width;
    picture.height = frame.height;
    WebPPictureImportRGBA(&picture, frame.rgba.data(), frame.width * 4);
    WebPAnimEncoderAdd(encoder, &picture, timestamp, &config);
    WebPPictureFree(&picture);
    timestamp += 100;
  }
  // Timestamps are start times, so a frame lasts until the next one begins. This call without a
  // picture gives the end of the last frame: three frames start at 0, 100 and 200 ms and the
  // animation ends at 300.
  WebPAnimEncoderAdd(encoder, nullptr, timestamp, nullptr);
  WebPData assembled{nullptr, 0};
  const bool made = WebPAnimEncoderAssemble(encoder, &assembled) != 0;
  WebPAnimEncoderDelete(encoder);
  if (!made) throw std::runtime_error("libwebp cannot encode the animation");
  std::vector<uint8_t> bytes(assembled.bytes, assembled.bytes + assembled.size);
  WebPDataClear(&assembled);
  return bytes;
}

}  // namespace velmor::test
