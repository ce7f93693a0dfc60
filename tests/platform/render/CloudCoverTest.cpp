// The sky's baked cloud cover: it must repeat without a seam (the sky tiles it over the whole
// layer) and hold both clear sky and cloud once the sky's thresholds are applied.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "platform/render/CloudCover.h"

using namespace furrow;

TEST(CloudCover, TilesWithoutASeamAndHoldsClearSkyAndCloud) {
  constexpr int kSize = 128;
  const std::vector<uint8_t> cover = bakeCloudCover(kSize, 8);
  ASSERT_EQ(cover.size(), static_cast<size_t>(kSize * kSize));
  const auto at = [&](int column, int row) {
    return static_cast<int>(cover[static_cast<size_t>(row * kSize + column)]);
  };
  // Across the wrap the steps are no bigger than the largest step inside the tile.
  int inside = 0, seam = 0;
  for (int i = 0; i < kSize; ++i) {
    for (int j = 0; j + 1 < kSize; ++j)
      inside =
          std::max({inside, std::abs(at(j + 1, i) - at(j, i)), std::abs(at(i, j + 1) - at(i, j))});
    seam = std::max(
        {seam, std::abs(at(0, i) - at(kSize - 1, i)), std::abs(at(i, 0) - at(i, kSize - 1))});
  }
  EXPECT_LE(seam, inside);
  // The sky shows cloud above 0.78 of full cover and clear sky below 0.52.
  const auto [least, most] = std::minmax_element(cover.begin(), cover.end());
  EXPECT_LT(*least, 0.52 * 255);
  EXPECT_GT(*most, 0.78 * 255);
}
