/*
 * Keeps two layers of materials per slot: shared assets in materials_ and this renderer's copies
 * in ownCopies_, where a copy wins when drawing. The copies are created lazily by material() and
 * dropped by the setters. Enabling joins the RenderWorld's list of renderers and disabling leaves
 * it.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/render/Material.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"

namespace furrow {

MeshRenderer::MeshRenderer() = default;
MeshRenderer::~MeshRenderer() = default;

bool MeshRenderer::isPrimitive(std::string_view mesh) {
  for (std::string_view p : {"box", "cylinder", "sphere", "capsule", "plane"})
    if (mesh == p) return true;
  return false;
}

// Logs a bad slot with the node's path, for calls that would change or create something; plain
// lookups return null quietly.
bool MeshRenderer::validSlot(int slot, const char* what) const {
  if (slot >= 0 && slot < materialCount()) return true;
  scene().log().write("MeshRenderer on '" + node().path() + "': " + what + " of material slot " +
                      std::to_string(slot) + ", but it has " + std::to_string(materialCount()));
  return false;
}

Material* MeshRenderer::sharedMaterial(int slot) const {
  return slot >= 0 && slot < materialCount() ? materials_[static_cast<size_t>(slot)] : nullptr;
}

void MeshRenderer::setSharedMaterials(std::vector<Material*> materials) {
  materials_ = std::move(materials);
  // Destroys the copies, so pointers obtained from material() are dead after this call;
  // setSharedMaterial does the same for its one slot.
  ownCopies_.clear();
}

void MeshRenderer::setSharedMaterial(int slot, Material* material) {
  if (!validSlot(slot, "a new shared material")) return;
  materials_[static_cast<size_t>(slot)] = material;
  if (static_cast<size_t>(slot) < ownCopies_.size()) ownCopies_[static_cast<size_t>(slot)].reset();
}

Material* MeshRenderer::material(int slot) {
  if (!validSlot(slot, "a copy")) return nullptr;
  auto i = static_cast<size_t>(slot);
  // The list of copies may be shorter than the slots, or empty, until the first copy is asked for.
  if (ownCopies_.size() < materials_.size()) ownCopies_.resize(materials_.size());
  if (!ownCopies_[i])
    ownCopies_[i] = materials_[i] ? materials_[i]->copy() : std::make_unique<Material>("default");
  return ownCopies_[i].get();
}

const Material* MeshRenderer::drawnMaterial(int slot) const {
  if (hasOwnCopy(slot)) return ownCopies_[static_cast<size_t>(slot)].get();
  return sharedMaterial(slot);
}

bool MeshRenderer::hasOwnCopy(int slot) const {
  return slot >= 0 && static_cast<size_t>(slot) < ownCopies_.size() &&
         ownCopies_[static_cast<size_t>(slot)];
}

void MeshRenderer::onEnable() {
  listing_.join(engine().service<RenderWorld>().renderers, *this);
}

void MeshRenderer::onDisable() {
  listing_.leave();
}

}  // namespace furrow
