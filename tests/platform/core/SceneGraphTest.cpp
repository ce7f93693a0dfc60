// The scene graph: transforms through a hierarchy, lookups, activation, components switched on
// and off, and destruction at the end of the frame.

#include <cmath>
#include <cstring>
#include <vector>

#include "EngineFixture.h"
#include "tests/support/ExpectVec.h"

using namespace furrow;
using namespace furrow::test;

namespace {

class SceneGraph : public EngineFixture {
 protected:
  // A tractor body turned a quarter right and scaled twice, with a part hanging off it: the
  // part sits one unit ahead of the body, turned a further quarter, stretched three times in y.
  SceneGraph() : body(node("Body")), part(node("Part", &body)) {
    body.setLocalPosition({10, 0, 0});
    body.setLocalRotation(fromEuler(0, 90, 0));
    body.setLocalScale({2, 2, 2});
    part.setLocalPosition({0, 0, 1});
    part.setLocalRotation(fromEuler(0, 90, 0));
    part.setLocalScale({1, 3, 1});
  }
  Node& body;
  Node& part;
};

}  // namespace

TEST_F(SceneGraph, WorldTransformComposesPositionRotationAndScale) {
  // Part's offset (0,0,1) is scaled to (0,0,2) by the body, turned right to (2,0,0), moved by
  // the body's (10,0,0). Two quarter turns face it backwards.
  expectVec(part.position(), {12, 0, 0});
  expectVec(part.forward(), {0, 0, -1});
  expectVec(part.right(), {-1, 0, 0});
  expectVec(part.up(), {0, 1, 0});
  expectVec(part.lossyScale(), {2, 6, 2});
  expectVec(part.eulerAngles(), {0, 180, 0}, 1e-3f);

  // A grandchild one unit up: stretched to 3 by Part, to 6 by the body.
  Node& tip = node("Tip", &part);
  tip.setLocalPosition({0, 1, 0});
  expectVec(tip.position(), {12, 6, 0});

  // Moving the body moves everything below it, though their cached world values were read.
  body.setPosition({0, 0, 0});
  expectVec(part.position(), {2, 0, 0});
  expectVec(tip.position(), {2, 6, 0});
}

TEST_F(SceneGraph, ChildRotationAppliesInTheParentsFrame) {
  // Body yawed right, part pitched 90 inside it: the part's nose points down and its up, which
  // the pitch tips forward, is the body's forward, the world's right.
  part.setLocalRotation(fromEuler(90, 0, 0));
  expectVec(part.forward(), {0, -1, 0});
  expectVec(part.up(), {1, 0, 0});
}

TEST_F(SceneGraph, WorldSettersUnderATurnedScaledParent) {
  part.setPosition({10, 4, 0});
  expectVec(part.localPosition(), {0, 2, 0});  // undo the body's scale of 2
  expectVec(part.position(), {10, 4, 0});

  part.setRotation(identityQuat());
  expectVec(part.forward(), {0, 0, 1});
  expectVec(part.localEulerAngles(), {0, 270, 0}, 1e-3f);  // undo the body's quarter turn

  part.setEulerAngles({30, 0, 0});
  expectVec(part.eulerAngles(), {30, 0, 0}, 1e-3f);
}

TEST_F(SceneGraph, TransformPointAndItsInverse) {
  // Part's local +x: stretched (1,0,0), turned to (0,0,-1), moved to the part's origin (0,0,0)
  // in the body; the body scales, turns and moves that to (10,0,0).
  expectVec(part.transformPoint({1, 0, 0}), {10, 0, 0});
  expectVec(part.transformPoint({0, 0, 0}), part.position());
  for (Vec3 p : {Vec3(1, 2, 3), Vec3(-4, 0.5f, 7)}) {
    expectVec(part.inverseTransformPoint(part.transformPoint(p)), p, 1e-4f);
    expectVec(body.transformPoint(body.inverseTransformPoint(p)), p, 1e-4f);
  }
  expectVec(part.transformDirection({0, 0, 1}), part.forward());
}

