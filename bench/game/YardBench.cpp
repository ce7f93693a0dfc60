// The yard as a player drives it: the whole game registry, the tractor with its wheels, loader,
// cockpit and trailers, physics on Bullet, headless media. The player starts the engine, then
// drives and steers in a slalom with the keys. Reports time per frame and the heap allocations
// per frame while driving; the game's steps are meant to make none (a timed sequence allocates
// its frame when the engine key is pressed, which happens before the measured frames).

#include <benchmark/benchmark.h>

#include "app/Registration.h"
#include "platform/heap/HeapCounter.h"
#include "platform/loop/Engine.h"
#include "platform/scene/Registry.h"

using namespace furrow;

namespace {

constexpr float kDt = 1.0f / 60.0f;
constexpr int kWarmUpFrames = 180;  // engine started at frame 5, drive granted 0.8 s later
constexpr int kMeasuredFrames = 1000;

// Holds the throttle from the start and swaps the steering keys every two seconds.
class SlalomDriver : public InputBackend {
 public:
  void poll(uint64_t frame, InputEvents& out) override {
    if (frame == 5) out.keys.push_back({Key::E, true});
    if (frame == 6) out.keys.push_back({Key::E, false});
    if (frame == 10) out.keys.push_back({Key::UpArrow, true});
    if (frame % 120 == 0) {
      bool right = (frame / 120) % 2 == 0;
      out.keys.push_back({right ? Key::LeftArrow : Key::RightArrow, false});
      out.keys.push_back({right ? Key::RightArrow : Key::LeftArrow, true});
    }
  }
};

void BM_YardDrive(benchmark::State& state) {
  ComponentRegistry registry;
  registerAllComponents(registry);
  EngineConfig config;
  config.assetsDir = FURROW_ASSETS_DIR;
  Engine engine(registry, config);
  SlalomDriver driver;
  engine.input().setBackend(&driver);
  auto errors = engine.loadSceneNow("yard");
  if (!errors.empty()) {
    state.SkipWithError(errors.front().oneLine().c_str());
    return;
  }
  for (int i = 0; i < kWarmUpFrames; ++i) engine.runFrame(kDt);

  Node* body = engine.scene().findPath("Tractor/Body");
  const Vec3 start = body ? body->position() : Vec3(0);
  size_t allocations = 0;
  int frames = 0;
  for (auto _ : state) {
    size_t before = heap::allocationCount();
    engine.runFrame(kDt);
    allocations += heap::allocationCount() - before;
    ++frames;
  }
  // The distance shows the tractor really drove during the measured frames.
  if (body) state.counters["metres_driven"] = glm::length(body->position() - start);
  state.counters["allocs_per_frame"] =
      benchmark::Counter(static_cast<double>(allocations) / frames);
}

}  // namespace

BENCHMARK(BM_YardDrive)->Iterations(kMeasuredFrames)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
