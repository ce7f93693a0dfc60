#pragma once
// A headless engine with one on-screen control panel: a canvas of the reference size holding a
// "Horn" button in the bottom-right corner and, over the horn's left half, a smaller "Lights"
// button drawn after it. Each button calls an operation of a recorder component.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioRegistration.h"
#include "platform/loop/Engine.h"
#include "platform/render/RenderRegistration.h"
#include "platform/render/RenderWorld.h"
#include "platform/scene/Registry.h"
#include "platform/scene/RegistryImpl.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiRegistration.h"

namespace furrow::test {

struct Recorder : Component {
  static constexpr const char* kTypeName = "Recorder";
  std::vector<std::string> calls;
  void HornOn() { calls.push_back("HornOn"); }
  void HornOff() { calls.push_back("HornOff"); }
  void Lights() { calls.push_back("Lights"); }
  template <class V>
  void fields(V& v) {
    v.op("HornOn", &Recorder::HornOn);
    v.op("HornOff", &Recorder::HornOff);
    v.op("Lights", &Recorder::Lights);
  }
};

class UiFixture {
 public:
  UiFixture() {
    registerAudioComponents(registry);
    registerRenderComponents(registry);
    registerUiComponents(registry);
    registry.add<Recorder>();
    engine = std::make_unique<Engine>(registry);
    Scene& s = engine->scene();
    Node& tractor = s.createNode("Tractor");
    recorder = &tractor.addComponent<Recorder>();
    Node& ui = s.createNode("Dashboard");
    canvas = &ui.addComponent<Canvas>();
    horn = &addButton(ui, "Horn", {200, 120}, {-40, 40}, "HornOn", "HornOff");
    lights = &addButton(ui, "Lights", {60, 60}, {-170, 60}, "Lights", "");
    engine->runFrame(0.02f);  // start: the buttons bind
  }

  // A button hanging from the canvas's bottom-right corner by its own bottom-right corner.
  Button& addButton(Node& parent, const std::string& name, Vec2 size, Vec2 offset,
                    const std::string& press, const std::string& release) {
    Node& n = engine->scene().createNode(name, &parent);
    auto& image = n.addComponent<Image>();
    image.size = size;
    image.anchor = image.pivot = Vec2(1, 0);
    image.anchoredPosition = Vec2(offset.x, offset.y);
    auto& b = n.addComponent<Button>();
    b.target = engine->scene().findPath("Tractor");
    b.component = "Recorder";
    b.onPress = press;
    b.onRelease = release;
    return b;
  }

  RenderWorld& world() { return engine->service<RenderWorld>(); }
  void setWindow(float width, float height) { world().safeArea = Rect{{0, 0}, {width, height}}; }
  // Where on the window, in pixels from the top-left, the centre of `b` is drawn.
  Vec2 pixelOf(const Button& b, Vec2 within = {0.5f, 0.5f}) const {
    const auto* image = b.node().getComponent<Image>();
    Rect r = image->rect();
    return canvas->fit().toScreen(r.min + r.size * within);
  }

  ComponentRegistry registry;
  std::unique_ptr<Engine> engine;
  Recorder* recorder = nullptr;
  Canvas* canvas = nullptr;
  Button* horn = nullptr;
  Button* lights = nullptr;
};

}  // namespace furrow::test
