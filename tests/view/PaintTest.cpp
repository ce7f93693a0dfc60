// The paint keys: which look each of the six parts gets after presses of O and P.

#include <memory>
#include <string>
#include <vector>

#include "ViewFixture.h"
#include "platform/app/Log.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Node.h"
#include "view/Mat_Tractor.h"

namespace furrow::test {
namespace {

// Presses O and P on a Mat_Tractor and reads back which of eight materials each of its six parts
// carries. A look is known by its index in `looks`, the same order in which the component receives
// them. The first part takes one look and the other five share another, which is why expectations
// are written as a pair.
class Paint : public ViewTest {
 protected:
  Paint() {
    for (int i = 0; i < 8; ++i)
      looks.push_back(std::make_unique<Material>("look " + std::to_string(i)));
    for (auto& m : looks) paint.material_Tractor.push_back(m.get());
    for (int i = 0; i < 6; ++i) paint.Detali_Mat_A.push_back(&part("Part " + std::to_string(i)));
    // Both lists are filled before this first frame, because the component reports short lists
    // once it runs.
    run();
  }
  Node& part(const std::string& name) {
    Node& n = node(name);
    // Every part starts with the one material that is not in `looks`, so an unpainted part reads
    // as -1.
    n.addComponent<MeshRenderer>().setSharedMaterials({&original});
    return n;
  }
  void press(std::vector<Key> keys) {
    input.hold(std::move(keys));
    run();
    // The frame without keys makes the next press() of the same key count as a new press.
    input.hold({});
    run();
  }
  // The look index of every part, in part order; -1 for the authored one.
  std::vector<int> looksOfParts() {
    std::vector<int> out;
    for (Node* p : paint.Detali_Mat_A) {
      Material* m = p->getComponent<MeshRenderer>()->sharedMaterial(0);
      int index = -1;
      for (size_t i = 0; i < looks.size(); ++i)
        if (looks[i].get() == m) index = static_cast<int>(i);
      out.push_back(index);
    }
    return out;
  }
  bool logged(const std::string& part) {
    for (const Log::Line& l : engine.log().lines())
      if (l.text.find(part) != std::string::npos) return true;
    return false;
  }
  // Spells out the six parts: look(0, 2) is {0, 2, 2, 2, 2, 2}.
  static std::vector<int> look(int first, int rest) {
    return {first, rest, rest, rest, rest, rest};
  }

  Material original{"authored"};
  std::vector<std::unique_ptr<Material>> looks;
  Mat_Tractor& paint = node("Tractor").addComponent<Mat_Tractor>();
};

TEST_F(Paint, EachKeyAlternatesItsOwnTwoLooksAndTheLastKeyDecides) {
  EXPECT_EQ(looksOfParts(), look(-1, -1));
  press({Key::O});
  EXPECT_EQ(looksOfParts(), look(0, 2));
  press({Key::O});
  EXPECT_EQ(looksOfParts(), look(1, 3));
  press({Key::P});
  EXPECT_EQ(looksOfParts(), look(4, 6));
  press({Key::O});  // O remembers it is due for its first look again, whatever P did
  EXPECT_EQ(looksOfParts(), look(0, 2));
  press({Key::P});
  EXPECT_EQ(looksOfParts(), look(5, 7));
}

TEST_F(Paint, PThenOLeavesOsLook) {
  press({Key::P});
  press({Key::O});
  EXPECT_EQ(looksOfParts(), look(0, 2));
}

TEST_F(Paint, OAndPInOneFramePaintOFirstSoPWins) {
  press({Key::O, Key::P});
  // O's paint is covered within the frame but its turn is still used up, so the next O gives 1 and
  // 3, not 0 and 2.
  EXPECT_EQ(looksOfParts(), look(4, 6));
  press({Key::O});  // both toggles moved on
  EXPECT_EQ(looksOfParts(), look(1, 3));
}

TEST_F(Paint, AKeyHeldDownRepaintsOnlyOnce) {
  input.hold({Key::O});
  run(5);
  EXPECT_EQ(looksOfParts(), look(0, 2));
}

TEST_F(Paint, ShortListsAreReportedAndWhatIsThereStillGetsPainted) {
  Node& tractor = node("Short Tractor");
  Mat_Tractor& shortPaint = tractor.addComponent<Mat_Tractor>();
  // Three materials are enough for O's first look, which uses 0 and 2, but not for its second,
  // which needs 3.
  shortPaint.material_Tractor = {looks[0].get(), looks[1].get(), looks[2].get()};
  Node& bare = node("Bare Part");  // no renderer
  shortPaint.Detali_Mat_A = {paint.Detali_Mat_A[0], &bare};
  run();
  EXPECT_TRUE(logged("needs 8 materials, has 3"));
  EXPECT_TRUE(logged("needs 6 parts, has 2"));
  EXPECT_TRUE(logged("part 1 has no MeshRenderer"));
  // Part 0 is in both lists, so the full component must be off or it would answer the same keys
  // and hide what the short one does.
  paint.setEnabled(false);
  press({Key::P});  // P's looks are missing: nothing changes, nothing breaks
  press({Key::O});
  // Part 0 is the only one painted: parts 1 to 5 belong just to the disabled component and keep
  // the authored material.
  EXPECT_EQ(looksOfParts(), look(0, -1));
}

}  // namespace
}  // namespace furrow::test
