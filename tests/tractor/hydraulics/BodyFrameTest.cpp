// Places worked out in a body's frame from the local transforms must be the places the world
// values give, on bodies turned and scaled, with parts turned and scaled unevenly below them.

#include "tractor/hydraulics/BodyFrame.h"

#include "HydraulicsRig.h"

using namespace furrow;
using furrow::test::sameRotation;

namespace {

// Checks conversions between a node's local coordinates and the frame of a body above it in the
// scene tree. The fixture hangs yard, body, arm, link and tip in one chain, with one node outside
// it. The tests change scales along that chain, ask for places in the body's frame, and map the
// answers back through the body's world transform to compare them with the node's own world
// values. Other cases pin down when the frame's scale counts as zero and which nodes are refused.
bool nearPlace(Vec3 a, Vec3 b, float tol = 1e-4f) {
  return glm::length(a - b) < tol;
}

class BodyFrameTest : public test::HydraulicsRig {
 protected:
  // Each node is the parent of the next, so these members must stay declared from the top down.
  // The yard gets its rotation here; SetUp gives it only a position.
  Node& yard = node("Yard", Vec3(10, -35, 5));
  Node& body = engine.scene().createNode("Body", &yard);
  Node& arm = engine.scene().createNode("Arm", &body);
  Node& link = engine.scene().createNode("Link", &arm);
  Node& tip = engine.scene().createNode("Tip", &link);
  Node& elsewhere = node("Elsewhere");

  void SetUp() override {
    yard.setLocalPosition(Vec3(3, -1, 7));
    body.setLocalPosition(Vec3(-2, 0.5f, 1));
    body.setLocalEulerAngles(Vec3(5, 80, -12));
    arm.setLocalPosition(Vec3(0.4f, 1, -0.3f));
    arm.setLocalEulerAngles(Vec3(30, 0, 20));
    link.setLocalPosition(Vec3(0, 0.7f, 0.2f));
    link.setLocalEulerAngles(Vec3(-60, 15, 0));
    tip.setLocalPosition(Vec3(0.1f, -0.2f, 0.9f));
    tip.setLocalEulerAngles(Vec3(0, 0, 45));
  }
};

// Uneven scales below the body are carried exactly; the body's own (even) scale is the world's.
TEST_F(BodyFrameTest, PlacesBelowTheBodyAreTheWorldsSeenFromTheBody) {
  struct Case {
    Vec3 yardScale, bodyScale, armScale, linkScale;
  } cases[] = {
      {Vec3(1), Vec3(1), Vec3(1), Vec3(1)},
      {Vec3(1.5f), Vec3(2), Vec3(1), Vec3(1)},
      {Vec3(0.5f), Vec3(3), Vec3(1, 2, 0.5f), Vec3(0.3f, 1, 4)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "body scale " << c.bodyScale.x << ", arm scale " << c.armScale.y);
    yard.setLocalScale(c.yardScale);
    body.setLocalScale(c.bodyScale);
    arm.setLocalScale(c.armScale);
    link.setLocalScale(c.linkScale);
    // Only scales from the body upwards count: the last case gives 0.5 x 3 = 1.5, whatever the arm
    // and link carry.
    EXPECT_FLOAT_EQ(frameScale(body), c.yardScale.x * c.bodyScale.x);

    const Vec3 point(0.3f, -0.4f, 1.1f);
    Vec3 inBody;
    ASSERT_TRUE(pointInFrame(tip, point, body, inBody));
    EXPECT_TRUE(nearPlace(body.transformPoint(inBody), tip.transformPoint(point)));

    FramePlace place;
    ASSERT_TRUE(placeInFrame(tip, body, place));
    EXPECT_TRUE(nearPlace(body.transformPoint(place.origin), tip.position()));
    EXPECT_TRUE(sameRotation(body.rotation() * place.rotation, tip.rotation()));
    // The tip's parent is the link, so parentRotation must bring back the link's world rotation.
    EXPECT_TRUE(sameRotation(body.rotation() * place.parentRotation, link.rotation()));
    // Given a point, the origin is that point's place instead of the tip's own position.
    ASSERT_TRUE(placeInFrame(tip, point, body, place));
    EXPECT_TRUE(nearPlace(body.transformPoint(place.origin), tip.transformPoint(point)));

    Vec3 back;
    ASSERT_TRUE(pointFromFrame(tip, inBody, body, back));
    EXPECT_TRUE(nearPlace(back, point));
    // From the body to itself the point must come back exactly, hence no tolerance.
    ASSERT_TRUE(pointFromFrame(body, inBody, body, back));
    EXPECT_EQ(back, inBody);
  }
}

TEST_F(BodyFrameTest, FrameScaleIsZeroUnlessEvenAndPositiveAllTheWayUp) {
  struct Case {
    Vec3 yardScale, bodyScale;
    float expected;
  } cases[] = {
      {Vec3(1), Vec3(2), 2},       {Vec3(0.5f), Vec3(3), 1.5f},
      {Vec3(1, 3, 1), Vec3(2), 0},  // uneven above the body
      {Vec3(1), Vec3(2, 2, 1), 0},  // uneven at the body
      {Vec3(1), Vec3(-1), 0},       // mirrored
      {Vec3(0), Vec3(1), 0},        // flattened
  };
  for (const Case& c : cases) {
    yard.setLocalScale(c.yardScale);
    body.setLocalScale(c.bodyScale);
    // Exact comparison works because 0.5 x 3 = 1.5 has no rounding in a float.
    EXPECT_EQ(frameScale(body), c.expected) << c.yardScale.y << " above " << c.bodyScale.z;
  }
}

TEST_F(BodyFrameTest, NodesThatDoNotHangBelowTheFrameAreRefused) {
  // A recognisable value, so the check after the refusals shows that none of them wrote to it.
  Vec3 out(7, 7, 7);
  FramePlace place;
  EXPECT_FALSE(pointInFrame(elsewhere, Vec3(1), body, out));
  EXPECT_FALSE(pointInFrame(yard, Vec3(1), body, out));  // above, not below
  EXPECT_FALSE(placeInFrame(body, body, place));         // a node is not below itself
  EXPECT_FALSE(placeInFrame(elsewhere, body, place));
  EXPECT_FALSE(pointFromFrame(elsewhere, Vec3(1), body, out));
  EXPECT_EQ(out, Vec3(7, 7, 7));
  // Unlike placeInFrame, a point accepts the frame itself as its node and comes back unchanged.
  ASSERT_TRUE(pointInFrame(body, Vec3(1, 2, 3), body, out));  // the frame's own point
  EXPECT_EQ(out, Vec3(1, 2, 3));
}

}  // namespace