TEST_F(SceneGraph, LookAtPointsTheWorldForwardAtTheTarget) {
  Vec3 target(20, 5, -3);
  part.lookAt(target);
  expectVec(part.forward(), glm::normalize(target - part.position()));
  EXPECT_GT(part.up().y, 0.0f);
}

TEST_F(SceneGraph, TransformVersionCountsOwnAndParentMoves) {
  Node& tip = node("Tip", &part);
  uint64_t b = body.transformVersion(), p = part.transformVersion(), t = tip.transformVersion();
  body.setLocalPosition({1, 2, 3});
  body.setLocalRotation(fromEuler(0, 10, 0));  // a second move before anything reads the world
  EXPECT_EQ(body.transformVersion(), b + 2);
  EXPECT_EQ(part.transformVersion(), p + 2);
  EXPECT_EQ(tip.transformVersion(), t + 2);
  (void)tip.position();
  part.setLocalScale({1, 1, 1});
  EXPECT_EQ(body.transformVersion(), b + 2);  // a child's move leaves the parent alone
  EXPECT_EQ(part.transformVersion(), p + 3);
  EXPECT_EQ(tip.transformVersion(), t + 3);
  tip.setParent(nullptr);
  EXPECT_EQ(tip.transformVersion(), t + 4);  // reparenting moves it in the world
}

// World values are kept until something at or above a node moves, and a move does not visit
// what lies below: each read must still see every move above it, after reads in between, through
// a chain deeper than a read walks in one go, under a parent that stands still (whose inverse is
// kept), and after reparenting.
TEST_F(SceneGraph, ReadsSeeEveryMoveAboveThemHoweverDeep) {
  auto expectAt = [](Vec3 actual, Vec3 expected) {
    expectVec(actual, expected, 1e-3f);  // forty links of a quarter turn that is not exact
  };
  std::vector<Node*> chain{&part};
  for (int i = 0; i < 40; ++i) {
    chain.push_back(&node("Link", chain.back()));
    chain.back()->setLocalPosition({0, 0, 1});
  }
  Node& tip = *chain.back();
  Node& mid = *chain[20];
  // Each link's (0,0,1) is turned twice a quarter and scaled by two: (0,0,-2) in the world.
  expectAt(tip.position(), {12, 0, -80});
  expectAt(mid.position(), {12, 0, -40});
  body.setLocalPosition({0, 5, 0});
  expectAt(mid.position(), {2, 5, -40});  // a read between the move and the deeper one
  expectAt(tip.position(), {2, 5, -80});
  chain[30]->setLocalPosition({0, 1, 1});  // below mid: mid stays, the tip rises 1 x 3 x 2
  expectAt(mid.position(), {2, 5, -40});
  expectAt(tip.position(), {2, 11, -80});
  part.setLocalRotation(identityQuat());  // turned once only: the links now run along +x
  expectAt(tip.position(), {82, 11, 0});
  // A still parent's kept inverse: writing its children by world position, before and after it
  // moves.
  Node& still = node("Still");
  still.setLocalPosition({3, 0, 0});
  Node& child = node("Child", &still);
  for (Vec3 at : {Vec3(4, 1, 0), Vec3(5, 2, 0)}) {
    child.setPosition(at);
    expectAt(child.localPosition(), at - Vec3(3, 0, 0));
  }
  still.setLocalPosition({0, 0, 7});
  child.setPosition({1, 1, 1});
  expectAt(child.localPosition(), {1, 1, -6});
  expectAt(still.inverseTransformPoint({0, 0, 7}), {0, 0, 0});
  // Reparented, the deep half follows its new parent.
  mid.setParent(&still);
  expectAt(mid.position(), {0, 0, 8});
  expectAt(tip.position(), {0, 1, 28});
}

