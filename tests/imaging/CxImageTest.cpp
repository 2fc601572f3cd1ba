#include "imaging/CxImage.h"

#include <gtest/gtest.h>

namespace velmor {
namespace {

TEST(CxImageTest, SizeBudget) {
  EXPECT_TRUE(CxImage::SizeAllowed(1, 1));
  EXPECT_TRUE(CxImage::SizeAllowed(65535, 4096));
  EXPECT_FALSE(CxImage::SizeAllowed(65536, 1));
  EXPECT_FALSE(CxImage::SizeAllowed(0, 10));
  EXPECT_FALSE(CxImage::SizeAllowed(20000, 20000));
  CxImage image;
  EXPECT_FALSE(image.Create(20000, 20000));
  EXPECT_FALSE(image.IsValid());
}

}  // namespace
}  // namespace velmor
