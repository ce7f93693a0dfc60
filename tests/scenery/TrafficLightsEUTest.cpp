// Traffic-light signals as the player sees them: the lamp materials of each signal's own
// renderer and the point lights on its children.

#include <gtest/gtest.h>

#include <string_view>

#include "SceneryFixture.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "scenery/TrafficLightsEU.h"

using namespace furrow;
using furrow::testing::SceneryTest;

namespace {

// Fills a renderer's material slots the way a scene file does, through its field list.
struct SlotFiller {
  std::vector<Material*> slots;
  void operator()(const char* name, std::vector<Material*>& v, unsigned = kNoFlags) {
    if (std::string_view(name) == "materials") v = slots;
  }
  template <class T>
  void operator()(const char*, T&, unsigned = kNoFlags) {}
  template <class F>
  void op(const char*, F) {}
};

constexpr Vec4 kLit{1, 1, 1, 1};
constexpr Vec4 kDimmed{0.2f, 0.2f, 0.2f, 1};
constexpr Vec4 kSharedLamp{0.5f, 0.5f, 0.5f, 1};
const char* const kLightNames[2][3] = {{"LightRed1", "LightYellow1", "LightGreen1"},
                                       {"LightRed2", "LightYellow2", "LightGreen2"}};

struct Signal {
  Node* node;
  TrafficLightsEU* lights;
  MeshRenderer* renderer;
};

class TrafficLights : public SceneryTest {
 protected:
  TrafficLights() {
    for (int i = 0; i < 5; ++i)
      shared.push_back(&engine.assets().put(
          "slot" + std::to_string(i),
          std::make_unique<Material>("slot" + std::to_string(i), kSharedLamp)));
    scene().beginLoading();
  }

  // A signal with five slots and both sets of light children (shadows on, as a scene has them).
  Signal addSignal(const std::string& name, int slots = 5) {
    Node& n = scene().createNode(name);
    auto& r = n.addComponent<MeshRenderer>();
    SlotFiller filler{std::vector<Material*>(shared.begin(), shared.begin() + slots)};
    r.fields(filler);
    for (auto& set : kLightNames)
      for (const char* light : set) {
        auto& l = scene().createNode(light, &n).addComponent<Light>();
        l.shadows = LightShadows::kSoft;
        l.range = 3;
      }
    return {&n, &n.addComponent<TrafficLightsEU>(), &r};
  }

  void load() { scene().finishLoading(); }

  static Light* light(const Signal& s, int set, int lamp) {
    Node* child = s.node->findChild(kLightNames[set][lamp]);
    return child ? child->getComponent<Light>() : nullptr;
  }
  // Lamp k lit, checked on the material copy and on every light source that takes part.
  static bool lit(const Signal& s, int lamp, int sets) {
    const Material* m = s.renderer->drawnMaterial(TrafficLightsEU::kFirstLampSlot + lamp);
    bool on = m->color == kLit;
    EXPECT_TRUE(on || m->color == kDimmed) << "lamp " << lamp << " neither lit nor dimmed";
    for (int set = 0; set < sets; ++set)
      EXPECT_EQ(light(s, set, lamp)->enabled(), on) << s.node->name() << " set " << set + 1;
    return on;
  }
  // Red, yellow, green as three letters, e.g. "R--", "RY-", "--G".
  static std::string show(const Signal& s, int sets = 1) {
    std::string out;
    for (int k = 0; k < 3; ++k) out += lit(s, k, sets) ? "RYG"[k] : '-';
    return out;
  }

  bool logged(std::string_view part) {
    for (const auto& line : engine.log().lines())
      if (line.text.find(part) != std::string::npos) return true;
    return false;
  }

  std::vector<Material*> shared;
};

constexpr float kDt = 0.125f;
constexpr float kFineFrame = 1.0f / 64;  // exact in binary; a mode ends at most a frame early

}  // namespace

TEST_F(TrafficLights, OppositeDirectionsRunTheCrossingTogether) {
  Signal a = addSignal("Signal North");
  Signal b = addSignal("Signal East");
  b.lights->crossway_direction = Crossway_Direction::DIRECTION2;
  load();
  // (time in seconds of the frame's end, north, east), inside each phase.
  const struct {
    float t;
    const char *north, *east;
  } phases[] = {
      {0.5f, "R--", "--G"},  {5.5f, "R--", "-Y-"},  {6.5f, "R--", "R--"},
      {7.5f, "RY-", "R--"},  {10, "--G", "R--"},    {13.5f, "-Y-", "R--"},
      {14.5f, "R--", "R--"}, {15.5f, "R--", "RY-"}, {17, "R--", "--G"},
  };
  int frame = 0;
  for (const auto& p : phases) {
    SCOPED_TRACE(p.t);
    for (; (frame + 1) * kFineFrame <= p.t; ++frame) {
      engine.runFrame(kFineFrame);
      ASSERT_FALSE(lit(a, 2, 1) && lit(b, 2, 1)) << "both green at " << (frame + 1) * kFineFrame;
    }
    EXPECT_EQ(show(a), p.north);
    EXPECT_EQ(show(b), p.east);
  }
  // Each signal dimmed its own copies; the shared lamp material and the housing are untouched.
  EXPECT_EQ(shared[2]->color, kSharedLamp);
  EXPECT_NE(a.renderer->material(2), b.renderer->material(2));
  EXPECT_FALSE(a.renderer->hasOwnCopy(0));
  EXPECT_FALSE(a.renderer->hasOwnCopy(1));
}

