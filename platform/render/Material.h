#pragma once
// Material: how a surface looks, a colour and an optional texture. The shared materials are the
// entries of assets/materials.json:
//   { "tractor_red": { "color": [0.8, 0.1, 0.08, 1] }, "grass": { "color": [1,1,1,1], "texture":
//   "grass" } }
// A renderer that changes its look for itself alone (a traffic light's lamps) works on its own
// copy (MeshRenderer::material), so the shared material and other objects stay as they are.

#include <memory>
#include <string>

#include "platform/math/Math.h"

namespace furrow {

class Assets;
class Texture;

class Material {
 public:
  static constexpr const char* kAssetKind = "material";
  static constexpr const char* kFile = "materials.json";  // in the assets folder

  explicit Material(std::string name, Vec4 color = {1, 1, 1, 1}, Texture* texture = nullptr);

  const std::string& name() const { return name_; }
  Vec4 color{1, 1, 1, 1};      // RGBA, each 0..1; multiplies the texture
  Texture* texture = nullptr;  // null: the plain colour

  // A run-time copy named "<name> (copy)", sharing the texture; changing it changes nothing else.
  std::unique_ptr<Material> copy() const;

  static std::unique_ptr<Material> loadAsset(Assets& assets, const std::string& name,
                                             std::string& error);

 private:
  std::string name_;
};

}  // namespace furrow
