/*
 * Scales interleaved 8-bit pixels to another size by area averaging, by blending four neighbours
 * or by picking one pixel. Each function works out once which source columns the target columns
 * need, then walks the target rows and writes bytes through a moving `out` pointer. Positions are
 * computed against the full target size, so a region gets the same bytes it would have in the
 * whole picture. Nothing is kept between calls; the caller supplies a large enough buffer and a
 * region that lies inside the target.
 */
#include "imaging/Resampling.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace velmor {

namespace {

// The source pixels that target pixel i covers along one axis, with their overlaps measured
// in units of 1 / target size (so the overlaps of one target pixel add up to the source size).
struct Coverage {
  int64_t first;
  std::vector<uint32_t> weights;
};

// Measuring in 1 / target size keeps the overlaps whole numbers. Target pixel 1 of 2 over 3 source
// pixels spans 3 to 6: source pixel 1 (2 to 4) overlaps it by 1 and source pixel 2 (4 to 6) by 2,
// giving first 1 and weights {1, 2}.
Coverage CoverageOf(int64_t i, int64_t targetSize, int64_t sourceSize) {
  const int64_t start = i * sourceSize;
  const int64_t end = (i + 1) * sourceSize;
  Coverage coverage{start / targetSize, {}};
  for (int64_t j = coverage.first; j * targetSize < end; ++j) {
    int64_t overlap = std::min((j + 1) * targetSize, end) - std::max(j * targetSize, start);
    coverage.weights.push_back(static_cast<uint32_t>(overlap));
  }
  return coverage;
}

// Centre-aligned source position of target pixel i, kept inside the source.
float SourcePosition(int64_t i, int64_t targetSize, int sourceSize) {
  // With 4 target pixels over 2 source pixels, pixel 1 lands at 1.5 * 2 / 4 - 0.5 = 0.25. Pixel 0
  // gives -0.25, which the clamp pulls to 0.
  float position =
      (static_cast<float>(i) + 0.5f) * static_cast<float>(sourceSize) / static_cast<float>(targetSize) - 0.5f;
  return std::clamp(position, 0.0f, static_cast<float>(sourceSize - 1));
}

}  // namespace

void ResampleAreaAverage(const PlaneView& source, const TargetRegion& region, uint8_t* out) {
  const int channels = source.channels;
  std::vector<Coverage> columns;
  for (int64_t x = region.x0; x < region.x1; ++x) columns.push_back(CoverageOf(x, region.targetWidth, source.width));
  // front() and back() need a region at least one column wide.
  const int64_t firstColumn = columns.front().first;
  const int64_t lastColumn = columns.back().first + static_cast<int64_t>(columns.back().weights.size());
  const size_t span = static_cast<size_t>(lastColumn - firstColumn) * channels;
  // One target pixel's row weights add up to the source height and its column weights to the
  // source width, so this product is the divisor of the average.
  const uint64_t area = static_cast<uint64_t>(source.width) * static_cast<uint64_t>(source.height);
  std::vector<uint32_t> columnSums(span);

  for (int64_t y = region.y0; y < region.y1; ++y) {
    // First down the covered rows (sums of value x row overlap, per source column) ...
    std::fill(columnSums.begin(), columnSums.end(), 0);
    Coverage rows = CoverageOf(y, region.targetHeight, source.height);
    for (size_t r = 0; r < rows.weights.size(); ++r) {
      const uint32_t weight = rows.weights[r];
      const uint8_t* line = source.pixels + ((rows.first + r) * source.width + firstColumn) * channels;
      // The row weights limit each sum to 255 times the source height, which has to fit in 32
      // bits.
      for (size_t k = 0; k < span; ++k) columnSums[k] += line[k] * weight;
    }
    // ... then across the covered columns.
    for (size_t c = 0; c < columns.size(); ++c) {
      const Coverage& column = columns[c];
      for (int channel = 0; channel < channels; ++channel) {
        // The column weights can multiply a sum by up to the source width, hence 64 bits.
        uint64_t sum = 0;
        for (size_t k = 0; k < column.weights.size(); ++k) {
          sum += static_cast<uint64_t>(columnSums[(column.first - firstColumn + k) * channels + channel]) *
                 column.weights[k];
        }
        *out++ = static_cast<uint8_t>((sum + area / 2) / area);
      }
    }
  }
}

void ResampleBilinear(const PlaneView& source, const TargetRegion& region, uint8_t* out) {
  const int channels = source.channels;
  struct Tap {
    int64_t low, high;
    float fraction;
  };
  auto tapOf = [](int64_t i, int64_t targetSize, int sourceSize) {
    float position = SourcePosition(i, targetSize, sourceSize);
    int64_t low = static_cast<int64_t>(position);
    // At the last source pixel high equals low, so the blend never reaches past the edge.
    return Tap{low, std::min<int64_t>(low + 1, sourceSize - 1), position - static_cast<float>(low)};
  };
  std::vector<Tap> columns;
  for (int64_t x = region.x0; x < region.x1; ++x) columns.push_back(tapOf(x, region.targetWidth, source.width));
  for (int64_t y = region.y0; y < region.y1; ++y) {
    const Tap row = tapOf(y, region.targetHeight, source.height);
    const uint8_t* top = source.pixels + row.low * source.width * channels;
    const uint8_t* bottom = source.pixels + row.high * source.width * channels;
    for (const Tap& column : columns) {
      for (int channel = 0; channel < channels; ++channel) {
        const float upper =
            top[column.low * channels + channel] +
            (top[column.high * channels + channel] - top[column.low * channels + channel]) * column.fraction;
        const float lower =
            bottom[column.low * channels + channel] +
            (bottom[column.high * channels + channel] - bottom[column.low * channels + channel]) * column.fraction;
        const float value = upper + (lower - upper) * row.fraction;
        *out++ = static_cast<uint8_t>(std::clamp(static_cast<int>(value + 0.5f), 0, 255));
      }
    }
  }
}

void ResampleNearest(const PlaneView& source, const TargetRegion& region, uint8_t* out) {
  const int channels = source.channels;
  std::vector<int64_t> columns;
  // This is the pixel centre in whole numbers: column 1 of 2 over 5 source pixels gives 3 * 5 / 4
  // = 3. For x below targetWidth the result stays below the source width, so no clamp is needed.
  for (int64_t x = region.x0; x < region.x1; ++x)
    columns.push_back((2 * x + 1) * source.width / (2 * region.targetWidth));
  for (int64_t y = region.y0; y < region.y1; ++y) {
    const int64_t row = (2 * y + 1) * source.height / (2 * region.targetHeight);
    const uint8_t* line = source.pixels + row * source.width * channels;
    for (int64_t column : columns) {
      out = std::copy_n(line + column * channels, channels, out);
    }
  }
}

}  // namespace velmor