// Physics tells a game move by the version: writing what a node already holds is no move, while
// -0 in place of 0 is one (the stored value changes, and a dump shows it).
TEST_F(SceneGraph, WritingTheValueANodeHoldsIsNoMove) {
  const uint64_t v = part.transformVersion();
  part.setLocalPosition({0, 0, 1});
  part.setLocalEulerAngles({0, 90, 0});
  part.setLocalScale({1, 3, 1});
  EXPECT_EQ(part.transformVersion(), v);
  part.setLocalPosition({-0.0f, 0, 1});
  EXPECT_EQ(part.transformVersion(), v + 1);
  EXPECT_TRUE(std::signbit(part.localPosition().x));
}

// The kept world values (matrix, rotation, scale, inverse) are the very bits a chain built afresh
// with the same local transforms gives, after moves, scalings and reads in any order: a kept
// value that missed a move above it would differ.
TEST_F(SceneGraph, KeptWorldValuesAreTheBitsOfAFreshChain) {
  auto chain = [&](const char* name) {
    std::vector<Node*> c{&node(name)};
    for (int i = 0; i < 5; ++i) c.push_back(&node(name, c.back()));
    return c;
  };
  auto bits = [](auto a, auto b) { return std::memcmp(&a, &b, sizeof(a)) == 0; };
  auto expectSame = [&](const std::vector<Node*>& kept, const std::vector<Node*>& fresh) {
    for (size_t i = kept.size(); i-- > 0;) {  // the deepest first: it brings up all above it
      SCOPED_TRACE(i);
      EXPECT_TRUE(bits(kept[i]->localToWorld(), fresh[i]->localToWorld()));
      EXPECT_TRUE(bits(kept[i]->rotation(), fresh[i]->rotation()));
      EXPECT_TRUE(bits(kept[i]->lossyScale(), fresh[i]->lossyScale()));
      EXPECT_TRUE(bits(kept[i]->inverseTransformPoint({1, 2, 3}),
                       fresh[i]->inverseTransformPoint({1, 2, 3})));
    }
  };
  // Step `step` moves one link; the kept chain reads some links after each step, a fresh chain
  // takes every step so far without a read in between.
  auto move = [](std::vector<Node*>& c, int step) {
    Node& moved = *c[(step * 7) % c.size()];
    moved.setLocalPosition(moved.localPosition() + Vec3(0.1f * step, -0.3f, 0.7f));
    moved.setLocalRotation(moved.localRotation() * fromEuler(3.0f * step, 11, -5));
    if (step % 3 == 0) moved.setLocalScale(moved.localScale() * Vec3(1.5f, 0.5f, 1));
  };
  std::vector<Node*> kept = chain("Kept");
  for (int step = 0; step < 12; ++step) {
    move(kept, step);
    (void)kept[(step * 5) % kept.size()]->position();
    (void)kept[(step * 3) % kept.size()]->lossyScale();
    (void)kept[(step * 2) % kept.size()]->inverseTransformPoint({0, 1, 0});
    std::vector<Node*> fresh = chain("Fresh");
    for (int s = 0; s <= step; ++s) move(fresh, s);
    expectSame(kept, fresh);
  }
  // The inverse has the bottom row of an affine matrix and undoes the world matrix.
  const Mat4 round = kept.back()->localToWorld() * kept.back()->worldToLocal();
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 4; ++r) EXPECT_NEAR(round[c][r], c == r ? 1.0f : 0.0f, 1e-4f);
  EXPECT_EQ(kept.back()->worldToLocal()[3][3], 1.0f);
}

