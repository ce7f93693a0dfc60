// Whole-game runs of the towed machines and the tractor hand-over: the `furrow` executable
// plays an input script on a real scene and the test reads the state dump.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "tests/support/FurrowRun.h"

// A namespace of this file's own: a batched build (UNITY=ON) compiles e2e_test's files together.
namespace e2e::trailers {

namespace {

using namespace furrow::test;

// Plays `script` on `scene` at 50 frames a second and returns the dumped frames by number.
std::map<int, json> play(const std::string& scene, int frames, const std::string& dumpAt,
                         const std::string& script, const std::string& tag) {
  const FurrowRun r =
      runFurrow(tag, {.scene = scene, .frames = frames, .dumpAt = dumpAt, .script = script});
  EXPECT_EQ(r.status, 0) << r.command << "\n" << r.err;
  std::map<int, json> byFrame;
  for (const json& f : r.frames) byFrame[f["frame"].get<int>()] = f;
  return byFrame;
}

// Start the engine, hitch tipping trailer 2, drive a curve round the yard, stop, tip the body
// with T + K and open the tailgate with Y.
TEST(TrailersE2E, ATippingTrailerIsTowedRoundTheYardAndTipped) {
  const std::string script =
      "5 key down E\n6 key up E\n"
      "10 call \"Tractor/Body\" Tractor_01.OnTrailer_2\n"
      "20 key down W\n120 key down D\n220 key up D\n300 key up W\n"
      "300 key down LeftShift\n400 key up LeftShift\n"
      "420 key down T\n420 key down K\n600 key up K\n600 key up T\n"
      "610 key down Y\n611 key up Y\n";
  auto frames = play("yard", 700, "10,300,700", script, "tow");
  ASSERT_EQ(frames.size(), 3u);
  const std::string trailer = "Tractor/Trailers/trailer_2";
  const json& start = frames[10];
  const json& end = frames[700];

  // It came along: far from where it started, still one drawbar behind the tractor, upright,
  // its wheels on the ground and turned by the ride.
  EXPECT_GT(distance(nodeAt(start, trailer)["position"], nodeAt(end, trailer)["position"]), 8);
  EXPECT_NEAR(distance(nodeAt(end, "Tractor/Body")["position"], nodeAt(end, trailer)["position"]),
              4.2, 0.4);
  EXPECT_NEAR(nodeAt(end, trailer + "/Wheels/Wheel L")["position"][1].get<double>(), 0.45, 0.05);
  const json& t = componentOf(end, trailer, "Trailer");
  EXPECT_GT(t["fields"]["rotationValues"][0].get<double>(), 360);
  EXPECT_TRUE(componentOf(end, trailer, "Hitch")["enabled"].get<bool>());

  // The brake was released in a frame with physics steps: no drag left.
  EXPECT_EQ(componentOf(end, trailer, "RigidBody")["fields"]["drag"].get<double>(), 0);
  // Tipped all the way (3.6 s at 15 degrees a second) and the tailgate open.
  EXPECT_NEAR(t["fields"]["myRotation"][0].get<double>(), -45, 1e-3);
  EXPECT_NEAR(nodeAt(end, trailer + "/Tipping Body")["localRotation"]["euler"][0].get<double>(),
              315, 0.01);
  EXPECT_FALSE(t["fields"]["a"].get<bool>());
}

// A phone player has no keys: the tipping trailer's own on-screen buttons, shown with it, tip
// the body while held, lower it while held, and open the tailgate.
TEST(TrailersE2E, TheTippingTrailersButtonsTipLowerAndOpenIt) {
  const std::string controls = "\"Tractor/Trailers/trailer_2/Controls/";
  const std::string script =
      "10 call \"Tractor/Body\" Tractor_01.OnTrailer_2\n"
      "20 press " +
      controls +
      "Tip\"\n"
      "120 release " +
      controls +
      "Tip\"\n"
      "130 press " +
      controls +
      "Lower\"\n"
      "180 release " +
      controls +
      "Lower\"\n"
      "190 press " +
      controls +
      "Open Lid\"\n"
      "191 release " +
      controls + "Open Lid\"\n";
  auto frames = play("yard", 260, "125,260", script, "buttons");
  ASSERT_EQ(frames.size(), 2u);
  const std::string trailer = "Tractor/Trailers/trailer_2";
  // Held for 100 frames (2 s at 15 degrees a second) it tipped 30 degrees and then stopped.
  const json& tipped = componentOf(frames[125], trailer, "Trailer")["fields"];
  EXPECT_NEAR(tipped["myRotation"][0].get<double>(), -30, 0.5);
  // Lowered for 50 frames: 15 degrees back down; the tailgate glided most of its 80 degrees open.
  const json& end = componentOf(frames[260], trailer, "Trailer")["fields"];
  EXPECT_NEAR(end["myRotation"][0].get<double>(), -15, 0.5);
  const json& lid = nodeAt(frames[260], trailer + "/Tipping Body/Lid")["localRotation"]["euler"];
  EXPECT_NEAR(lid[0].get<double>(), 360 - 80, 5);
}

struct Side {
  bool current, controllerOn, engineFlagOff, engineStopped, cameraOn, canvasShown;
};

Side sideOf(const json& f, const std::string& t) {
  const json& c = componentOf(f, "Tractor " + t + "/Body", "Tractor_01");
  return {componentOf(f, "Switch", "ChangeofTractor")["fields"]["CH"].get<bool>() == (t == "A"),
          c["enabled"].get<bool>(),
          c["fields"]["startT"].get<bool>(),
          c["fields"]["STT"].get<bool>(),
          componentOf(f, "Camera " + t, "Camera")["enabled"].get<bool>(),
          nodeAt(f, "Tractor " + t + "/Cockpit")["active"].get<bool>()};
}

void expectSide(const json& f, const std::string& t, Side want) {
  SCOPED_TRACE("frame " + std::to_string(f["frame"].get<int>()) + ", tractor " + t);
  const Side got = sideOf(f, t);
  EXPECT_EQ(got.current, want.current);
  EXPECT_EQ(got.controllerOn, want.controllerOn);
  EXPECT_EQ(got.engineFlagOff, want.engineFlagOff);
  EXPECT_EQ(got.engineStopped, want.engineStopped);
  EXPECT_EQ(got.cameraOn, want.cameraOn);
  EXPECT_EQ(got.canvasShown, want.canvasShown);
}

// Tab at frame 50 (A running): frame 50 is the press, 0.5 s is frame 75, 0.8 s frame 90, 0.9 s
// frame 95. Tabs at frames 10 (A's engine off), 60 and 80 (a hand-over still running) are
// refused; the Tab at frame 150 switches back.
TEST(TrailersE2E, TabHandsOverFromAToBAndBackOnTime) {
  const std::string script =
      "10 key down Tab\n11 key up Tab\n"
      "20 key down E\n21 key up E\n"
      "50 key down Tab\n51 key up Tab\n"
      "60 key down Tab\n61 key up Tab\n"
      "80 key down Tab\n81 key up Tab\n"
      "150 key down Tab\n151 key up Tab\n";
  auto f = play("two-tractors", 260, "15,50,73,77,88,92,93,97,150,250", script, "switch");
  ASSERT_EQ(f.size(), 10u);
  expectSide(f[15], "A", {true, true, true, true, true, true});
  expectSide(f[15], "B", {false, false, true, true, false, false});
  // The press: the view and A's engine at once; A's flags still read running.
  expectSide(f[50], "A", {false, true, false, true, false, true});
  expectSide(f[50], "B", {true, false, true, true, true, false});
  expectSide(f[73], "A", {false, true, false, true, false, true});
  expectSide(f[77], "A", {false, false, true, true, false, false});
  expectSide(f[77], "B", {true, false, true, true, true, true});
  expectSide(f[88], "B", {true, false, true, true, true, true});
  expectSide(f[92], "B", {true, true, true, true, true, true});
  expectSide(f[93], "B", {true, true, true, true, true, true});
  expectSide(f[97], "B", {true, true, false, false, true, true});
  expectSide(f[150], "A", {true, false, true, true, true, false});
  expectSide(f[250], "A", {true, true, false, false, true, true});
  expectSide(f[250], "B", {false, false, true, true, false, false});
  for (const std::string part : {"Body/Backhoe", "Body/Shovel", "Trailers/trailer_2"}) {
    const std::string type = part == "Body/Backhoe"  ? "LoaderBack"
                             : part == "Body/Shovel" ? "Shovel"
                                                     : "Trailer";
    EXPECT_FALSE(componentOf(f[97], "Tractor A/" + part, type)["enabled"].get<bool>()) << part;
    EXPECT_TRUE(componentOf(f[97], "Tractor B/" + part, type)["enabled"].get<bool>()) << part;
    EXPECT_TRUE(componentOf(f[250], "Tractor A/" + part, type)["enabled"].get<bool>()) << part;
  }
}

// The player stops B's engine with its own key, then switches back: B stays off, A runs; the
// next switch to B starts B again.
TEST(TrailersE2E, AnEngineStoppedByThePlayerStaysStoppedThroughTheHandOver) {
  const std::string script =
      "20 key down E\n21 key up E\n"
      "50 key down Tab\n51 key up Tab\n"
      "120 key down E\n121 key up E\n"
      "150 key down Tab\n151 key up Tab\n"
      "250 key down Tab\n251 key up Tab\n";
  auto f = play("two-tractors", 350, "140,240,340", script, "stopped");
  ASSERT_EQ(f.size(), 3u);
  expectSide(f[140], "B", {true, true, true, true, true, true});
  expectSide(f[240], "B", {false, false, true, true, false, false});
  expectSide(f[240], "A", {true, true, false, false, true, true});
  expectSide(f[340], "B", {true, true, false, false, true, true});
  expectSide(f[340], "A", {false, false, true, true, false, false});
}

}  // namespace

}  // namespace e2e::trailers
