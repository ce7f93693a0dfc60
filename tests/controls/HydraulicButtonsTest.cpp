// The yard's tractor with each implement fitted in turn: exactly the buttons that implement
// reads show on the touch controls, and holding one moves the implement (and letting go stops
// a joint where it is).

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>

#include "app/Registration.h"
#include "controls/HydraulicButtons.h"
#include "platform/loop/Engine.h"
#include "platform/scene/Node.h"
#include "platform/scene/Registry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tractor/Tractor_01.h"

using namespace furrow;
using Labels = std::vector<std::string>;

namespace {

struct Fitting {
  const char* name;
  void (*fit)(Tractor_01&);  // null: nothing fitted
  bool toFront;              // press the control-mode button first
  Labels buttons;            // the buttons that show, in order
  size_t joints;             // the joints of the joint selector
  const char* hold;          // a button to hold ("+" holds the selector's Plus)
  const char* moves;         // the node whose parts that moves
  bool stopsOnRelease;       // a joint (not a two-position toggle, which glides on)
};

const Fitting kFittings[] = {
    {"Nothing", nullptr, false, {"REAR LIFT"}, 0, "REAR LIFT", "Tractor/Body/Rear Lift", false},
    {"Loader",
     [](Tractor_01& t) { t.LoaderCap(); },
     true,
     {"TO REAR", "ARM UP", "ARM DOWN", "PLATE UP", "PLATE DOWN", "TOOL"},
     0,
     "ARM UP",
     "Tractor/Body/Loader",
     true},
    {"FrontLift",
     [](Tractor_01& t) { t.LiftForBack(); },
     true,
     {"TO REAR", "FRONT LIFT"},
     0,
     "FRONT LIFT",
     "Tractor/Body/Front Lift",
     false},
    {"Shovel",
     [](Tractor_01& t) { t.ShovelOn(); },
     true,
     {"TO REAR", "BLADE UP", "BLADE DOWN", "REAR LIFT"},
     0,
     "BLADE DOWN",
     "Tractor/Body/Shovel",
     true},
    {"Backhoe",
     [](Tractor_01& t) { t.LoaderBack_B(); },
     false,
     {},
     6,
     "+",
     "Tractor/Body/Backhoe",
     true},
    {"TippingTrailer",
     [](Tractor_01& t) { t.OnTrailer_2(); },
     false,
     {"REAR LIFT", "TIP UP", "TIP DOWN", "TAILGATE"},
     0,
     "TIP UP",
     "Tractor/Trailers/trailer_2",
     true},
    {"MultiFunction",
     [](Tractor_01& t) { t.OnTrailer_1(); },
     false,
     {"REAR LIFT"},
     11,
     "+",
     "Tractor/Trailers/trailer_1",
     true},
    {"PlainTrailer",
     [](Tractor_01& t) { t.OnTrailer_4(); },
     false,
     {"REAR LIFT"},
     0,
     nullptr,
     nullptr,
     false},
};

void PrintTo(const Fitting& f, std::ostream* os) {
  *os << f.name;
}

class HydraulicButtonsTest : public testing::TestWithParam<Fitting> {
 protected:
  void SetUp() override {
    registerAllComponents(registry);
    engine = std::make_unique<Engine>(registry);
    // Presses land in the input phase of a frame, as a finger's do, so a went-down is seen.
    engine->setFrameInputHook([this](uint64_t) {
      auto now = std::move(inFrame);
      inFrame.clear();
      for (auto& f : now) f();
    });
    auto errors = engine->loadSceneNow("yard");
    ASSERT_TRUE(errors.empty()) << errors.front().oneLine();
    frames(2);
    tractor = scene().findPath("Tractor/Body")->getComponent<Tractor_01>();
    buttons = scene().findPath("Touch Controls")->getComponent<HydraulicButtons>();
    ASSERT_TRUE(tractor && buttons);
    tractor->engineSwitch.startT = false;  // as the engine key does
    tractor->StartStop_Tractor();
    frames(60);
  }
  Scene& scene() { return engine->scene(); }
  void press(Button* b) {
    inFrame.push_back([b] { b->press(); });
    frames(1);
  }
  void release(Button* b) {
    inFrame.push_back([b] { b->release(); });
    frames(1);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine->runFrame(1.0f / 50);
  }
  // The labels of the slots that show; each shows its picture too.
  Labels shown() {
    Labels out;
    for (Node* slot : buttons->slots)
      if (slot->activeInHierarchy()) {
        out.push_back(slot->findChild("Label")->getComponent<Text>()->text);
        const Node* icon = slot->findChild("Icon");
        EXPECT_TRUE(icon->activeInHierarchy() && icon->getComponent<Image>()->sprite)
            << out.back() << " has no icon";
      }
    return out;
  }
  Button* button(const std::string& label) {
    if (label == "+")
      return scene()
          .findPath("Touch Controls/Controls/Hydraulics/Joints/Plus")
          ->getComponent<Button>();
    for (Node* slot : buttons->slots)
      if (slot->activeInHierarchy() &&
          slot->findChild("Label")->getComponent<Text>()->text == label)
        return slot->getComponent<Button>();
    return nullptr;
  }
  // Every local pose below `path`, to see whether anything of the implement moved.
  std::map<std::string, std::pair<Vec3, Quat>> poses(const std::string& path) {
    std::map<std::string, std::pair<Vec3, Quat>> out;
    std::vector<Node*> nodes;
    scene().allNodes(nodes);
    for (Node* n : nodes)
      if (n->path().rfind(path + "/", 0) == 0 && n->path().find("Wheel") == std::string::npos)
        out[n->path()] = {n->localPosition(), n->localRotation()};
    return out;
  }
  static bool same(const std::map<std::string, std::pair<Vec3, Quat>>& a,
                   const std::map<std::string, std::pair<Vec3, Quat>>& b) {
    for (const auto& [path, pose] : a) {
      const auto& other = b.at(path);
      if (glm::length(pose.first - other.first) > 1e-4f ||
          std::abs(glm::dot(pose.second, other.second)) < 1 - 1e-6f)
        return false;
    }
    return true;
  }

