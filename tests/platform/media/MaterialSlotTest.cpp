/*
 * Checks that a MeshRenderer can change the look of one material slot without touching the
 * material asset or other renderers that share it. material() makes the slot's own copy on first
 * use, sharedMaterial() still gives the asset, and drawnMaterial() tells which of the two is
 * drawn.
 */
#include <gtest/gtest.h>

#include "MediaFixture.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

using namespace furrow;
using furrow::test::MediaFixture;

namespace {

const Vec4 kLit{1, 1, 1, 1};
const Vec4 kDim{0.2f, 0.2f, 0.2f, 1};

// Two traffic lights share the same materials; slots 2 to 4 are the lamps.
class MaterialSlotTest : public MediaFixture {
 protected:
  // materials.json must be written before the first asset() call reads it. Both renderers then get
  // the same pointers, so a write to a shared material would show on both.
  MaterialSlotTest() {
    writeFile("materials.json", R"({"housing": {"color": [0.1, 0.1, 0.1]},
                                    "lamp": {"color": [1, 1, 1]}})");
    housing = &asset<Material>("housing");
    lamp = &asset<Material>("lamp");
    a.setSharedMaterials({housing, housing, lamp, lamp, lamp});
    b.setSharedMaterials({housing, housing, lamp, lamp, lamp});
  }
  Material* housing;
  Material* lamp;
  MeshRenderer& a = node("Signal A").addComponent<MeshRenderer>();
  MeshRenderer& b = node("Signal B").addComponent<MeshRenderer>();
};

TEST_F(MaterialSlotTest, WritingOneRenderersSlotChangesOnlyThatRendererAndSlot) {
  Material* red = a.material(2);
  ASSERT_NE(red, nullptr);
  red->color = kDim;
  EXPECT_EQ(a.material(2), red) << "later calls return the same copy";
  EXPECT_EQ(a.drawnMaterial(2), red);
  EXPECT_EQ(a.drawnMaterial(2)->color, kDim);
  // Asking what is drawn makes no copy, so the untouched slot still gives the asset itself.
  EXPECT_EQ(a.drawnMaterial(3), lamp) << "other slots keep the shared material";
  EXPECT_EQ(a.drawnMaterial(3)->color, kLit);
  EXPECT_EQ(b.drawnMaterial(2), lamp) << "other renderers keep the shared material";
  EXPECT_EQ(lamp->color, kLit) << "the asset is unchanged";
  EXPECT_EQ(a.sharedMaterial(2), lamp);

  b.material(2)->color = kLit * 0.5f;
  EXPECT_NE(b.material(2), red);
  EXPECT_EQ(a.material(2)->color, kDim);
}

// Assigning a shared material wins over an earlier copy, and the colour written to that copy is no
// longer drawn.
TEST_F(MaterialSlotTest, NewSharedMaterialDropsTheOwnCopy) {
  a.material(0)->color = kLit;
  ASSERT_TRUE(a.hasOwnCopy(0));
  a.setSharedMaterial(0, lamp);  // the paint toggle
  EXPECT_FALSE(a.hasOwnCopy(0));
  EXPECT_EQ(a.drawnMaterial(0), lamp);
  EXPECT_EQ(a.sharedMaterial(0), lamp);
}

TEST_F(MaterialSlotTest, EmptySlotGetsAWhiteCopyAndMissingSlotsLogAndGiveNull) {
  MeshRenderer& r = node("Crate").addComponent<MeshRenderer>();
  r.setSharedMaterials({nullptr});
  ASSERT_NE(r.material(0), nullptr);
  EXPECT_EQ(r.material(0)->color, kLit);

  EXPECT_EQ(a.material(7), nullptr);
  EXPECT_EQ(a.material(-1), nullptr);
  EXPECT_EQ(a.sharedMaterial(7), nullptr);
  EXPECT_EQ(a.drawnMaterial(7), nullptr);
  a.setSharedMaterial(5, lamp);
  EXPECT_EQ(a.materialCount(), 5);
  // Five calls use a bad slot but leave three lines, and slot 7, asked for three times, appears in
  // only one. Writing to slot 5 does not lengthen the list.
  EXPECT_EQ(logLinesWith("MeshRenderer on 'Signal A'"), 3);
  EXPECT_EQ(logLinesWith("material slot 7, but it has 5"), 1);
}

}  // namespace