TEST_F(EngineFixture, FindChildPathAndNames) {
  Node& tractor = node("Tractor A");
  Node& bodyNode = node("Body", &tractor);
  Node& wheel = node("Wheel FL", &bodyNode);
  node("Wheel FL", &tractor);  // same name one level up

  EXPECT_EQ(tractor.findChild("Body"), &bodyNode);
  EXPECT_EQ(tractor.findChild("Wheel FL"), tractor.children()[1]);  // direct children only
  EXPECT_EQ(bodyNode.findChild("Wheel FL"), &wheel);
  EXPECT_EQ(tractor.findChild("Nope"), nullptr);

  EXPECT_EQ(tractor.findPath("Body/Wheel FL"), &wheel);
  EXPECT_EQ(tractor.findPath(""), &tractor);
  EXPECT_EQ(tractor.findPath("Body/Nope"), nullptr);
  EXPECT_EQ(tractor.findPath("Nope/Wheel FL"), nullptr);
  EXPECT_EQ(scene().findPath("Tractor A/Body/Wheel FL"), &wheel);
  EXPECT_EQ(scene().findPath("Tractor A"), &tractor);
  EXPECT_EQ(scene().findPath("Body"), nullptr);  // not a root
  EXPECT_EQ(scene().findPath("Nope/Body"), nullptr);

  EXPECT_EQ(wheel.path(), "Tractor A/Body/Wheel FL");
  EXPECT_EQ(tractor.path(), "Tractor A");
}

TEST_F(EngineFixture, SetParentKeepsTheLocalTransform) {
  Node& trailer = node("Trailer");
  trailer.setLocalPosition({10, 0, 0});
  trailer.setLocalRotation(fromEuler(0, 90, 0));
  Node& box = node("Box");
  box.setLocalPosition({0, 0, 1});

  box.setParent(&trailer);
  expectVec(box.localPosition(), {0, 0, 1});
  expectVec(box.position(), {11, 0, 0});
  ASSERT_EQ(trailer.children().size(), 1u);
  EXPECT_EQ(box.path(), "Trailer/Box");
  EXPECT_EQ(scene().roots().size(), 1u);

  box.setParent(nullptr);
  expectVec(box.position(), {0, 0, 1});
  EXPECT_TRUE(trailer.children().empty());
  EXPECT_EQ(scene().findPath("Box"), &box);
}

TEST_F(EngineFixture, ActiveInHierarchyFollowsEveryParent) {
  Node& a = node("A");
  Node& b = node("B", &a);
  Node& c = node("C", &b);

  a.setActive(false);
  EXPECT_TRUE(b.activeSelf());
  EXPECT_FALSE(b.activeInHierarchy());
  EXPECT_FALSE(c.activeInHierarchy());
  EXPECT_FALSE(node("Late", &c).activeInHierarchy());  // created under an inactive parent

  b.setActive(false);
  a.setActive(true);
  EXPECT_TRUE(a.activeInHierarchy());
  EXPECT_FALSE(b.activeInHierarchy());
  EXPECT_FALSE(c.activeInHierarchy());  // still hidden by B

  b.setActive(true);
  EXPECT_TRUE(c.activeInHierarchy());

  Node& hidden = node("Hidden");
  hidden.setActive(false);
  c.setParent(&hidden);
  EXPECT_FALSE(c.activeInHierarchy());
  EXPECT_TRUE(c.activeSelf());
  c.setParent(nullptr);
  EXPECT_TRUE(c.activeInHierarchy());
}

TEST_F(EngineFixture, ComponentsSwitchedOnAndOffThroughTheHierarchy) {
  Node& root = node("Root");
  Node& child = node("Child", &root);
  Recorder& r = recorder("R", &child);
  EXPECT_TRUE(r.isActiveAndEnabled());

  r.setEnabled(false);
  r.setEnabled(false);  // no change, no notification
  EXPECT_FALSE(r.enabled());
  root.setActive(false);  // already off: nothing more to report
  r.setEnabled(true);     // on, but its node is hidden
  EXPECT_TRUE(r.enabled());
  EXPECT_FALSE(r.isActiveAndEnabled());
  root.setActive(true);
  EXPECT_TRUE(r.isActiveAndEnabled());
  child.setActive(false);

  EXPECT_EQ(events,
            (Events{"R.awake@0", "R.enable@0", "R.disable@0", "R.enable@0", "R.disable@0"}));
}

namespace {
struct Wheel : Component {};
struct FrontWheel : Wheel {};
struct Lamp : Component {};
}  // namespace

