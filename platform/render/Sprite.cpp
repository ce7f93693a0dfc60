/*
 * Ties sprites to textures they point to but do not own: the whole-texture constructor delegates
 * to the general one, and loadAsset gets the texture through Assets before wrapping it.
 */
#include "platform/render/Sprite.h"

#include "platform/render/Texture.h"
#include "platform/scene/Assets.h"

namespace furrow {

Sprite::Sprite(Texture& texture)
    : Sprite(texture.name(), texture,
             Rect{{0, 0},
                  {static_cast<float>(texture.width()), static_cast<float>(texture.height())}}) {}

Sprite::Sprite(std::string name, Texture& texture, Rect rect, Vec2 pivot, float pixelsPerUnit)
    : name_(std::move(name)),
      texture_(&texture),
      rect_(rect),
      pivot_(pivot),
      pixelsPerUnit_(pixelsPerUnit) {}

std::unique_ptr<Sprite> Sprite::loadAsset(Assets& assets, const std::string& name,
                                          std::string& error) {
  Texture* texture = assets.get<Texture>(name, error);
  if (!texture) {
    // The texture's own error is kept behind the sprite's name, so the message tells both which
    // sprite failed and why.
    error = "sprite '" + name + "': " + error;
    return nullptr;
  }
  return std::make_unique<Sprite>(*texture);
}

}  // namespace furrow
