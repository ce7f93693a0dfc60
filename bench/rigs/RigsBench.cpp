// N tractors each towing a trailer on flat ground at 50 Hz, three ways, side by side in one run:
//   floor    plain Bullet with its ray-cast vehicle and a point-to-point hitch (BulletFloor)
//   physics  our physics layer alone: bodies, wheel colliders and hitches matched to the floor
//            (1.5 t tractors, 0.8 t trailers), driven by setting the wheels' torques
//   game     the whole game: the game's own tractor prefab with its tipping trailer shown and
//            coupled, every component registered, driven by the keys as a player would
// For N = 1, 8 and 64: µs per frame, per rig, the ratio to the floor per rig, and the heap
// allocations per frame counted at the C allocator; times are the thread's CPU time. Pin it to
// one core for stable figures:
//   taskset -c 0 furrow_bench_rigs [steps]
// `furrow_bench_rigs --write-scene N FILE` writes the game's scene of N rigs instead, for
//   furrow --headless --scene FILE --frames 3000 --dt 0.02 --input drive.txt --profile
// `furrow_bench_rigs STEPS floor|physics|game N` runs one workload at one N alone, for perf and
//   callgrind (the other two would blur the profile).
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "BulletFloor.h"
#include "RigPattern.h"
#include "app/Registration.h"
#include "platform/heap/HeapCounter.h"
#include "platform/loop/Engine.h"
#include "platform/scene/Registry.h"
#include "tests/platform/physics/PhysicsRigs.h"

using namespace furrow;

namespace {

constexpr int kWarmUpSteps = 100;  // the game's engines start and the drive is granted
constexpr int kRigCounts[] = {1, 8, 64};

struct Figures {
  double usPerFrame = 0;
  double allocsPerFrame = 0;
  double metres = 0;  // the first tractor's path while timed: the rigs really drive
};

// CPU time of this thread, s: on a loaded machine other processes take turns on the pinned core
// too, and wall time would count their turns as ours.
double threadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Runs `warm` untimed steps, then `steps` timed ones.
Figures measure(int steps, const std::function<void(int)>& step,
                const std::function<Vec3()>& firstTractor) {
  for (int s = 0; s < kWarmUpSteps; ++s) step(s);
  Vec3 last = firstTractor();
  double metres = 0;
  const size_t allocsBefore = heap::allocationCount();
  const double start = threadSeconds();
  for (int s = kWarmUpSteps; s < kWarmUpSteps + steps; ++s) {
    step(s);
    const Vec3 now = firstTractor();
    metres += glm::length(now - last);
    last = now;
  }
  const double took = threadSeconds() - start;
  const size_t allocs = heap::allocationCount() - allocsBefore;
  return {took * 1e6 / steps, static_cast<double>(allocs) / steps, metres};
}

Figures floorFigures(int rigs, int steps) {
  bench::BulletFloor floor(rigs);
  return measure(
      steps, [&](int s) { floor.step(s); }, [&] { return floor.firstTractor(); });
}

Figures physicsFigures(int rigs, int steps) {
  ComponentRegistry registry;
  Engine engine(registry);
  rigs::makeGround(engine.scene());
  std::vector<rigs::Rig> tractors;
  for (int i = 0; i < rigs; ++i) {
    const btVector3 at = bench::rigPlace(i, 0.77f);
    rigs::Rig t = rigs::makeTractor(engine.scene(), Vec3(at.x(), at.y(), at.z()));
    t.body->mass = 1500;
    rigs::makeTrailer(engine.scene(), t).body->mass = 800;
    tractors.push_back(t);
  }
  return measure(
      steps,
      [&](int s) {
        const bench::RigControls c = bench::rigControls(s);
        for (rigs::Rig& t : tractors) t.drive(c.motorTorque, c.brakeTorque, c.steerDegrees);
        engine.runFrame(0.02f);
      },
      [&] { return tractors.front().root->position(); });
}

// The engine key, then the throttle held and the wheel turned right, for every tractor at once
// (they all read the same keys).
class Driver : public InputBackend {
 public:
  void poll(uint64_t frame, InputEvents& out) override {
    if (frame == 5) out.keys.push_back({Key::E, true});
    if (frame == 6) out.keys.push_back({Key::E, false});
    if (frame == 50) out.keys.push_back({Key::UpArrow, true});
    if (frame == 50) out.keys.push_back({Key::RightArrow, true});
  }
};

std::string gameScene(int rigs) {
  std::string s = R"({ "settings": { "fixedStep": 0.02 }, "nodes": [
    { "name": "Ground", "components": [ { "type": "PlaneCollider" } ] })";
  for (int i = 0; i < rigs; ++i) {
    const btVector3 at = bench::rigPlace(i, 0);
    const std::string name = "Rig " + std::to_string(i), tools = "Tools " + std::to_string(i);
    const std::string place = std::to_string(at.x()) + ", 0, " + std::to_string(at.z());
    // The loader tools it must know; they lie out of reach and take no part.
    s += ",\n    { \"name\": \"" + tools + "\", \"active\": false, \"children\": [" +
         R"({ "name": "Bucket" }, { "name": "Forks" }, { "name": "Spear" } ] })";
    s += ",\n    { \"prefab\": \"tractor\", \"name\": \"" + name + "\", \"position\": [" + place +
         R"(], "overrides": { "Trailers/trailer_2": { "active": true },
        "Body": { "components": { "Tractor_01": { "Bucket_Loader": ")" +
         tools + R"(/Bucket", "Forklift_Forks": ")" + tools + R"(/Forks", "Forks_for_loader": ")" +
         tools + R"(/Spear" } } } } })";
  }
  return s + "\n  ] }\n";
}

