// Every shipped scene left alone for a minute of game time at the physics rate: each tractor in
// it (every Tractor_01's body, the switched-off one of a pair included) stays where it settled,
// on its wheels and upright.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

// A namespace of this file's own: a batched build (UNITY=ON) compiles e2e_test's files together.
namespace e2e::parked {

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

const fs::path kScenes = FURROW_SOURCE_DIR "/assets/scenes";
constexpr int kSettled = 100;  // 2 s at 0.02 s: the springs have taken the weight
constexpr int kLast = 3000;    // 60 s
constexpr double kMaxTiltDeg = 3;

// The scene files of the build list and every other scene file beside it.
std::set<fs::path> shippedScenes() {
  std::set<fs::path> files;
  std::ifstream index(kScenes / "index.json");
  // Kept in a variable: a range-for over a member of a temporary reads freed memory.
  const json list = json::parse(index, nullptr, true, true);
  for (const json& s : list["scenes"])
    files.insert(fs::weakly_canonical(kScenes.parent_path() / s["file"].get<std::string>()));
  for (const auto& e : fs::directory_iterator(kScenes))
    if (e.path().extension() == ".json" && e.path().filename() != "index.json")
      files.insert(fs::weakly_canonical(e.path()));
  return files;
}

// y of a node's up direction, from its world rotation [x, y, z, w].
double upY(const json& node) {
  const json& q = node["rotation"]["quat"];
  const double x = q[0], z = q[2];
  return 1 - 2 * (x * x + z * z);
}

double distance(const json& a, const json& b) {
  double s = 0;
  for (int i = 0; i < 3; ++i) s += std::pow(a[i].get<double>() - b[i].get<double>(), 2);
  return std::sqrt(s);
}

TEST(ParkedTractors, StandStillAndUprightForAMinuteInEveryScene) {
  const auto scenes = shippedScenes();
  ASSERT_GE(scenes.size(), 10u);
  fs::create_directories(FURROW_E2E_TMP);
  int tractors = 0;
  for (const fs::path& scene : scenes) {
    const std::string name = scene.stem().string();
    const std::string dump = std::string(FURROW_E2E_TMP) + "/parked-" + name + ".json";
    const std::string cmd = std::string("'") + FURROW_EXE + "' --headless --scene '" +
                            scene.string() + "' --frames " + std::to_string(kLast) +
                            " --dt 0.02 --dump '" + dump + "' --dump-at 0," +
                            std::to_string(kSettled) + ",1000,2000," + std::to_string(kLast) +
                            " --data-dir '" + FURROW_E2E_TMP + "/parked-data' >/dev/null 2>&1";
    const int raw = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << name << " did not run";
    std::ifstream in(dump);
    json run = json::parse(in);
    std::map<int, std::map<std::string, json>> frames;
    for (json& f : run["frames"])
      for (json& n : f["nodes"]) frames[f["frame"].get<int>()][n["path"].get<std::string>()] = n;
    std::set<std::string> bodies;
    for (const auto& [path, n] : frames.at(0))
      for (const json& c : n["components"])
        if (c["type"] == "Tractor_01" && c["fields"]["rg"].is_string())
          bodies.insert(c["fields"]["rg"].get<std::string>());
    for (const std::string& body : bodies) {
      ++tractors;
      const json& settled = frames.at(kSettled).at(body);
      EXPECT_LT(distance(frames.at(0).at(body)["position"], settled["position"]), 0.05)
          << name << ": " << body << " moved while settling";
      for (const auto& [frame, nodes] : frames) {
        const json& n = nodes.at(body);
        if (frame > kSettled) {
          EXPECT_LT(distance(n["position"], settled["position"]), 0.01)
              << name << ": " << body << " at frame " << frame;
        }
        EXPECT_GT(upY(n), std::cos(kMaxTiltDeg * M_PI / 180))
            << name << ": " << body << " tilts at frame " << frame;
      }
    }
  }
  EXPECT_GE(tractors, 7) << "a tractor in each driving scene, two in two-tractors";
}

}  // namespace

}  // namespace e2e::parked
