#pragma once
// Sprite: the part of a texture an on-screen image shows. The sprite asset named like a texture
// is the whole texture; a downloaded image gets its sprite at run time from its texture. A sprite
// does not own its texture: keep the texture (in Assets, for instance) as long as the sprite.

#include <memory>
#include <string>

#include "platform/render/Rect.h"

namespace furrow {

class Assets;
class Texture;

class Sprite {
 public:
  static constexpr const char* kAssetKind = "sprite";

  // The whole texture, pivot at its centre, 100 texels per unit; named like the texture.
  explicit Sprite(Texture& texture);
  // `rect` in texels of `texture`, from its bottom-left corner.
  Sprite(std::string name, Texture& texture, Rect rect, Vec2 pivot = {0.5f, 0.5f},
         float pixelsPerUnit = 100);

  const std::string& name() const { return name_; }
  Texture& texture() const { return *texture_; }
  Rect rect() const { return rect_; }
  Vec2 pivot() const { return pivot_; }  // 0..1 within rect
  float pixelsPerUnit() const { return pixelsPerUnit_; }

  // The whole texture of the same name.
  static std::unique_ptr<Sprite> loadAsset(Assets& assets, const std::string& name,
                                           std::string& error);

 private:
  std::string name_;
  Texture* texture_;
  Rect rect_;
  Vec2 pivot_;
  float pixelsPerUnit_;
};

}  // namespace furrow