TEST_F(EngineFixture, GetComponentFindsTheFirstOfAType) {
  Node& n = node("Axle");
  EXPECT_EQ(n.getComponent<Wheel>(), nullptr);
  FrontWheel& front = n.addComponent<FrontWheel>();
  Wheel& plain = n.addComponent<Wheel>();
  EXPECT_EQ(n.getComponent<Wheel>(), &front);  // a derived type counts
  EXPECT_EQ(n.getComponent<FrontWheel>(), &front);
  EXPECT_EQ(n.getComponent<Lamp>(), nullptr);
  EXPECT_EQ(&plain.node(), &n);

  Node& child = node("Hub", &n);
  EXPECT_EQ(child.getComponentInParent<Wheel>(), &front);
  std::vector<Wheel*> all;
  n.getComponentsInChildren(all);
  EXPECT_EQ(all.size(), 2u);
}

// ---------------------------------------------------------------------------------------------
// Destruction takes effect at the end of the frame.

TEST_F(EngineFixture, DestroyedNodeWorksUntilTheEndOfTheFrame) {
  Node& tractor = node("Tractor");
  Node& wheel = node("Wheel", &tractor);
  Recorder& a = recorder("A", &tractor);
  Recorder& w = recorder("W", &wheel);
  a.onFrame = [&](Recorder& self) {
    if (self.scene().time().frameCount() != 2) return;
    self.scene().destroy(tractor);
    self.scene().destroy(tractor);  // twice is harmless
    self.scene().destroy(wheel);    // and so is a child of a destroyed node
    EXPECT_EQ(self.scene().findPath("Tractor/Wheel"), &wheel);  // still there this frame
  };
  w.scene().sequences().start(w, w.everyFrame("tick"));
  runFrames(4);

  // Frame 2 runs to its end (W's frame step after A's, both late steps, the sequence), then
  // both go, each told it is switched off; frames 3 and 4 see nothing of them.
  EXPECT_EQ(eventsOf(2), (Events{"A.physics@2", "W.physics@2", "A.frame@2", "W.frame@2", "W.tick@2",
                                 "A.late@2", "W.late@2", "W.disable@2", "A.disable@2"}));
  EXPECT_TRUE(eventsOf(3).empty());
  EXPECT_EQ(scene().findPath("Tractor"), nullptr);
  EXPECT_TRUE(scene().roots().empty());
  EXPECT_EQ(scene().sequences().size(), 0u);
}

TEST_F(EngineFixture, DestroyedComponentLeavesItsNode) {
  Node& n = node("Lamp post");
  Recorder& a = recorder("A", &n);
  Recorder& b = recorder("B", &n);
  scene().sequences().start(a, a.everyFrame("tick"));
  runFrames(1);
  scene().destroy(a);
  scene().destroy(a);
  runFrames(2);
  EXPECT_EQ(count("A.frame"), 2);  // frame 2 still ran it
  EXPECT_EQ(count("A.tick"), 3);   // at start, frames 1 and 2
  EXPECT_EQ(count("B.frame"), 3);
  ASSERT_EQ(n.components().size(), 1u);
  EXPECT_EQ(n.getComponent<Recorder>(), &b);
  EXPECT_EQ(scene().sequences().size(), 0u);
}

// Being switched off as its node goes, a component may destroy something else: another
// component of the same node, or one on a node that goes in the same pass.
TEST_F(EngineFixture, DestructionQueuedWhileDestroyingIsSafe) {
  Node& loader = node("Loader");
  Node& tool = node("Tool");
  Recorder& arm = recorder("Arm", &loader);
  Recorder& lamp = recorder("Lamp", &loader);
  Recorder& body = recorder("Body", &tool);
  arm.onDisabled = [&](Recorder& self) {
    self.scene().destroy(lamp);
    self.scene().destroy(body);
  };
  scene().destroy(loader);
  scene().destroy(tool);
  runFrames(2);
  EXPECT_EQ(count("Arm.disable"), 1);
  EXPECT_EQ(count("Lamp.disable"), 1);
  EXPECT_EQ(count("Body.disable"), 1);
  EXPECT_TRUE(scene().roots().empty());
}
