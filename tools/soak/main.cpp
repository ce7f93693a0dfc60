// furrow-soak: every scene of the build list (or the ones named) played headless for a stretch
// of game time under random input, with random taps on whatever buttons are on screen. Checks
// as it goes that every node stays finite and every body above the ground, that memory stays
// flat once warm, and that two runs with one seed end in the same state.
//
//   furrow-soak [--seconds S] [--seed N] [--assets DIR] [SCENE...]
//
// Exit status 0 when every scene held; 1 with one line per fault otherwise.

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "app/Registration.h"
#include "platform/loop/Engine.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Registry.h"
#include "platform/scene/StateDump.h"
#include "platform/storage/Storage.h"
#include "platform/ui/Button.h"
#include "tools/soak/RandomInput.h"

using namespace furrow;

namespace {

constexpr float kDt = 1.0f / 60;
constexpr float kLowestGround = -100;        // m: below this a body fell through the world
constexpr double kMaxGrowthMiB = 64;         // resident memory a warm game may still add
constexpr double kDeterminismSeconds = 120;  // game time the two seeded runs are compared over
constexpr uint64_t kFramesAway =
    1800;  // 30 s in another scene (a menu), then back to the soaked one

double residentMiB() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

bool finite(Vec3 v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// The first node that is not finite or a body under the ground; empty when all are sound.
std::string fault(Scene& scene) {
  std::vector<Node*> nodes;
  scene.allNodes(nodes);
  for (Node* n : nodes) {
    if (!finite(n->position())) return n->path() + " is at a non-finite position";
    if (auto* body = n->getComponent<RigidBody>();
        body && !body->isKinematic && n->activeInHierarchy()) {
      if (!finite(body->velocity())) return n->path() + " has a non-finite velocity";
      if (n->position().y < kLowestGround)
        return n->path() + " fell through the ground (y " + std::to_string(n->position().y) + ")";
    }
  }
  return {};
}

std::vector<Button*> buttonsOf(Scene& scene) {
  std::vector<Node*> nodes;
  scene.allNodes(nodes);
  std::vector<Button*> buttons;
  for (Node* n : nodes)
    if (auto* b = n->getComponent<Button>()) buttons.push_back(b);
  return buttons;
}

// Now and then a tap on a button that is on screen: menus open, levels load and restart. The
// pressed button is let go in the next frame only if it still exists: a Restart reloads the scene
// under the same name, and its buttons with it.
void tapSomething(Scene& scene, std::mt19937_64& random, Button*& pressed) {
  if (pressed) {
    const std::vector<Button*> live = buttonsOf(scene);
    if (std::find(live.begin(), live.end(), pressed) != live.end()) pressed->release();
    pressed = nullptr;
    return;
  }
  if (random() % 90 != 0) return;
  std::vector<Button*> buttons = buttonsOf(scene);
  std::erase_if(buttons, [](Button* b) { return !b->isActiveAndEnabled(); });
  if (buttons.empty()) return;
  pressed = buttons[random() % buttons.size()];
  pressed->press();
}

struct Run {
  std::string fault;  // empty when everything held
  double warmMiB = 0, endMiB = 0;
  std::string finalState;  // the state dump of the last frame
  double wallSeconds = 0;
};

Run play(const ComponentRegistry& registry, const std::string& assets, const std::string& scene,
         uint64_t seed, double seconds) {
  Run run;
  const auto began = std::chrono::steady_clock::now();
  const std::filesystem::path data = std::filesystem::temp_directory_path() /
                                     ("furrow-soak-" + std::to_string(getpid()) + "-" +
                                      std::to_string(seed) + "-" + std::to_string(random()));
  {
    Engine engine(registry, EngineConfig{assets, seed, true});
    engine.service<Storage>().openIn(data);
    RandomInput input(seed);
    engine.input().setBackend(&input);
    for (const auto& e : engine.loadSceneNow(scene)) run.fault += e.oneLine() + "; ";
    if (!run.fault.empty()) return run;
    std::mt19937_64 taps(seed * 7919 + 1);
    Button* pressed = nullptr;
    const auto frames = static_cast<uint64_t>(seconds / kDt);
    std::string lastScene = engine.scene().name();
    const std::string soaked = lastScene;
    uint64_t away = 0;
    for (uint64_t f = 1; f <= frames; ++f) {
      engine.runFrame(kDt);
      if (engine.scene().name() != lastScene) pressed = nullptr;  // its scene is gone
      lastScene = engine.scene().name();
      away = lastScene == soaked ? 0 : away + 1;
      if (away == kFramesAway) engine.loadScene(scene);
      tapSomething(engine.scene(), taps, pressed);
      if (f % 300 == 0 || f == frames) {
        if (std::string problem = fault(engine.scene()); !problem.empty()) {
          run.fault =
              "frame " + std::to_string(f) + " in " + engine.scene().name() + ": " + problem;
          break;
        }
      }
      if (f == frames / 10) run.warmMiB = residentMiB();
    }
    run.endMiB = residentMiB();
    StateDump dump;
    dump.capture(engine);
    run.finalState = dump.text();
  }
  std::filesystem::remove_all(data);
  run.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  return run;
}

}  // namespace

int main(int argc, char** argv) {
  double seconds = 600;
  uint64_t seed = 1;
  std::string assets = FURROW_ASSETS_DIR;
  std::vector<std::string> scenes;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--seconds" && i + 1 < argc)
      seconds = std::atof(argv[++i]);
    else if (a == "--seed" && i + 1 < argc)
      seed = std::strtoull(argv[++i], nullptr, 10);
    else if (a == "--assets" && i + 1 < argc)
      assets = argv[++i];
    else if (a.starts_with("--")) {
      std::cerr << "furrow-soak [--seconds S] [--seed N] [--assets DIR] [SCENE...]\n";
      return 2;
    } else
      scenes.push_back(a);
  }
  setenv("ALSOFT_DRIVERS", "null", 0);
  ComponentRegistry registry;
  registerAllComponents(registry);
  if (scenes.empty()) {
    Engine probe(registry, EngineConfig{assets, seed, true});
    scenes = probe.sceneNames();
  }
  int faults = 0;
  for (const std::string& scene : scenes) {
    const Run soak = play(registry, assets, scene, seed, seconds);
    const double shortRun = std::min(seconds, kDeterminismSeconds);
    const Run a = play(registry, assets, scene, seed + 1, shortRun);
    const Run b = play(registry, assets, scene, seed + 1, shortRun);
    std::string problem = soak.fault;
    if (problem.empty() && soak.endMiB - soak.warmMiB > kMaxGrowthMiB)
      problem = "memory grew from " + std::to_string(soak.warmMiB) + " to " +
                std::to_string(soak.endMiB) + " MiB";
    if (problem.empty() && (!a.fault.empty() || a.finalState != b.finalState))
      problem = a.fault.empty() ? "two runs with one seed ended in different states" : a.fault;
    std::printf("%-14s %7.0f s game time in %6.1f s: %s; memory %.1f -> %.1f MiB; %s\n",
                scene.c_str(), seconds, soak.wallSeconds, problem.empty() ? "held" : "FAULT",
                soak.warmMiB, soak.endMiB,
                a.finalState == b.finalState ? "two seeded runs alike" : "seeded runs differ");
    if (!problem.empty()) {
      std::printf("  %s: %s\n", scene.c_str(), problem.c_str());
      ++faults;
    }
    std::fflush(stdout);
  }
  return faults == 0 ? 0 : 1;
}
