// The frame loop with a scene the size of a busy level: 1,000 nodes (100 machines of a root and
// nine parts) carrying 3,000 components of three small kinds that do what game components do
// each step (a little arithmetic, transform writes and reads through the hierarchy), a few
// timed sequences waiting in a loop, and keys pressed and released through an input backend.
// Reports time per frame and the heap allocations per frame once the scene has warmed up; the loop
// is meant to make none.

#include <benchmark/benchmark.h>

#include <cmath>

#include "platform/heap/HeapCounter.h"
#include "platform/loop/Engine.h"
#include "platform/scene/Registry.h"

using namespace furrow;

namespace {

constexpr int kMachines = 100;
constexpr int kPartsPerMachine = 9;
constexpr int kSequenceOwners = 20;
constexpr float kDt = 1.0f / 60.0f;
constexpr int kWarmUpFrames = 120;
constexpr int kMeasuredFrames = 1000;

// Integrates a velocity in the physics step and writes the position in the frame step.
struct Bobber : Component {
  Vec3 base{0}, velocity{0};
  float phase = 0;
  void physicsStep() override {
    const float dt = scene().time().deltaTime();
    phase += dt;
    velocity.y = std::cos(phase * 2.0f);
  }
  void frameStep() override {
    base += velocity * scene().time().deltaTime();
    node().setLocalPosition(base);
  }
};

// Turns its node by Euler angles every frame and reads the world result back in the late step,
// as wheels and hydraulic joints do.
struct Spinner : Component {
  Vec3 angles{0};
  float rate = 45;
  float checksum = 0;
  void frameStep() override {
    angles.y = repeat(angles.y + rate * scene().time().deltaTime(), 360.0f);
    node().setLocalEulerAngles(angles);
  }
  void lateStep() override { checksum += node().up().y; }
};

// Faces another node in the late step, as the rams of the machines do.
struct Follower : Component {
  Node* target = nullptr;
  float drag = 0.1f;
  void physicsStep() override { drag = drag * 0.99f + 0.001f; }
  void lateStep() override {
    if (target) node().lookAt(target->position(), node().up());
  }
};

// Owns a sequence that waits and ticks for as long as the scene runs.
struct Ticker : Component {
  int ticks = 0;
  void start() override { scene().sequences().start(*this, tick()); }
  Sequence tick() {
    for (;;) {
      co_await waitSeconds(0.05f);
      ++ticks;
      co_await nextFrame();
    }
  }
};

// A player who keeps pressing and releasing a few keys, so the input phase has events to take
// in every few frames, as it does in play.
class TappingPlayer : public InputBackend {
 public:
  void poll(uint64_t frame, InputEvents& out) override {
    if (frame % 15 == 0) {
      down_ = !down_;
      for (Key k : {Key::W, Key::J, Key::L}) out.keys.push_back({k, down_});
    }
  }

 private:
  bool down_ = false;
};

void buildScene(Scene& scene) {
  for (int m = 0; m < kMachines; ++m) {
    Node& root = scene.createNode("Machine");
    root.setLocalPosition(Vec3(m * 5.0f, 0, 0));
    Node* previous = &root;
    for (int p = 0; p <= kPartsPerMachine; ++p) {
      Node& n = p == 0 ? root : scene.createNode("Part", previous);
      n.setLocalPosition(Vec3(0, 0.5f, 1));
      n.addComponent<Bobber>().phase = static_cast<float>(p);
      n.addComponent<Spinner>().rate = 10.0f * static_cast<float>(p + 1);
      n.addComponent<Follower>().target = p == 0 ? nullptr : &root;
      previous = p % 3 == 2 ? &root : &n;  // chains of three below each root
    }
  }
  for (int i = 0; i < kSequenceOwners; ++i) scene.createNode("Clock").addComponent<Ticker>();
}

void BM_FrameLoop(benchmark::State& state) {
  ComponentRegistry registry;
  TappingPlayer player;
  Engine engine(registry);
  engine.input().setBackend(&player);
  buildScene(engine.scene());
  for (int i = 0; i < kWarmUpFrames; ++i) engine.runFrame(kDt);

  const size_t before = heap::allocationCount();
  for (auto _ : state) engine.runFrame(kDt);
  const size_t allocations = heap::allocationCount() - before;

  const double frames = static_cast<double>(state.iterations());
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / frames;
  state.counters["frames_per_s"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
}

}  // namespace

// One iteration is one frame, so the reported time is the time per frame.
BENCHMARK(BM_FrameLoop)->Iterations(kMeasuredFrames)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
