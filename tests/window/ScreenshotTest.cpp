// The game binary in a window: `--screenshot` renders a scene, and the PNG shows what the camera
// puts where: the crossing's sky, grass, road and farm house; the yard's sky, grass and red
// tractor, and the dashboard's brake lamp while Left Shift is held.

#include <gtest/gtest.h>
#include <stb_image.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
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
  // The share of pixels in a box (fractions of the picture) whose colour passes `looks`.
  float share(float x0, float y0, float x1, float y1, bool (*looks)(const Rgb&)) const {
    int passed = 0, total = 0;
    for (int y = static_cast<int>(y0 * static_cast<float>(height));
         y < static_cast<int>(y1 * static_cast<float>(height)); ++y)
      for (int x = static_cast<int>(x0 * static_cast<float>(width));
           x < static_cast<int>(x1 * static_cast<float>(width)); ++x) {
        const size_t i = static_cast<size_t>((y * width + x) * 4);
        passed += looks({rgba[i] / 255.0f, rgba[i + 1] / 255.0f, rgba[i + 2] / 255.0f});
        ++total;
      }
    return total ? static_cast<float>(passed) / static_cast<float>(total) : 0;
  }
};

bool looksRed(const Rgb& c) {
  return c[0] > 0.45f && c[0] > c[1] + 0.3f && c[0] > c[2] + 0.3f;
}

std::string describe(const Rgb& c) {
  return "(" + std::to_string(c[0]) + ", " + std::to_string(c[1]) + ", " + std::to_string(c[2]) +
         ")";
}

class ScreenshotTest : public ::testing::Test {
 protected:
  ~ScreenshotTest() override {
    std::filesystem::remove(file);
    std::filesystem::remove(script);
  }

  // An input script of the given lines, for shoot()'s `extra`.
  std::string withScript(const std::string& lines) {
    std::ofstream(script) << lines;
    return "--input " + script;
  }

