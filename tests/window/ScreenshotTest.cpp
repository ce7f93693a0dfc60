// The game binary in a window: `--screenshot` renders the crossing, and the PNG shows the sky at
// the top, grass and road below, and the farm house where the free camera looks at it.

#include <gtest/gtest.h>
#include <stb_image.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using Rgb = std::array<float, 3>;

struct Picture {
  int width = 0, height = 0;
  std::vector<unsigned char> rgba;
  // The mean colour of a 5 x 5 patch around a point given in fractions of the picture.
  Rgb at(float fx, float fy) const {
    Rgb sum{};
    const int cx = static_cast<int>(fx * static_cast<float>(width));
    const int cy = static_cast<int>(fy * static_cast<float>(height));
    for (int y = cy - 2; y <= cy + 2; ++y)
      for (int x = cx - 2; x <= cx + 2; ++x)
        for (int c = 0; c < 3; ++c)
          sum[static_cast<size_t>(c)] +=
              rgba[static_cast<size_t>((y * width + x) * 4 + c)] / 255.0f / 25.0f;
    return sum;
  }
};

std::string describe(const Rgb& c) {
  return "(" + std::to_string(c[0]) + ", " + std::to_string(c[1]) + ", " + std::to_string(c[2]) +
         ")";
}

class ScreenshotTest : public ::testing::Test {
 protected:
  ~ScreenshotTest() override { std::filesystem::remove(file); }

  // Runs the game for `frames` frames in a window of 640 x 360 and reads the shot.
  Picture shoot(const std::string& scene, int frames, const std::string& extra = "") {
    const std::string cmd = std::string(FURROW_BINARY) + " --scene " + scene + " --frames " +
                            std::to_string(frames) + " --dt 0.02 --width 640 --height 360" +
                            " --screenshot " + file + " " + extra + " 2>&1";
    EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
    Picture p;
    int channels = 0;
    unsigned char* data = stbi_load(file.c_str(), &p.width, &p.height, &channels, 4);
    EXPECT_NE(data, nullptr) << file;
    if (data) {
      p.rgba.assign(data, data + p.width * p.height * 4);
      stbi_image_free(data);
    }
    return p;
  }

  std::string file = (std::filesystem::temp_directory_path() /
                      ("furrow_shot_" + std::to_string(getpid()) + ".png"))
                         .string();
};

TEST_F(ScreenshotTest, TheCrossingShowsSkyGroundRoadAndAHouse) {
  Picture p = shoot("crossing", 30);
  ASSERT_EQ(p.width, 640);
  ASSERT_EQ(p.height, 360);
  struct Region {
    const char* what;
    float x, y;
    bool (*looks)(const Rgb&);
  };
  const Region regions[] = {
      {"sky at the top", 0.5f, 0.05f,
       [](const Rgb& c) { return c[2] > 0.75f && c[2] > c[0] + 0.15f; }},
      {"grass at the bottom left", 0.15f, 0.85f,
       [](const Rgb& c) { return c[1] > c[0] + 0.1f && c[1] > c[2] + 0.15f; }},
      {"road at the bottom middle", 0.5f, 0.95f,
       [](const Rgb& c) {
         return c[0] < 0.4f && std::abs(c[0] - c[1]) < 0.05f && std::abs(c[2] - c[1]) < 0.08f;
       }},
      {"the pale farm house on the right", 0.74f, 0.45f,
       [](const Rgb& c) { return c[0] > 0.6f && c[1] > 0.55f && c[0] >= c[2]; }},
  };
  for (const Region& r : regions) {
    Rgb c = p.at(r.x, r.y);
    EXPECT_TRUE(r.looks(c)) << r.what << " is " << describe(c);
  }
}

TEST_F(ScreenshotTest, TheSunCastsShadowsExceptAtTheLowestQuality) {
  // The first farm house stands just left of the view; its shadow reaches into the bottom-left.
  Picture lit = shoot("crossing", 5);
  Picture flat = shoot("crossing", 5, "--quality 0");
  const float shadowX = 0.03f, shadowY = 0.79f;
  const Rgb withShadow = lit.at(shadowX, shadowY), without = flat.at(shadowX, shadowY);
  EXPECT_LT(withShadow[1], without[1] - 0.08f)
      << "shaded " << describe(withShadow) << " vs unshaded " << describe(without);
}

}  // namespace
