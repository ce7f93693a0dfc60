// Input-script text: parsed, and when it parses, played into the engine's input for the frames
// it names (up to a bound), the way the runner plays --input.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/input/Input.h"
#include "platform/input/ScriptedInput.h"
#include "platform/loop/Engine.h"
#include "platform/scene/Registry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static furrow::ComponentRegistry registry;
  std::vector<furrow::ScriptError> errors;
  furrow::InputScript script = furrow::parseInputScript(
      std::string(reinterpret_cast<const char*>(data), size), "fuzz.txt", errors);
  for (const auto& e : errors) (void)e.oneLine();
  if (!errors.empty()) return 0;
  uint64_t last = 0;
  for (const auto& e : script.events) last = std::max(last, e.frame);
  furrow::ScriptedInput input(std::move(script));
  furrow::Engine engine(registry);
  engine.input().setBackend(&input);
  for (uint64_t f = 0; f <= std::min<uint64_t>(last, 200); ++f) {
    engine.runFrame(0.02f);
    (void)input.nodeEventsOf(f);
  }
  return 0;
}
