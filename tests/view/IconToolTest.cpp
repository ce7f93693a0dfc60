// The icon tool: the same drawing every run, every icon the screens name, and the shipped files
// are what the tool makes now.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "tests/services/TempDir.h"
#include "tools/make-icons/Glyphs.h"

namespace {

using furrow::icons::gameIcons;
using furrow::icons::Icon;

// Checks the drawings from gameIcons() against a second run, against the PNG files in the source
// tree and against the names the screens use. The first test writes both runs to a temporary
// directory, compares pixels and file bytes, and then holds the shipped file against the one just
// written. The second examines each drawing's alpha values and looks up every expected name both
// among the drawings and on disk.
std::vector<char> fileBytes(const std::string& path) {
  // A file that cannot be opened gives an empty vector, not an error, so a missing shipped icon
  // shows up as a byte mismatch in the caller.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The names the screens and controls refer to.
const char* const kNamed[] = {"pause",          "play",
                              "restart",        "home",
                              "levels",         "next",
                              "settings",       "help",
                              "close",          "engine",
                              "brake",          "boost",
                              "horn",           "lights",
                              "pedal_gas",      "pedal_brake",
                              "steer_left",     "steer_right",
                              "steering_wheel", "camera",
                              "view",           "recover",
                              "lift_up",        "lift_down",
                              "front_lift_up",  "front_lift_down",
                              "loader_up",      "loader_down",
                              "plate_up",       "plate_down",
                              "fork_tilt_up",   "fork_tilt_down",
                              "tool_pick",      "tip_up",
                              "tip_down",       "lid_open",
                              "lid_close",      "arm_left",
                              "arm_right",      "joint_up",
                              "joint_down",     "select_next",
                              "select_prev",    "map",
                              "rate",           "sound",
                              "music",          "star_full",
                              "star_empty",     "lock",
                              "tick",           "panel",
                              "button"};
// These are whole file names without the extension, while the entries of kNamed still need the
// "icon_" prefix.
const char* const kPlates[] = {"plate_panel", "plate_wide", "plate_button", "plate_round"};

TEST(IconTool, DrawsTheSameBytesEveryRunAndShipsThem) {
  const std::vector<Icon> first = gameIcons(), second = gameIcons();
  // The loop indexes both lists by the first one's size, so a difference in length has to stop the
  // test here.
  ASSERT_EQ(first.size(), second.size());
  const furrow::testing::TempDir dir;
  for (size_t i = 0; i < first.size(); ++i) {
    // Comparing pixels before files tells a drawing that varies from a PNG writer that varies.
    EXPECT_EQ(first[i].picture.rgba(), second[i].picture.rgba()) << first[i].name;
    const std::string a = (dir / (first[i].name + "_a.png")).string();
    const std::string b = (dir / (first[i].name + "_b.png")).string();
    std::string error;
    ASSERT_TRUE(first[i].picture.writePng(a, error)) << error;
    ASSERT_TRUE(second[i].picture.writePng(b, error)) << error;
    EXPECT_EQ(fileBytes(a), fileBytes(b)) << first[i].name;
    const std::string shipped =
        std::string(FURROW_SOURCE_DIR) + "/assets/textures/ui/" + first[i].name + ".png";
    // Whole files are compared, so a change in PNG encoding also calls for new shipped files, even
    // if no pixel changed.
    EXPECT_EQ(fileBytes(shipped), fileBytes(a)) << shipped << " is out of date: run make icons";
  }
}

TEST(IconTool, MakesEveryNamedIconWithSomethingOnIt) {
  std::set<std::string> made;
  for (const Icon& icon : gameIcons()) {
    made.insert(icon.name);
    const std::vector<uint8_t> px = icon.picture.rgba();
    size_t opaque = 0, clear = 0;
    // Pixels are four bytes, RGBA, so starting at 3 and stepping by 4 visits the alpha values.
    // Partly transparent pixels count as neither opaque nor clear.
    for (size_t i = 3; i < px.size(); i += 4) {
      opaque += px[i] == 255;
      clear += px[i] == 0;
    }
    // A twentieth of the pixels must be fully opaque: a 64 x 64 picture has 16384 bytes, thus 4096
    // pixels, and needs more than 204.
    EXPECT_GT(opaque, px.size() / 4 / 20) << icon.name << " is nearly empty";
    EXPECT_GT(clear, 0u) << icon.name << " has no transparent edge";
  }
  std::vector<std::string> files(std::begin(kPlates), std::end(kPlates));
  // "pause" becomes "icon_pause", the form used both for the drawing's name and for its file.
  for (const char* name : kNamed) files.push_back(std::string("icon_") + name);
  for (const std::string& file : files) {
    EXPECT_TRUE(made.count(file)) << file;
    EXPECT_TRUE(std::filesystem::exists(std::string(FURROW_SOURCE_DIR) + "/assets/textures/ui/" +
                                        file + ".png"))
        << file << ".png is not shipped";
  }
}

}  // namespace
