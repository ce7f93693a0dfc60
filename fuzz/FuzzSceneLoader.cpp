// Scene and prefab text, as a file would hold it, loaded into the running game's engine with
// every component type registered and the game's own prefabs at hand; then two frames run, so
// that what the loader let through also meets physics, the UI and the components' steps.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/Registration.h"
#include "platform/loop/Engine.h"
#include "platform/scene/Registry.h"
#include "platform/scene/SceneLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static furrow::ComponentRegistry* registry = [] {
    auto* r = new furrow::ComponentRegistry;
    furrow::registerAllComponents(*r);
    return r;
  }();
  furrow::Engine engine(*registry, furrow::EngineConfig{FURROW_ASSETS_DIR});
  std::vector<furrow::LoadError> errors;
  const std::string text(reinterpret_cast<const char*>(data), size);
  if (furrow::loadNodesFromText(engine.scene(), text, "fuzz.json", errors)) {
    engine.runFrame(0.02f);
    engine.runFrame(0.02f);
  }
  return 0;
}
