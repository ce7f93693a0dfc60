/*
 * Builds a JSON snapshot of the engine's scene at each capture and renders the collected frames as
 * text. capture() walks the nodes, turns each into JSON with its components through the registry,
 * adds the registered sections, and appends one frame to the root held in Data. text() lays out
 * that root with writePretty, and writeFile() stores the same text, so captures accumulate until
 * the dump is read out.
 */
#include "platform/scene/StateDump.h"

#include <algorithm>
#include <fstream>

#include "platform/loop/Engine.h"
#include "platform/scene/FieldWriter.h"
#include "platform/scene/Registry.h"

namespace furrow {

// The root starts with a null scene name, which the first capture fills, and an empty frame list,
// so a dump without captures is still a complete document.
struct StateDump::Data {
  DumpJson root = {{"scene", nullptr}, {"frames", DumpJson::array()}};
  std::vector<std::pair<std::string, Section>> sections;
};

namespace {

// A component whose type is not registered still gets an entry, with "?" as its type and no
// "fields" key, so the component list keeps its length and order.
DumpJson componentJson(const ComponentRegistry& registry, Component& c) {
  const ComponentType* type = registry.typeOf(c);
  DumpJson out = {{"type", type ? type->name : "?"}, {"enabled", c.enabled()}};
  if (!type) return out;  // nothing is known of its fields
  DumpJson fields = DumpJson::object();
  FieldWriter writer(fields);
  type->write(c, writer);
  out["fields"] = std::move(fields);
  return out;
}

DumpJson nodeJson(const ComponentRegistry& registry, const Node& n) {
  DumpJson out = {
      {"path", n.path()},
      {"name", n.name()},
      {"tag", n.tag()},
      {"active", n.activeSelf()},
      {"activeInHierarchy", n.activeInHierarchy()},
      {"localPosition", FieldWriter::toJson(n.localPosition())},
      {"position", FieldWriter::toJson(n.position())},
      {"localRotation", FieldWriter::quatJson(n.localRotation())},
      {"rotation", FieldWriter::quatJson(n.rotation())},
      {"localScale", FieldWriter::toJson(n.localScale())},
  };
  DumpJson components = DumpJson::array();
  for (const auto& c : n.components()) components.push_back(componentJson(registry, *c));
  out["components"] = std::move(components);
  return out;
}

std::string scalarText(const DumpJson& v) {
  // Names that are not valid UTF-8 are written with U+FFFD rather than failing the dump.
  return v.dump(-1, ' ', false, DumpJson::error_handler_t::replace);
}

// An empty array counts as flat too, since none of its items is an array or object.
bool isFlat(const DumpJson& v) {
  return v.is_array() && std::none_of(v.begin(), v.end(),
                                      [](const DumpJson& item) { return item.is_structured(); });
}

// Like JSON's usual two-space layout, but a list of plain values (a position, a quaternion)
// stays on one line, so a node reads in a screenful and a diff shows whole vectors.
void writePretty(const DumpJson& v, int indent, std::string& out) {
  // Scalars and empty objects go out through scalarText; flat arrays are joined here, so [0, 1, 0]
  // stays on one line. Only what remains recurses below.
  if (!v.is_structured() || v.empty() || isFlat(v)) {
    if (!v.is_array()) return void(out += scalarText(v));
    out += '[';
    for (size_t i = 0; i < v.size(); ++i) out += (i ? ", " : "") + scalarText(v[i]);
    return void(out += ']');
  }
  const std::string pad(static_cast<size_t>(indent + 2), ' ');
  out += v.is_object() ? "{\n" : "[\n";
  size_t i = 0;
  for (auto it = v.begin(); it != v.end(); ++it, ++i) {
    out += pad;
    // The key goes through scalarText as a JSON string, which adds the quotes and escapes.
    if (v.is_object()) out += scalarText(it.key()) + ": ";
    writePretty(*it, indent + 2, out);
    out += i + 1 < v.size() ? ",\n" : "\n";
  }
  out += std::string(static_cast<size_t>(indent), ' ') + (v.is_object() ? "}" : "]");
}

}  // namespace

StateDump::StateDump() : data_(std::make_unique<Data>()) {}
StateDump::~StateDump() = default;

// Sections run at every capture made after this call. Pick a name that differs from the frame's
// own keys: a section called "time" would replace that value.
void StateDump::addSection(std::string name, Section section) {
  data_->sections.emplace_back(std::move(name), std::move(section));
}

void StateDump::capture(Engine& engine) {
  Scene& scene = engine.scene();
  // Only the first capture sets the root's scene name; later frames carry their own.
  if (data_->root["scene"].is_null()) data_->root["scene"] = scene.name();
  std::vector<Node*> nodes;
  scene.allNodes(nodes);
  DumpJson list = DumpJson::array();
  for (Node* n : nodes) list.push_back(nodeJson(engine.registry(), *n));
  DumpJson frame = {
      {"frame", engine.frame()},
      {"scene", scene.name()},  // a run may load another scene on the way
      {"time", engine.time().time()},
      {"timeScale", FieldWriter::tidy(engine.time().timeScale())},
      {"quality", engine.qualityLevel()},
  };
  for (const auto& [name, section] : data_->sections) frame[name] = section(engine);
  frame["nodes"] = std::move(list);
  data_->root["frames"].push_back(std::move(frame));
}

size_t StateDump::frameCount() const {
  return data_->root["frames"].size();
}

std::string StateDump::text() const {
  std::string out;
  writePretty(data_->root, 0, out);
  return out + "\n";
}

bool StateDump::writeFile(const std::string& path, std::string& error) const {
  // Binary mode writes the newlines as they are, so the file's bytes match text().
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (out) out << text();
  if (!out) error = path + ": cannot write the state dump";
  return static_cast<bool>(out);
}

}  // namespace furrow
