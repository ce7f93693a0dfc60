/*
 * Swaps the shared materials on a tractor's parts when a key goes down. start() only reports lists
 * that are too short; frameStep() turns a key press into two material indices, and paint() checks
 * the lists and renderers again before it writes. The two toggles carry each key's next look from
 * frame to frame.
 */
#include "view/Mat_Tractor.h"

#include <string>

#include "platform/app/Log.h"
#include "platform/input/Input.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"

namespace furrow {

namespace {

// Null covers both an empty slot and a part without a renderer, so callers need one test.
MeshRenderer* rendererOf(Node* part) {
  return part ? part->getComponent<MeshRenderer>() : nullptr;
}

}  // namespace

// A scene that hands over too few looks or parts still runs: what is missing is left unpainted,
// and the scene's author learns of it once.
void Mat_Tractor::start() {
  const std::string where = node().path() + ": Mat_Tractor";
  if (static_cast<int>(material_Tractor.size()) < kMaterials)
    scene().log().write(where + " needs 8 materials, has " +
                        std::to_string(material_Tractor.size()));
  if (static_cast<int>(Detali_Mat_A.size()) < kParts)
    scene().log().write(where + " needs 6 parts, has " + std::to_string(Detali_Mat_A.size()));
  for (size_t i = 0; i < Detali_Mat_A.size() && i < kParts; ++i)
    if (!rendererOf(Detali_Mat_A[i]))
      scene().log().write(where + ": part " + std::to_string(i) + " has no MeshRenderer");
}

void Mat_Tractor::frameStep() {
  const Input& input = scene().input();
  if (input.getKeyDown(Key::O)) {
    paint(m_1 ? 0 : 1, m_1 ? 2 : 3);
    m_1 = !m_1;
  }
  if (input.getKeyDown(Key::P)) {
    // Runs after the O block, so P's look stays when both keys go down in one frame.
    paint(m_2 ? 4 : 5, m_2 ? 6 : 7);
    m_2 = !m_2;
  }
}

void Mat_Tractor::paint(int first, int rest) {
  for (int i = 0; i < kParts && i < static_cast<int>(Detali_Mat_A.size()); ++i) {
    const int look = i == 0 ? first : rest;
    MeshRenderer* renderer = rendererOf(Detali_Mat_A[static_cast<size_t>(i)]);
    // With seven materials, look 7 is skipped and parts 1 to 5 keep what they wear.
    if (renderer && look < static_cast<int>(material_Tractor.size()))
      renderer->setSharedMaterial(0, material_Tractor[static_cast<size_t>(look)]);
  }
}

}  // namespace furrow
