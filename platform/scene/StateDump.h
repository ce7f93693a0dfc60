#pragma once
// The state dump: what a headless run leaves behind to compare, replay and test against
// (docs/state-dump.md). Each capture adds one frame holding every node of the current scene with
// its flags and transforms and every component with its reflected fields. The same build and
// input always give the same bytes.

#include <functional>
#include <memory>
#include <string>

#include "platform/scene/FieldWriter.h"

namespace furrow {

class Engine;

class StateDump {
 public:
  StateDump();
  ~StateDump();
  StateDump(const StateDump&) = delete;
  StateDump& operator=(const StateDump&) = delete;

  // Each capture also writes `name` with what `section` says of the engine then (the runner adds
  // the states of services the core does not know, such as the adverts).
  using Section = std::function<DumpJson(Engine&)>;
  void addSection(std::string name, Section section);
  // Adds the current scene as it stands now, labelled with the engine's frame number.
  void capture(Engine& engine);
  size_t frameCount() const;
  // The whole dump as JSON text, ending in a newline.
  std::string text() const;
  // Writes text() to `path`; false with `error` set when the file cannot be written.
  bool writeFile(const std::string& path, std::string& error) const;

 private:
  struct Data;
  std::unique_ptr<Data> data_;
};

}  // namespace furrow
