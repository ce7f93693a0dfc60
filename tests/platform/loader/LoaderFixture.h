/*
 * Gives the loader tests a set of small component types and a GoogleTest fixture that loads scene
 * text into an engine. Components name their members in a fields() template, and loaderRegistry()
 * registers the types, so scene text can set them by name. The fixture builds its engine from that
 * registry; a test calls load() first, then checks `errors` or fetches nodes and components by
 * path.
 */
#pragma once
// Component types that exercise every kind of field a scene file can set, and an engine whose
// assets are the small fixture tree under tests/platform/loader/data.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/loop/Engine.h"
#include "platform/scene/RegistryImpl.h"
#include "platform/scene/SceneLoader.h"

namespace furrow::test {

// FURROW_SOURCE_DIR must be a string literal, since it is joined to the next one at compile time.
inline const std::string kLoaderData = FURROW_SOURCE_DIR "/tests/platform/loader/data";

// An asset every name loads, except "missing".
struct Horn {
  static constexpr const char* kAssetKind = "horn";
  std::string name;
  static std::unique_ptr<Horn> loadAsset(Assets&, const std::string& name, std::string& error) {
    // A failure is a null result with the reason in `error`; that text ends up in the message of
    // the AssetThatCannotLoad case.
    if (name == "missing") {
      error = "no such file";
      return nullptr;
    }
    auto horn = std::make_unique<Horn>();
    horn->name = name;
    return horn;
  }
};

struct Body : Component {
  static constexpr const char* kTypeName = "Body";
  float mass = 1;
  int count = 0;
  template <class V>
  void fields(V& v) {
    v("mass", mass);
    v("count", count);
  }
};

// Found through a Body* reference: references match subclasses.
struct HeavyBody : Body {
  // Inherits fields() from Body, so it takes the same `mass` and `count` under its own type name.
  static constexpr const char* kTypeName = "HeavyBody";
};

enum class Gearbox { Park = 0, Drive = 1, Reverse = 2 };

// Not a Component, but its own fields() lets list elements be read member by member, with places
// such as spokes/0/node.
struct Spoke {
  Node* node = nullptr;  // required, inside a list of structs
  float radius = 0.4f;
  std::vector<int> pins;
  template <class V>
  void fields(V& v) {
    v("node", node);
    v("radius", radius);
    v("pins", pins);
  }
};

// One field of every kind.
struct Everything : Component {
  static constexpr const char* kTypeName = "Everything";
  bool flag = false;
  int count = 0;
  float speed = 0;
  double precise = 0;
  std::string label = "default";
  Vec2 v2{0, 0};
  Vec3 v3{0, 0, 0};
  Vec4 colour{0, 0, 0, 0};
  Quat turn = identityQuat();
  Key key = Key::None;
  Gearbox gear = Gearbox::Park;
  Node* target = nullptr;  // the one required reference
  Body* body = nullptr;
  Node* spare = nullptr;
  Horn* horn = nullptr;
  std::vector<Spoke> spokes;
  std::vector<Node*> marks;
  std::vector<Key> keys;
  // std::vector<bool> packs its elements and cannot hand out a bool&, so it needs different
  // handling from the other lists.
  std::vector<bool> lamps;
  int honks = 0;
  void honk() { ++honks; }

  template <class V>
  void fields(V& v) {
    v("flag", flag);
    v("count", count);
    v("speed", speed);
    v("precise", precise);
    v("label", label);
    v("v2", v2);
    v("v3", v3);
    v("colour", colour);
    v("turn", turn);
    v("key", key);
    v("gear", gear);
    v("target", target);
    // A reference without kOptional must be set, or the load fails.
    v("body", body, kOptional);
    v("spare", spare, kOptional);
    v("horn", horn, kOptional);
    v("spokes", spokes);
    v("marks", marks, kOptional);
    v("keys", keys);
    v("lamps", lamps);
    // kState marks a run-time value that a scene file may not set.
    v("honks", honks, kState);
    v.op("Honk", &Everything::honk);
  }
};

// Reads another component's field in awake, so it shows whether awake waited for the file.
struct Reader : Component {
  static constexpr const char* kTypeName = "Reader";
  Body* body = nullptr;
  float massSeenInAwake = -1;
  // -1 means awake has not run and -2 that it ran without a body. A mass of 1, Body's default,
  // would show that it ran before the file's value was written.
  void awake() override { massSeenInAwake = body ? body->mass : -2; }
  template <class V>
  void fields(V& v) {
    v("body", body);
  }
};

struct Binding : Component {
  static constexpr const char* kTypeName = "Binding";
  Key key = Key::None;
  Vec3 offset{0, 0, 0};
  Horn* horn = nullptr;
  int presses = 0;
  template <class V>
  void fields(V& v) {
    v("key", key);
    v("offset", offset);
    v("horn", horn, kOptional);
    v("presses", presses, kState);
  }
};

inline ComponentRegistry loaderRegistry() {
  ComponentRegistry reg;
  reg.add<Body>();
  reg.add<HeavyBody>();
  reg.add<Everything>();
  reg.add<Reader>();
  reg.add<Binding>();
  return reg;
}

class LoaderTest : public ::testing::Test {
 protected:
  // `engine` is built from `registry`, so `registry` must stay declared before it.
  LoaderTest() : registry(loaderRegistry()), engine(registry, EngineConfig{kLoaderData}) {}

  bool load(const std::string& text) {
    // Cleared so that a second load in one test counts only its own errors.
    errors.clear();
    return loadNodesFromText(engine.scene(), text, "t.json", errors);
  }
  Node& node(const std::string& path) {
    Node* n = engine.scene().findPath(path);
    // Throws because ASSERT macros work only in functions returning void; GoogleTest reports the
    // exception as a failure.
    if (!n) throw std::runtime_error("no node " + path);
    return *n;
  }
  template <class T>
  T& get(const std::string& path) {
    T* c = node(path).getComponent<T>();
    if (!c) throw std::runtime_error("no component on " + path);
    return *c;
  }
  std::string allErrors() const {
    std::string s;
    for (const auto& e : errors) s += e.oneLine() + "\n";
    return s;
  }

  ComponentRegistry registry;
  Engine engine;
  std::vector<LoadError> errors;
};

}  // namespace furrow::test