TEST_F(TrafficLights, OutOfOrderBlinksBothSetsYellowStartingDark) {
  Signal s = addSignal("Signal");
  s.lights->traffic_light_out_of_order_mode = true;
  s.lights->traffic_light_type_single = false;
  load();
  std::string last;
  int changes = 0;
  for (int i = 0; i < 224; ++i) {  // 3.5 s: halves of 2/3 s
    engine.runFrame(kFineFrame);
    std::string now = show(s, 2);
    ASSERT_TRUE(now == "---" || now == "-Y-") << now;
    if (i == 0) {
      EXPECT_EQ(now, "---");
    }
    if (!last.empty() && now != last) ++changes;
    last = now;
  }
  EXPECT_EQ(changes, 5);
}

TEST_F(TrafficLights, SwitchedOffStaysDarkEvenWhenOutOfOrder) {
  Signal s = addSignal("Signal");
  s.lights->traffic_light_active = false;
  s.lights->traffic_light_out_of_order_mode = true;
  load();
  for (int i = 0; i < 30; ++i) {
    engine.runFrame(1.0f / 3);
    ASSERT_EQ(show(s), "---");
  }
  // Read only at the start step: switching it on later changes nothing.
  s.lights->traffic_light_active = true;
  run(30, 1.0f / 3);
  EXPECT_EQ(show(s), "---");
}

TEST_F(TrafficLights, PausedGameFreezesTheSignal) {
  Signal s = addSignal("Signal");
  load();
  run(20, kDt);  // 2.5 s into direction 2's green: direction 1 red
  engine.time().setTimeScale(0);
  run(200, kDt);
  EXPECT_EQ(s.lights->mode(), 0);
  engine.time().setTimeScale(1);
  run(20, kDt);  // 5 s of game time in all
  EXPECT_EQ(s.lights->mode(), 1);
}

TEST_F(TrafficLights, WithoutRealLightsTheSourcesGoAndOnlyTheLampsChange) {
  Signal s = addSignal("Signal");
  s.lights->use_real_lights = false;
  s.lights->traffic_light_type_single = false;
  load();
  engine.runFrame(kDt);
  for (int set = 0; set < 2; ++set)
    for (int k = 0; k < 3; ++k) EXPECT_EQ(light(s, set, k), nullptr) << kLightNames[set][k];
  EXPECT_TRUE(engine.service<RenderWorld>().lights.items().empty());
  EXPECT_EQ(show(s, 0), "R--");
  run(54, kDt);
  EXPECT_EQ(show(s, 0), "RY-");
}

TEST_F(TrafficLights, LightSourcesAreSetUpAtCreation) {
  const struct {
    bool single, shadows;
  } cases[] = {{true, true}, {true, false}, {false, true}, {false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "single " << c.single << " shadows " << c.shadows);
    engine.resetScene();
    scene().beginLoading();
    Signal s = addSignal("Signal");
    s.lights->traffic_light_type_single = c.single;
    s.lights->cast_shadows = c.shadows;
    s.lights->real_lights_range = 25;
    load();
    const float intensity[3] = {0.5f, 0.4f, 0.3f};
    for (int set = 0; set < 2; ++set)
      for (int k = 0; k < 3; ++k) {
        Light* l = light(s, set, k);
        bool used = set == 0 || !c.single;
        // A set the signal does not use keeps what the scene gave it.
        EXPECT_EQ(l->range, used ? 25 : 3);
        EXPECT_EQ(l->castsShadows(), !used || c.shadows);
        if (used) {
          EXPECT_EQ(l->intensity, intensity[k]);
        }
      }
  }
}

TEST_F(TrafficLights, MissingSlotsOrLightsAreReportedAndTheClockStillRuns) {
  Signal s = addSignal("Signal", 3);
  s.node->findChild("LightGreen1")->setName("Spare");
  load();
  EXPECT_TRUE(logged("'Signal': needs a MeshRenderer with 5 material slots"));
  EXPECT_TRUE(logged("'Signal': no child 'LightGreen1' with a Light"));
  run(54, kDt);
  EXPECT_EQ(s.lights->mode(), 3);
  EXPECT_FALSE(s.renderer->hasOwnCopy(2));
}