  // Runs the game for `frames` frames in a window of 640 x 360 and reads the shot.
  Picture shoot(const std::string& scene, int frames, const std::string& extra = "") {
    const std::string cmd = std::string(FURROW_BINARY) + " --scene " + scene + " --data-dir " +
                            dataDir + " --frames " + std::to_string(frames) +
                            " --dt 0.02 --width 640 --height 360" + " --screenshot " + file + " " +
                            extra + " 2>&1";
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

  // A save file of the test's own, so a player's choice of view does not change the picture.
  std::string dataDir = (std::filesystem::temp_directory_path() /
                         ("furrow_shot_" + std::to_string(getpid()) + ".data"))
                            .string();
  std::string file = (std::filesystem::temp_directory_path() /
                      ("furrow_shot_" + std::to_string(getpid()) + ".png"))
                         .string();
  std::string script = (std::filesystem::temp_directory_path() /
                        ("furrow_shot_" + std::to_string(getpid()) + ".txt"))
                           .string();
};

// Each software-rendered frame costs a tenth of a second or more (several under the sanitizers),
// so the shots run as few frames as their pictures need: the views are still by the fifth frame
// (the yard's tractor has settled into its picture by the tenth).
TEST_F(ScreenshotTest, TheCrossingShowsSkyGroundRoadAndAHouse) {
  Picture p = shoot("crossing", 5);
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
      {"the pale farm house on the right", 0.72f, 0.47f,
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

// The chase view (a new player's) starts behind the tractor, looking along its heading at the
// yard; the grass is sampled clear of the on-screen controls.
TEST_F(ScreenshotTest, TheYardShowsSkyGrassAndTheRedTractorInTheMiddle) {
  Picture p = shoot("yard", 10);
  ASSERT_EQ(p.width, 640);
  ASSERT_EQ(p.height, 360);
  const Rgb sky = p.at(0.6f, 0.08f), left = p.at(0.37f, 0.62f), right = p.at(0.95f, 0.62f);
  EXPECT_TRUE(sky[2] > 0.75f && sky[2] > sky[0] + 0.15f) << "sky at the top is " << describe(sky);
  for (const Rgb& grass : {left, right})
    EXPECT_TRUE(grass[1] > grass[0] + 0.1f && grass[1] > grass[2] + 0.15f)
        << "grass low at the sides is " << describe(grass);
  // The fenders and the bonnet: red in the middle of the view, and none out to the side.
  const float middle = p.share(0.42f, 0.4f, 0.58f, 0.7f, looksRed);
  const float aside = p.share(0.2f, 0.4f, 0.34f, 0.7f, looksRed);
  EXPECT_GT(middle, 0.08f) << "too little of the red tractor in the middle: " << middle;
  EXPECT_LT(aside, 0.01f) << "red where the tractor is not: " << aside;
}

// The brake lamp (Tractor/Cockpit/Brake: 104 x 46 canvas units centred at (456, 283) from the
// top-left corner; half that in pixels on this 640 x 360 window) lights while Left Shift is held.
TEST_F(ScreenshotTest, TheBrakeLampShowsOnTheDashboardWhileLeftShiftIsHeld) {
  const float x0 = 0.317f, y0 = 0.375f, x1 = 0.322f,
              y1 = 0.41f;  // inside the lamp, left of its label
  const float released = shoot("yard", 10).share(x0, y0, x1, y1, looksRed);
  const float held =
      shoot("yard", 10, withScript("1 key down LeftShift\n")).share(x0, y0, x1, y1, looksRed);
  EXPECT_LT(released, 0.05f) << "brake lamp lit without the brake: " << released;
  EXPECT_GT(held, 0.6f) << "brake lamp dark while Left Shift is held: " << held;
}

}  // namespace

TEST_F(ScreenshotTest, EverySceneOfTheBuildListRendersWithNoMissingModelOrTexture) {
  // A model or texture the renderer cannot find is logged and drawn as a placeholder; a node a
  // scene names but lacks fails the load, which ends the run with status 1.
  std::ifstream index(std::string(FURROW_SOURCE_DIR) + "/assets/scenes/index.json");
  const std::string text((std::istreambuf_iterator<char>(index)), std::istreambuf_iterator<char>());
  const std::string log = file + ".log";
  int scenes = 0;
  for (size_t at = text.find("\"name\": \""); at != std::string::npos;
       at = text.find("\"name\": \"", at + 1)) {
    const size_t start = at + 9, end = text.find('"', start);
    const std::string scene = text.substr(start, end - start);
    ++scenes;
    const std::string cmd = std::string(FURROW_BINARY) + " --scene '" + scene +
                            "' --frames 2 --dt 0.02 --width 320 --height 180 --data-dir " +
                            dataDir + " --log " + log + " > /dev/null 2>&1";
    EXPECT_EQ(std::system(cmd.c_str()), 0) << scene;
    std::ifstream lines(log);
    for (std::string line; std::getline(lines, line);)
      EXPECT_TRUE(line.find("mesh '") == std::string::npos &&
                  line.find("texture '") == std::string::npos)
          << scene << ": " << line;
  }
  std::filesystem::remove(log);
  EXPECT_GE(scenes, 10);
}

TEST_F(ScreenshotTest, DetailWithAMinimumQualityIsLeftOutBelowIt) {
  // A red wall in front of the camera that only the better qualities draw (as the long grass).
  const std::string scene = file + ".json";
  std::ofstream(scene) << R"({ "nodes": [
    { "name": "Eye", "components": [ { "type": "Camera", "clearColor": [0, 0, 1, 1] } ] },
    { "name": "Wall", "position": [0, 0, 5], "scale": [20, 20, 0.1],
      "components": [ { "type": "MeshRenderer", "mesh": "box", "materials": ["tractor_red"],
                        "minQuality": 2 } ] } ] })";
  EXPECT_FALSE(looksRed(shoot(scene, 2, "--quality 1").at(0.5f, 0.5f)));
  EXPECT_TRUE(looksRed(shoot(scene, 2, "--quality 2").at(0.5f, 0.5f)));
  std::filesystem::remove(scene);
}
