// What a tester reads from outside, through the built `furrow` executable: the state dump shows
// bodies' and wheels' motion, the adverts' states and the graphics quality; the log shows every
// address the game asks to open; a script calls class-wide operations and sets the frame time.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

// A namespace of this file's own: a batched build (UNITY=ON) compiles e2e_test's files together.
namespace e2e::observability {

namespace {

using nlohmann::json;

std::string tmpPath(const std::string& name) {
  std::filesystem::create_directories(FURROW_E2E_TMP "/observability");
  return std::string(FURROW_E2E_TMP "/observability") + "/" + name;
}

std::string writeFile(const std::string& name, const std::string& text) {
  const std::string path = tmpPath(name);
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// One headless run of `scene` with `script`; the dumped frames by number, their nodes by path.
struct HeadlessRun {
  HeadlessRun(const std::string& tag, const std::string& scene, const std::string& script,
              int frames, const std::string& dumpAt, const std::string& dt = "0.0166667") {
    const std::string dump = tmpPath(tag + ".json");
    std::filesystem::remove_all(tmpPath(tag + "-data"));  // a fresh install: nothing kept
    log = tmpPath(tag + ".log");
    const std::string cmd = std::string("'") + FURROW_EXE + "' --headless --scene '" + scene +
                            "' --frames " + std::to_string(frames) + " --dt " + dt + " --input '" +
                            writeFile(tag + ".txt", script) + "' --dump '" + dump + "' --dump-at " +
                            dumpAt + " --log '" + log + "' --data-dir '" + tmpPath(tag + "-data") +
                            "' >/dev/null 2>&1";
    const int raw = std::system(cmd.c_str());
    ok = WIFEXITED(raw) && WEXITSTATUS(raw) == 0;
    std::ifstream in(dump);
    if (!ok || !in) return;
    json d = json::parse(in);
    for (json& f : d["frames"]) frames_[f["frame"].get<int>()] = f;
  }
  const json& frame(int f) const { return frames_.at(f); }
  const json& node(int f, const std::string& path) const {
    for (const json& n : frames_.at(f)["nodes"])
      if (n["path"] == path) return n;
    throw std::runtime_error("no node " + path);
  }
  const json& fields(int f, const std::string& path, const std::string& type) const {
    for (const json& c : node(f, path)["components"])
      if (c["type"] == type) return c["fields"];
    throw std::runtime_error(path + " has no " + type);
  }
  bool ok = false;
  std::string log;

 private:
  std::map<int, json> frames_;
};

}  // namespace

TEST(Observability, BodiesAndWheelsShowTheirMotion) {
  HeadlessRun r("motion", "yard", "10 key down E\n11 key up E\n70 axis Vertical 1\n", 250,
                "69,250");
  ASSERT_TRUE(r.ok);
  const std::string body = "Tractor/Body", wheel = "Tractor/Body/Wheel Collider RL";
  EXPECT_EQ(r.fields(69, body, "RigidBody")["velocity"].size(), 3u);
  EXPECT_LT(std::abs(r.fields(69, body, "RigidBody")["velocity"][2].get<double>()), 0.05);
  EXPECT_GT(r.fields(250, body, "RigidBody")["velocity"][2].get<double>(), 1.0) << "driving on";
  EXPECT_EQ(r.fields(250, body, "RigidBody")["angularVelocity"].size(), 3u);
  const json& w = r.fields(250, wheel, "WheelCollider");
  EXPECT_EQ(w["isGrounded"], true);
  EXPECT_GT(w["rpm"].get<double>(), 10) << "a driven wheel rolls forward";
  EXPECT_NEAR(w["contactPoint"][1].get<double>(), 0, 0.02) << "on the yard's ground";
}

TEST(Observability, HomeScreenShowsAdvertsQualityAndOpenedAddresses) {
  const std::string script =
      "5 call Menu win.yuksek\n"
      "50 call Menu banner.bannerkapat\n"
      "55 call Menu ReklamInterstitial.ReklamAc true\n"
      "60 call Menu win.rateus\n";
  HeadlessRun r("home", "giris", script, 100, "1,4,5,45,50,56,100");
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.frame(4)["quality"], 0) << "the home screen starts at the lowest";
  EXPECT_EQ(r.frame(5)["quality"], 3) << "the quality in force";
  const json& first = r.frame(1)["ads"];
  ASSERT_EQ(first["banners"].size(), 1u);
  EXPECT_EQ(first["banners"][0]["loaded"], false);
  EXPECT_EQ(first["interstitials"].size(), 1u);
  EXPECT_EQ(first["interstitials"][0]["loaded"], false);
  EXPECT_EQ(r.frame(45)["ads"]["banners"][0]["shown"], true) << "loaded half a second on";
  const json& hidden = r.frame(50)["ads"]["banners"][0];
  EXPECT_EQ(hidden["loaded"], true);
  EXPECT_EQ(hidden["hidden"], true);
  EXPECT_EQ(hidden["shown"], false);
  // Asked for at 55, it shows once loaded, a second after the screen opened.
  EXPECT_EQ(r.frame(56)["ads"]["interstitials"][0]["shown"], false);
  const json& shown = r.frame(100)["ads"]["interstitials"][0];
  EXPECT_EQ(shown["shown"], true);
  EXPECT_EQ(shown["loaded"], false) << "shown once, it is used up";
  EXPECT_EQ(shown["timesShown"], 1);
  const std::string log = readFile(r.log);
  EXPECT_NE(log.find("60\topen URL market://details?id=com.furrow.tractor\n"), std::string::npos)
      << log;
}

// A scene of a needle and a box falling freely: the needle answers a class-wide call with three
// numbers; the box's speed counts the physics steps each frame time gives.
TEST(Observability, ScriptCallsClassWideOperationsAndSetsTheFrameTime) {
  const std::string scene = writeFile("needle.json", R"({
    "settings": { "fixedStep": 0.02 },
    "nodes": [
      { "name": "Needle", "components": [ { "type": "SpeedTractor" } ] },
      { "name": "Box", "position": [0, 100, 0], "components": [
          { "type": "RigidBody", "mass": 1 }, { "type": "BoxCollider" } ] }
    ] })");
  const std::string script =
      "2 classcall SpeedTractor.ShowSpeed 14.5 0 29\n"
      "3 classcall SpeedTractor.ShowSpeed 1 2\n"
      "3 classcall SpeedTractor.ShowSpeed fast 0 29\n"
      "5 dt 0.04\n"
      "6 dt 0.01\n";
  HeadlessRun r("classcall", scene, script, 8, "2,3,4,5,6,7", "0.02");
  ASSERT_TRUE(r.ok);
  EXPECT_NEAR(r.node(2, "Needle")["rotation"]["euler"][2].get<double>(), 22.2, 1e-3);
  EXPECT_NEAR(r.node(3, "Needle")["rotation"]["euler"][2].get<double>(), 22.2, 1e-3)
      << "bad calls change nothing";
  const std::string log = readFile(r.log);
  EXPECT_NE(log.find("ShowSpeed: takes 3 arguments, not 2"), std::string::npos) << log;
  EXPECT_NE(log.find("cannot read 'fast' as argument 1"), std::string::npos) << log;
  auto fall = [&](int f) { return r.fields(f, "Box", "RigidBody")["velocity"][1].get<double>(); };
  const double g = 9.81 * 0.02;  // speed one physics step adds
  EXPECT_NEAR(fall(4) - fall(3), -g, 1e-3) << "0.02 s: one step";
  EXPECT_NEAR(fall(5) - fall(4), -2 * g, 1e-3) << "0.04 s: two steps";
  EXPECT_NEAR(fall(6) - fall(5), 0, 1e-6) << "0.01 s: none yet";
  EXPECT_NEAR(fall(7) - fall(6), -g, 1e-3) << "0.01 s more: the step falls due";
  EXPECT_NEAR(r.frame(7)["time"].get<double>() - r.frame(5)["time"].get<double>(), 0.02, 1e-6);
}

}  // namespace e2e::observability
