// The tractor in the yard scene, played by input scripts through the headless runner: the
// engine grants and withdraws the drive, the tractor drives, steers and brakes, the loader lifts
// and carries the bucket, and the paint keys repaint the body.

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/FurrowRun.h"

// A namespace of this file's own: a batched build (UNITY=ON) compiles e2e_test's files together.
namespace e2e::yard {

namespace {

using namespace furrow::test;

const std::string kScripts = FURROW_SOURCE_DIR "/tests/e2e/tractor/scripts/";
const std::string kBody = "Tractor/Body";

// The dumped frames of one run of a script from scripts/, at 60 frames a second.
class YardRun {
 public:
  YardRun(const std::string& script, int frames, const std::string& dumpAt)
      : run_(runFurrow(script, {.scene = "yard",
                                .frames = frames,
                                .dt = "0.0166667",
                                .dumpAt = dumpAt,
                                .scriptFile = kScripts + script})) {
    ok = run_.status == 0;
    EXPECT_TRUE(ok) << run_.command << "\n" << run_.err;
  }
  const json& node(int frame, const std::string& path) const {
    return nodeAt(run_.frame(frame), path);
  }
  const json& fields(int frame, const std::string& path, const std::string& type) const {
    return fieldsOf(run_.frame(frame), path, type);
  }
  const json& tractor(int frame) const { return fields(frame, kBody, "Tractor_01"); }
  double z(int frame) const { return node(frame, kBody)["position"][2].get<double>(); }
  double yaw(int frame) const {
    double y = node(frame, kBody)["rotation"]["euler"][1].get<double>();
    return y > 180 ? y - 360 : y;
  }
  bool has(int frame, const std::string& path) const { return hasNode(run_.frame(frame), path); }
  bool ok = false;

 private:
  FurrowRun run_;
};

TEST(TractorYard, StartsDrivesSteersAndBrakesToAStop) {
  YardRun r("drive.txt", 700, "9,57,60,70,370,430,490,690,700");
  ASSERT_TRUE(r.ok);
  // The engine starts in frame 10; its sequence grants the drive 0.8 s later (48 frames).
  EXPECT_EQ(r.tractor(9)["startT"], true);
  EXPECT_EQ(r.tractor(57)["maxAccel"], 0.0);
  EXPECT_EQ(r.tractor(60)["maxAccel"], 980.0);
  EXPECT_EQ(r.tractor(60)["maxSteer"], 30.0);
  EXPECT_EQ(r.node(60, "Tractor/Cockpit/Engine")["active"], true);
  // Five seconds of full throttle.
  EXPECT_GT(r.z(370) - r.z(70), 5.0);
  for (const char* w : {"Wheel FL", "Wheel FR"}) {
    const double y = r.node(370, kBody + "/Wheels/" + w)["localPosition"][1].get<double>();
    EXPECT_GT(y, -0.32 - 0.1 + 0.02) << w << " hangs: it lost the ground";
  }
  const double needleRest = r.node(70, "Dashboard/Speedometer A/Needle A")["rotation"]["euler"][2];
  const double needleFast = r.node(370, "Dashboard/Speedometer A/Needle A")["rotation"]["euler"][2];
  EXPECT_LT(needleFast, needleRest - 5) << "gauge A turns clockwise with speed";
  const double bRest = r.node(70, "Dashboard/Speedometer B/Needle B")["rotation"]["euler"][2];
  const double bFast = r.node(370, "Dashboard/Speedometer B/Needle B")["rotation"]["euler"][2];
  EXPECT_GT(bFast, bRest + 5) << "gauge B turns anticlockwise with speed";
  // Right, then left: positive yaw turns right.
  EXPECT_GT(r.yaw(430), r.yaw(370) + 10);
  EXPECT_LT(r.yaw(490), r.yaw(430) - 10);
  // Braked from frame 491: standing still well before frame 690.
  EXPECT_LT(distance(r.node(690, kBody)["position"], r.node(700, kBody)["position"]), 0.01);
  EXPECT_EQ(r.node(690, "Tractor/Cockpit/Brake")["active"], true);
  EXPECT_EQ(r.node(700, "Tractor/Cockpit/Brake")["active"], false);
}

TEST(TractorYard, StopWithdrawsTheDriveAtTheNextPoll) {
  YardRun r("stop.txt", 400, "199,200,219,225,400");
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.tractor(199)["maxAccel"], 980.0);
  EXPECT_EQ(r.tractor(200)["startT"], true);
  EXPECT_EQ(r.tractor(200)["maxAccel"], 980.0) << "kept until a waiting sequence polls";
  EXPECT_EQ(r.fields(200, kBody, "AudioSource")["playing"], false);
  // The start's sequence granted the drive at frame 58 and polls 2.7 s (162 frames) later.
  EXPECT_EQ(r.tractor(219)["maxAccel"], 980.0);
  EXPECT_EQ(r.tractor(225)["maxAccel"], 0.0);
  EXPECT_EQ(r.tractor(225)["maxSteer"], 0.0);
  EXPECT_EQ(r.tractor(400)["maxAccel"], 0.0);
}

TEST(TractorYard, LoaderLiftsToItsLimitAndCarriesTheBucket) {
  YardRun r("loader.txt", 1000, "71,330,520,900,906,1000");
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.tractor(71)["c"], false) << "fitting the loader hands control to the front";
  EXPECT_EQ(r.node(71, kBody + "/Loader")["active"], true);
  // U raises the arm and J lowers it, as the controls say: the tool plate goes up, then down.
  const std::string plate = kBody + "/Loader/Loader Arm/Tool Plate";
  const double plateLow = r.node(71, plate)["position"][1];
  EXPECT_GT(r.node(330, plate)["position"][1].get<double>(), plateLow + 1) << "Z + U raises";
  EXPECT_LT(r.node(520, plate)["position"][1].get<double>(),
            r.node(330, plate)["position"][1].get<double>() - 1)
      << "Z + J lowers";
  const double armTop = r.tractor(330)["armRot"][0];
  EXPECT_LE(armTop, -45 + 25 * 0.0166667 + 1e-3) << "raised to its limit, short by under a step";
  EXPECT_GE(armTop, -45);
  EXPECT_NEAR(r.tractor(520)["armRot"][0].get<double>(), 30, 0.5);
  // Crept into the bucket: touching it, then the tool key mounts it on the loader.
  EXPECT_EQ(r.tractor(900)["Naves_A"], true);
  EXPECT_EQ(r.node(900, "Tractor/Cockpit/Pick Up")["active"], true);
  const std::string mounted =
      kBody + "/Loader/Loader Arm/Tool Plate/Point Loader Enter/Bucket Loader";
  ASSERT_TRUE(r.has(906, mounted));
  EXPECT_EQ(r.tractor(906)["BucketLoader_pro"], false);
  EXPECT_EQ(r.node(906, mounted)["components"].size(), 1u) << "its rigid body is gone";
  // Put down at the exit point: loose again, with a 110 kg body, lying in front of the tractor.
  ASSERT_TRUE(r.has(1000, "Bucket Loader"));
  EXPECT_EQ(r.tractor(1000)["BucketLoader_pro"], true);
  EXPECT_EQ(r.fields(1000, "Bucket Loader", "RigidBody")["mass"], 110.0);
  const json& exitPoint = r.node(1000, kBody + "/Point Loader Exit")["position"];
  const json& bucket = r.node(1000, "Bucket Loader")["position"];
  EXPECT_LT(std::hypot(exitPoint[0].get<double>() - bucket[0].get<double>(),
                       exitPoint[2].get<double>() - bucket[2].get<double>()),
            0.5);
}