  ComponentRegistry registry;
  std::unique_ptr<Engine> engine;
  Tractor_01* tractor = nullptr;
  HydraulicButtons* buttons = nullptr;
  std::vector<std::function<void()>> inFrame;  // run in the next frame's input phase
};

TEST_P(HydraulicButtonsTest, ExactlyTheFittedImplementsButtonsShowAndMoveIt) {
  const Fitting& f = GetParam();
  if (f.fit) f.fit(*tractor);
  frames(2);
  if (f.toFront && !shown().empty() && shown().front() == "TO FRONT") {
    Button* mode = button("TO FRONT");
    press(mode);
    release(mode);
    frames(1);
  }
  EXPECT_EQ(shown(), f.buttons);
  EXPECT_EQ(buttons->shown().joints.size(), f.joints);
  EXPECT_EQ(scene().findPath("Touch Controls/Controls/Hydraulics/Joints")->activeSelf(),
            f.joints > 0);
  if (!f.hold) return;

  Button* b = button(f.hold);
  ASSERT_TRUE(b) << f.hold;
  const auto before = poses(f.moves);
  ASSERT_FALSE(before.empty());
  press(b);
  frames(40);
  release(b);
  frames(f.stopsOnRelease ? 1 : 60);
  const auto held = poses(f.moves);
  EXPECT_FALSE(same(before, held)) << f.hold << " moved nothing of " << f.moves;
  if (!f.stopsOnRelease) return;
  frames(30);
  EXPECT_TRUE(same(held, poses(f.moves))) << "letting go of " << f.hold << " stops it";
}

INSTANTIATE_TEST_SUITE_P(Implements, HydraulicButtonsTest, testing::ValuesIn(kFittings),
                         [](const auto& p) { return std::string(p.param.name); });

// The joint selector walks the backhoe's joints both ways, and its buttons follow the joint.
TEST_F(HydraulicButtonsTest, TheJointSelectorWalksTheJointsAndItsButtonsHoldTheirKeys) {
  tractor->LoaderBack_B();
  frames(2);
  const auto& joints = buttons->shown().joints;
  ASSERT_EQ(joints.size(), 6u);
  Text* name =
      scene().findPath("Touch Controls/Controls/Hydraulics/Joints/Name")->getComponent<Text>();
  EXPECT_EQ(name->text, joints[0].name);
  buttons->SelectPrev();
  EXPECT_EQ(name->text, joints[5].name);
  buttons->SelectNext();
  buttons->SelectNext();
  EXPECT_EQ(name->text, joints[1].name);
  Button* plus = button("+");
  press(plus);
  EXPECT_TRUE(engine->input().getKey(joints[1].select));
  EXPECT_TRUE(engine->input().getKey(joints[1].plus));
  release(plus);
  EXPECT_FALSE(engine->input().getKey(joints[1].select));
}

}  // namespace

// The loader under front control with a tipping trailer behind needs more buttons than there are
// slots: the last slot pages through them, and a button on the second page works like any other.
TEST_F(HydraulicButtonsTest, MoreButtonsThanSlotsPageThroughMore) {
  tractor->LoaderCap();
  tractor->OnTrailer_2();
  frames(2);
  if (Button* mode = button("TO FRONT")) {
    press(mode);
    release(mode);
    frames(1);
  }
  ASSERT_EQ(buttons->slots.size(), 8u);
  EXPECT_EQ(shown(), (Labels{"TO REAR", "ARM UP", "ARM DOWN", "PLATE UP", "PLATE DOWN", "TOOL",
                             "TIP UP", "MORE 1/2"}));
  Button* more = button("MORE 1/2");
  ASSERT_TRUE(more);
  press(more);
  release(more);
  EXPECT_EQ(shown(), (Labels{"TIP DOWN", "TAILGATE", "MORE 2/2"}));
  Button* tipDown = button("TIP DOWN");
  ASSERT_TRUE(tipDown);
  press(tipDown);
  for (Key k : buttons->shown().buttons[7].keys) EXPECT_TRUE(engine->input().getKey(k));
  release(tipDown);
  more = button("MORE 2/2");
  ASSERT_TRUE(more);
  press(more);
  release(more);
  EXPECT_EQ(shown().front(), "TO REAR");
}
