// Speed of the per-picture pipeline of thumbnail and album runs on a large photo (decode,
// reduce to a thumbnail, encode), and the picture quality of GIF output: palette chosen per
// picture (as GIF saving does) against a fixed colour cube.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <vector>

#include "imaging/CxImage.h"

namespace velmor {
namespace {

// Smooth light and colour gradients, a few soft shapes with sharp edges, and sensor-like noise.
CxImage MakePhoto(int width, int height) {
  CxImage image;
  image.Create(width, height);
  // The fixed seed gives the same noise on each run with the same standard library, so timings and
  // PSNR figures can be compared between runs.
  std::mt19937 random(2024);
  std::normal_distribution<float> noise(0.0f, 3.0f);
  uint8_t* bits = image.Bits();
  for (int y = 0; y < height; ++y) {
    const float v = static_cast<float>(y) / height;
    for (int x = 0; x < width; ++x) {
      const float u = static_cast<float>(x) / width;
      const float sky = 1.0f - v;
      const float dx = u - 0.65f, dy = v - 0.35f;
      // Falls from 1 at the centre to about 0.37 at a distance of 0.236 (1 / sqrt(18)). Distances
      // are fractions of width and height, so the spot is wider than high in a 4:3 picture.
      const float sun = std::exp(-(dx * dx + dy * dy) * 18.0f);
      // A hard test without blending gives the sharp edge; it waves between 0.5 and 0.7 of the
      // height.
      const bool hill = v > 0.6f + 0.1f * std::sin(u * 9.0f);
      float red = hill ? 60 + 70 * u : 90 + 120 * sky + 140 * sun;
      float green = hill ? 110 + 60 * (1 - v) + 20 * std::sin(u * 80) : 140 + 80 * sky + 100 * sun;
      float blue = hill ? 40 + 30 * v : 200 + 50 * sky - 60 * sun;
      const float values[3] = {red, green, blue};
      for (int c = 0; c < 3; ++c) {
        // The clamp must come before the cast, since converting a float outside the byte's range
        // is undefined. At the centre of the sun red is 90 + 78 + 140 = 308 before noise and is
        // stored as 255.
        bits[(static_cast<size_t>(y) * width + x) * 3 + c] =
            static_cast<uint8_t>(std::clamp(values[c] + noise(random), 0.0f, 255.0f));
      }
    }
  }
  return image;
}

// Made on first use and then shared. It is const, so a benchmark that changes the picture or its
// JPEG quality works on a copy. Its 4000 x 3000 pixels are the 12.0 megapixels of the counters
// below.
const CxImage& Photo() {
  static const CxImage photo = MakePhoto(4000, 3000);
  return photo;
}

// Encoded once, on a copy because the quality is set on the image itself. Benchmarks fetch it
// before their loops, so the encoding stays out of their times.
const std::vector<uint8_t>& PhotoJpeg() {
  static const std::vector<uint8_t> bytes = [] {
    CxImage photo = Photo();
    photo.SetJpegQuality(92);
    std::vector<uint8_t> out;
    photo.Encode(out, kFormatJpeg);
    return out;
  }();
  return bytes;
}

void DecodeJpeg(benchmark::State& state) {
  const std::vector<uint8_t>& bytes = PhotoJpeg();
  for (auto _ : state) {
    CxImage image;
    benchmark::DoNotOptimize(image.Decode(bytes.data(), bytes.size(), kFormatJpeg));
  }
  // kIsRate divides the total by the measured time: 10 passes in 2 s give 12 x 10 / 2 = 60
  // megapixels/s.
  state.counters["megapixels/s"] = benchmark::Counter(12.0 * state.iterations(), benchmark::Counter::kIsRate);
  state.counters["file MB"] = static_cast<double>(bytes.size()) / 1e6;
}
BENCHMARK(DecodeJpeg)->Unit(benchmark::kMillisecond);

void ResampleToThumbnail(benchmark::State& state) {
  CxImage decoded;
  decoded.Decode(PhotoJpeg().data(), PhotoJpeg().size(), kFormatJpeg);
  for (auto _ : state) {
    // Resample changes the image in place, so each pass needs a full-size copy again; the clock
    // stops while that copy is made.
    state.PauseTiming();
    CxImage image = decoded;
    state.ResumeTiming();
    benchmark::DoNotOptimize(image.Resample(150, 150, 0));
  }
}
BENCHMARK(ResampleToThumbnail)->Unit(benchmark::kMillisecond);

void EncodeJpeg(benchmark::State& state) {
  CxImage image = Photo();
  image.SetJpegQuality(92);
  std::vector<uint8_t> out;
  for (auto _ : state) benchmark::DoNotOptimize(image.Encode(out, kFormatJpeg));
  state.counters["megapixels/s"] = benchmark::Counter(12.0 * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(EncodeJpeg)->Unit(benchmark::kMillisecond);

// Peak signal to noise ratio of the colour channels, in dB.
double Psnr(const CxImage& original, const CxImage& changed) {
  double squares = 0;
  for (int y = 0; y < original.GetHeight(); ++y) {
    for (int x = 0; x < original.GetWidth(); ++x) {
      PixelColor a = original.GetPixelColor(x, y), b = changed.GetPixelColor(x, y);
      // The bytes are promoted to int before the subtraction, so a negative difference doesn't
      // wrap. `changed` must be at least as large as `original`, whose size drives the loops.
      for (int d : {a.red - b.red, a.green - b.green, a.blue - b.blue}) squares += d * d;
    }
  }
  // A difference of 1 in every channel gives a mean of 1 and so 10 x log10(65025), about 48.1 dB.
  const double mean = squares / (3.0 * original.GetWidth() * original.GetHeight());
  return 10.0 * std::log10(255.0 * 255.0 / mean);
}

// The 6 x 7 x 6 colour cube (252 colours), each pixel mapped to its nearest cube colour, with
// Floyd-Steinberg error diffusion when asked: the fixed-palette way of making a GIF.
CxImage MapToColourCube(const CxImage& photo, bool diffuse) {
  // 252 colours fit the 256 entries that a GIF palette can hold.
  constexpr std::array<int, 3> kLevels = {6, 7, 6};
  std::vector<PixelColor> palette;
  for (int r = 0; r < kLevels[0]; ++r) {
    for (int g = 0; g < kLevels[1]; ++g) {
      for (int b = 0; b < kLevels[2]; ++b) {
        // Blue runs fastest, then green, then red; the index computed below relies on this order.
        // The divisors are the level counts less one, so each channel reaches both 0 and 255.
        palette.push_back({static_cast<uint8_t>(r * 255 / 5), static_cast<uint8_t>(g * 255 / 6),
                           static_cast<uint8_t>(b * 255 / 5), 255});
      }
    }
  }
  const int width = photo.GetWidth(), height = photo.GetHeight();
  CxImage mapped;
  mapped.CreatePalette(width, height, palette);
  // Two rows of errors are enough, the current and the next. Each has a spare column at both ends,
  // so that x - 1 and x + 1 need no test at the borders.
  std::vector<float> error(static_cast<size_t>(width + 2) * 2 * 3, 0.0f);
  auto errorAt = [&](int row, int x, int c) -> float& { return error[((row % 2) * (width + 2) + x + 1) * 3 + c]; };
  for (int y = 0; y < height; ++y) {
    // The next row shares its storage with the previous one (row % 2), so the old errors must be
    // cleared before new ones are added.
    for (int x = -1; x <= width; ++x) {
      for (int c = 0; c < 3; ++c) errorAt(y + 1, x, c) = 0.0f;
    }
    for (int x = 0; x < width; ++x) {
      PixelColor color = photo.GetPixelColor(x, y);
      float wanted[3] = {float(color.red), float(color.green), float(color.blue)};
      int index = 0;
      int level[3];
      for (int c = 0; c < 3; ++c) {
        if (diffuse) wanted[c] = std::clamp(wanted[c] + errorAt(y, x, c), 0.0f, 255.0f);
        level[c] = static_cast<int>(std::lround(wanted[c] * (kLevels[c] - 1) / 255.0f));
      }
      // Red, green and blue of 100 each round to level 2, giving (2 x 7 + 2) x 6 + 2 = 98, the
      // entry (102, 85, 102).
      index = (level[0] * kLevels[1] + level[1]) * kLevels[2] + level[2];
      mapped.Bits()[static_cast<size_t>(y) * width + x] = static_cast<uint8_t>(index);
      if (!diffuse) continue;
      const uint8_t chosen[3] = {palette[index].red, palette[index].green, palette[index].blue};
      for (int c = 0; c < 3; ++c) {
        // The weights 7, 3, 5 and 1 add up to 16, so the whole error is handed on. Only pixels
        // still to come receive a share, which is why the scan must run left to right and top to
        // bottom. Shares that land in the spare columns are dropped.
        const float rest = wanted[c] - chosen[c];
        errorAt(y, x + 1, c) += rest * 7 / 16;
        errorAt(y + 1, x - 1, c) += rest * 3 / 16;
        errorAt(y + 1, x, c) += rest * 5 / 16;
        errorAt(y + 1, x + 1, c) += rest * 1 / 16;
      }
    }
  }
  return mapped;
}

// GIF output of a 1000 x 750 photo. Time: making the GIF bytes. Counter: PSNR after reading back.
const CxImage& SmallPhoto() {
  static const CxImage photo = MakePhoto(1000, 750);
  return photo;
}

void GifWithOwnPalette(benchmark::State& state) {
  std::vector<uint8_t> bytes;
  for (auto _ : state) benchmark::DoNotOptimize(SmallPhoto().Encode(bytes, kFormatGif));
  CxImage back;
  // Reads back the bytes of the last pass, after the clock has stopped.
  back.Decode(bytes.data(), bytes.size(), kFormatGif);
  state.counters["PSNR dB"] = Psnr(SmallPhoto(), back);
}
BENCHMARK(GifWithOwnPalette)->Unit(benchmark::kMillisecond);

void GifWithColourCube(benchmark::State& state) {
  const bool diffuse = state.range(0) != 0;
  CxImage mapped;
  std::vector<uint8_t> bytes;
  for (auto _ : state) {
    // The mapping is timed too: it stands against the palette choice that Encode makes for itself
    // in GifWithOwnPalette.
    mapped = MapToColourCube(SmallPhoto(), diffuse);
    benchmark::DoNotOptimize(mapped.Encode(bytes, kFormatGif));
  }
  CxImage back;
  back.Decode(bytes.data(), bytes.size(), kFormatGif);
  state.counters["PSNR dB"] = Psnr(SmallPhoto(), back);
}
// Registers two runs, without (0) and with (1) error diffusion; state.range(0) hands over the
// value.
BENCHMARK(GifWithColourCube)->Arg(0)->Arg(1)->ArgName("diffusion")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmor

// Defines main, so it has to stand outside the namespaces.
BENCHMARK_MAIN();