TEST(TractorYard, PaintKeysRepaintTheBody) {
  YardRun r("paint.txt", 30, "0,15,30");
  ASSERT_TRUE(r.ok);
  auto look = [&](int frame, const char* part) {
    return r.fields(frame, kBody + "/" + part, "MeshRenderer")["materials"][0].get<std::string>();
  };
  EXPECT_EQ(look(0, "Bonnet"), "tractor_red");
  EXPECT_EQ(look(15, "Bonnet"), "tractor_green_dark");
  EXPECT_EQ(look(15, "Grille"), "tractor_green");
  EXPECT_EQ(look(30, "Bonnet"), "tractor_blue_dark");
  EXPECT_EQ(look(30, "Fender L"), "tractor_blue");
}

// Full lock held at speed on open flat ground (the steering buttons give full lock in a third of
// a second): the tractor comes round, sliding wide, and stays on its wheels. Without the tyres'
// pull raised toward the centre of mass it rolled over above about 5 m/s.
struct FullLockCase {
  const char* name;
  bool boost;       // B held from the start
  int turnAt;       // frame (of 0.02 s) the right lock goes on
  double minSpeed;  // m/s the run-up must reach by then
  friend void PrintTo(const FullLockCase& c, std::ostream* os) { *os << c.name; }
};

class FullLockAtSpeed : public testing::TestWithParam<FullLockCase> {};

TEST_P(FullLockAtSpeed, TheTractorComesRoundOnItsWheels) {
  const FullLockCase& c = GetParam();
  std::string script = "10 key down E\n11 key up E\n30 key down W\n";
  if (c.boost) script += "30 key down B\n";
  script += std::to_string(c.turnAt) + " key down D\n";
  std::vector<int> frames = {c.turnAt - 10};
  for (int f = c.turnAt; f <= c.turnAt + 250; f += 25) frames.push_back(f);
  std::string dumpAt;
  for (int f : frames) dumpAt += (dumpAt.empty() ? "" : ",") + std::to_string(f);
  const FurrowRun run = runFurrow(
      std::string("full-lock-") + c.name,
      {.scene = "two-tractors", .frames = frames.back(), .dumpAt = dumpAt, .script = script});
  ASSERT_EQ(run.status, 0) << run.command << "\n" << run.err;
  auto body = [&](int frame) -> const json& { return nodeAt(run.frame(frame), "Tractor A/Body"); };
  const double speed =
      (body(c.turnAt)["position"][2].get<double>() - body(frames[0])["position"][2].get<double>()) /
      (10 * 0.02);
  EXPECT_GT(speed, c.minSpeed) << "the run-up is fast enough to have rolled it";
  double turned = 0;  // degrees, summed step by step across the wrap at 360
  for (size_t i = 2; i < frames.size(); ++i) {
    const json& q = body(frames[i])["rotation"]["quat"];  // x, y, z, w
    const double x = q[0].get<double>(), z = q[2].get<double>();
    const double upY = 1 - 2 * (x * x + z * z);  // the body's up, its world y
    EXPECT_GT(upY, std::cos(10 * M_PI / 180)) << "tilted over 10 degrees at frame " << frames[i];
    const double step = body(frames[i])["rotation"]["euler"][1].get<double>() -
                        body(frames[i - 1])["rotation"]["euler"][1].get<double>();
    turned += std::remainder(step, 360.0);
  }
  EXPECT_GT(turned, 180) << "it came round";
}

INSTANTIATE_TEST_SUITE_P(Handling, FullLockAtSpeed,
                         testing::Values(FullLockCase{"cruising", false, 450, 6.5},
                                         FullLockCase{"boosted", true, 600, 9.5}),
                         [](const auto& c) { return std::string(c.param.name); });

}  // namespace

}  // namespace e2e::yard
