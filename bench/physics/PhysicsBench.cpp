// N tractors, each towing a trailer, driving in slow circles on flat ground for 3,000 physics
// steps (one minute of game time): the cost of the whole physics step per step and per rig.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "platform/scene/Registry.h"
#include "tests/platform/physics/PhysicsRigs.h"

using namespace furrow;
using namespace furrow::rigs;

namespace {

constexpr int kSteps = 3000;

void TractorsWithTrailers(benchmark::State& state) {
  const int rigs = static_cast<int>(state.range(0));
  double seconds = 0;
  for (auto _ : state) {
    ComponentRegistry registry;
    Engine engine(registry);
    makeGround(engine.scene());
    std::vector<Rig> tractors;
    for (int i = 0; i < rigs; ++i) {
      Rig t = makeTractor(engine.scene(), Vec3((i % 8) * 12.0f, 0.77f, (i / 8) * 16.0f));
      makeTrailer(engine.scene(), t);
      tractors.push_back(t);
    }
    const auto start = std::chrono::steady_clock::now();
    for (int s = 0; s < kSteps; ++s) {
      for (Rig& t : tractors)
        t.drive(s % 1000 < 800 ? 600.0f : 0.0f, s % 1000 < 800 ? 0 : 3000.0f, 15);
      engine.runFrame(0.02f);
    }
    // Only the steps count: building and tearing down the scene are not timed.
    const double took =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(took);
    seconds += took;
  }
  const double steps = static_cast<double>(state.iterations()) * kSteps;
  state.counters["us_per_step"] = seconds * 1e6 / steps;
  state.counters["us_per_rig_step"] = seconds * 1e6 / (steps * rigs);
}
}  // namespace

BENCHMARK(TractorsWithTrailers)
    ->Arg(1)
    ->Arg(8)
    ->Arg(64)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseManualTime();
