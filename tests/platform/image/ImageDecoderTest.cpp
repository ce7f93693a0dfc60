// The decoder for pictures from outside: good PNGs and JPEGs come out as RGBA of their own size;
// every hostile shape is refused with a reason, from the header where it can be, and a decode
// on its own thread can be dropped at any moment.

#include <gtest/gtest.h>

#include "platform/image/ImageDecodeJob.h"
#include "platform/image/ImageDecoder.h"
#include "tests/platform/image/HostileImages.h"

using namespace furrow;
using namespace furrow::testing;

TEST(ImageDecoder, GoodPicturesDecodeToRgbaOfTheirOwnSize) {
  const struct {
    const char* name;
    std::string bytes;
    int w, h;
  } cases[] = {
      {"png", pngBytes(40, 20), 40, 20},
      {"jpeg", jpegBytes(33, 17, false), 33, 17},
      {"progressive jpeg", jpegBytes(64, 48, true), 64, 48},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const DecodedImage image = decodeImage(c.bytes);
    ASSERT_TRUE(image.ok()) << image.error;
    EXPECT_TRUE(image.recognised);
    EXPECT_EQ(image.width, c.w);
    EXPECT_EQ(image.height, c.h);
    EXPECT_EQ(image.rgba.size(), static_cast<size_t>(c.w * c.h * 4));
    EXPECT_EQ(image.rgba[3], 255);  // opaque
  }
}

TEST(ImageDecoder, HostilePicturesAreRefusedWithAReason) {
  const std::string png = pngBytes(16, 16);
  const std::string jpeg = jpegBytes(16, 16, false);
  const size_t sof = jpeg.find("\xff\xc0");
  std::string hugeJpeg = jpeg;
  hugeJpeg[sof + 5] = hugeJpeg[sof + 7] = '\x7f';  // 32 512 x 32 512 texels
  const struct {
    const char* name;
    std::string bytes;
    const char* reason;
  } cases[] = {
      // IHDR's width sits at byte 16: a 16 x 16 picture claiming to be 100 000 texels wide
      {"png claiming a huge width", pngClaiming(png, 100000, 16), "at most 1024 a side"},
      {"png claiming 2^31 rows", pngClaiming(png, 16, 0x7fffffff), "not a readable PNG"},
      {"png claiming a larger size", pngClaiming(png, 1024, 1024),
       "the PNG's pixels do not decode"},
      {"png cut off", png.substr(0, png.size() / 2), "the PNG's pixels do not decode"},
      {"png of a signature only", png.substr(0, 8), "not a readable PNG"},
      {"jpeg claiming a huge size", hugeJpeg, "at most 1024 a side"},
      {"jpeg of a start marker only", "\xff\xd8\xff", "the JPEG does not decode"},
      {"jpeg with endless scans", jpegWithRepeatedScans(32, 32, 500), "too many scans"},
      {"too many bytes", png + std::string(2u << 20, '\0'), "at most 1048576 are taken"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const DecodedImage image = decodeImage(c.bytes);
    EXPECT_FALSE(image.ok());
    EXPECT_TRUE(image.recognised);
    EXPECT_NE(image.error.find(c.reason), std::string::npos) << image.error;
  }
  for (const std::string& other : {std::string("<html>404</html>"), std::string("BM6\0\0", 5),
                                   std::string("GIF89a"), std::string()}) {
    const DecodedImage image = decodeImage(other);
    EXPECT_FALSE(image.recognised);
    EXPECT_TRUE(image.error.empty());
  }
}

TEST(ImageDecodeJob, DecodesOnItsOwnThreadAndCanBeDroppedMidWay) {
  ImageDecodeJob job(pngBytes(300, 200));
  while (!job.done()) std::this_thread::yield();
  const DecodedImage image = job.take();
  EXPECT_EQ(image.width, 300);
  // Dropped at once, and cancelled part way: neither blocks for long nor leaks.
  { ImageDecodeJob dropped(jpegBytes(1024, 1024, true)); }
  ImageDecodeJob cancelled(jpegBytes(1024, 1024, true));
  cancelled.cancel();
  const DecodedImage partial = cancelled.take();
  EXPECT_TRUE(partial.ok() || partial.error.find("cancelled") != std::string::npos)
      << partial.error;
}