Figures gameFigures(int rigs, int steps) {
  const auto file = std::filesystem::temp_directory_path() /
                    ("furrow_bench_rigs_" + std::to_string(rigs) + ".json");
  std::ofstream(file) << gameScene(rigs);
  ComponentRegistry registry;
  registerAllComponents(registry);
  EngineConfig config;
  config.assetsDir = FURROW_ASSETS_DIR;
  Engine engine(registry, config);
  Driver driver;
  engine.input().setBackend(&driver);
  auto errors = engine.loadSceneNow(file.string());
  std::filesystem::remove(file);
  if (!errors.empty()) {
    std::fprintf(stderr, "game scene: %s\n", errors.front().oneLine().c_str());
    std::exit(1);
  }
  const Node* body = engine.scene().findPath("Rig 0/Body");
  return measure(
      steps, [&](int) { engine.runFrame(0.02f); }, [&] { return body->position(); });
}

// One workload at one N: µs per frame and the first tractor's path.
int runAlone(int steps, const std::string& workload, int rigs) {
  Figures f;
  if (workload == "floor")
    f = floorFigures(rigs, steps);
  else if (workload == "physics")
    f = physicsFigures(rigs, steps);
  else if (workload == "game")
    f = gameFigures(rigs, steps);
  else {
    std::fprintf(stderr, "unknown workload '%s' (floor, physics or game)\n", workload.c_str());
    return 2;
  }
  std::printf("%s, %d rigs: %.1f us/frame, %.2f us/rig, %.2f alloc/f, %.1f m\n", workload.c_str(),
              rigs, f.usPerFrame, f.usPerFrame / rigs, f.allocsPerFrame, f.metres);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::string(argv[1]) == "--write-scene") {
    std::ofstream out(argv[3]);
    out << gameScene(std::max(1, std::atoi(argv[2])));
    return out ? 0 : 1;
  }
  const int steps = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3000;
  if (argc == 4) return runAlone(steps, argv[2], std::max(1, std::atoi(argv[3])));
  std::printf("rigs: N tractors towing trailers, %d steps of 0.02 s (us = microseconds)\n", steps);
  std::printf("%4s | %-27s | %-42s | %-42s\n", "N", "floor (plain Bullet)",
              "physics layer (matched rigs)", "whole game (own prefabs)");
  std::printf("%4s | %9s %8s %7s | %9s %8s %6s %7s %7s | %9s %8s %6s %7s %7s\n", "", "us/frame",
              "us/rig", "m", "us/frame", "us/rig", "ratio", "alloc/f", "m", "us/frame", "us/rig",
              "ratio", "alloc/f", "m");
  for (int n : kRigCounts) {
    const Figures f = floorFigures(n, steps);
    const Figures p = physicsFigures(n, steps);
    const Figures g = gameFigures(n, steps);
    const double floorRig = f.usPerFrame / n;
    std::printf(
        "%4d | %9.1f %8.2f %7.1f | %9.1f %8.2f %6.2f %7.2f %7.1f | %9.1f %8.2f %6.2f %7.2f "
        "%7.1f\n",
        n, f.usPerFrame, floorRig, f.metres, p.usPerFrame, p.usPerFrame / n,
        p.usPerFrame / n / floorRig, p.allocsPerFrame, p.metres, g.usPerFrame, g.usPerFrame / n,
        g.usPerFrame / n / floorRig, g.allocsPerFrame, g.metres);
    std::fflush(stdout);
  }
  return 0;
}
