#pragma once
// Repaints a tractor: O and P each flip six body parts between two looks of their own. Both keys
// paint the same parts, so the key pressed last decides the look, while each key remembers
// which of its two looks comes next.

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"

namespace furrow {

class Material;
class Node;

class Mat_Tractor : public Component {
 public:
  static constexpr const char* kTypeName = "Mat_Tractor";
  static constexpr int kParts = 6;      // Detali_Mat_A[0..5]
  static constexpr int kMaterials = 8;  // material_Tractor[0..7]

  // The looks: O gives [0] to part 0 and [2] to the rest, then [1] and [3]; P likewise with
  // [4]/[6], then [5]/[7].
  std::vector<Material*> material_Tractor;
  // The parts to repaint, each carrying a MeshRenderer.
  std::vector<Node*> Detali_Mat_A;

  void start() override;
  void frameStep() override;

  template <class V>
  void fields(V& v) {
    v("material_Tractor", material_Tractor);
    v("m_1", m_1, kState);
    v("m_2", m_2, kState);
    v("Detali_Mat_A", Detali_Mat_A);
  }

 private:
  // Body part 0 gets look `first`, parts 1 to 5 get `rest`, written in index order.
  void paint(int first, int rest);

  bool m_1 = true;  // the O toggle: true = its first look comes next
  bool m_2 = true;  // the P toggle
};

}  // namespace furrow
