#pragma once
// MeshRenderer: draws a mesh at its node with one material per slot. It is drawn while it is
// switched on and its node is active; hiding the node hides it.
//
// Slots hold shared materials (assets). material(i) gives this renderer its own copy of slot i
// the first time it is asked and the same copy afterwards, so a traffic light dims its own lamps
// and no other signal's; sharedMaterial(i) still names the asset. Giving a slot a new shared
// material drops the renderer's copy of that slot (the paint toggles).

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/RenderWorld.h"
#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"

namespace furrow {

class Material;

class MeshRenderer : public Component {
 public:
  static constexpr const char* kTypeName = "MeshRenderer";

  std::string mesh = "box";    // a primitive (box, cylinder, sphere, capsule, plane) or a glTF file
  bool castShadows = true;     // the mesh darkens what lies behind it from a light
  bool receiveShadows = true;  // shadows of other meshes fall on it
  int minQuality = 0;          // the lowest graphics quality that draws it (grass, small detail)
  // A coarser model drawn instead once the mesh's middle is more than `farDistance` metres from
  // the eye (a field of crop rows; at quality 0 from half that); empty: the one mesh at every
  // distance.
  std::string farMesh;
  float farDistance = 0;  // metres

  MeshRenderer();  // out of line, where Material is complete
  ~MeshRenderer() override;

  int materialCount() const { return static_cast<int>(materials_.size()); }
  // The asset in slot i; null if the slot is empty or there is no slot i.
  Material* sharedMaterial(int slot) const;
  // Replaces every slot (renderers made in code); drops the renderer's copies.
  void setSharedMaterials(std::vector<Material*> materials);
  // Puts a shared material in slot i and drops this renderer's copy of it.
  void setSharedMaterial(int slot, Material* material);
  // This renderer's own copy of slot i, made on first use (a white one for an empty slot).
  // Null, with a log line, if there is no slot i.
  Material* material(int slot);
  // What slot i is drawn with: the renderer's copy if it has one, else the shared material.
  const Material* drawnMaterial(int slot) const;
  bool hasOwnCopy(int slot) const;

  static bool isPrimitive(std::string_view mesh);

  void onEnable() override;
  void onDisable() override;

  template <class V>
  void fields(V& v) {
    v("mesh", mesh);
    v("materials", materials_);  // the shared material of each slot, by asset name
    v("castShadows", castShadows);
    v("receiveShadows", receiveShadows);
    v("minQuality", minQuality);
    v("farMesh", farMesh);
    v("farDistance", farDistance);
  }

 private:
  bool validSlot(int slot, const char* what) const;

  std::vector<Material*> materials_;
  std::vector<std::unique_ptr<Material>> ownCopies_;  // by slot; null where there is none
  Listing<MeshRenderer> listing_;
};

}  // namespace furrow
