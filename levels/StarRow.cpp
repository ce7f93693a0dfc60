/*
 * Gives each star image its sprite by position, so 2 earned shows gold, gold, grey.
 */
#include "levels/StarRow.h"

#include "platform/loop/Engine.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Assets.h"
#include "platform/ui/Image.h"

namespace furrow {

void StarRow::show(int earned) {
  earned_ = earned;
  Image* stars[] = {star1, star2, star3};
  for (int i = 0; i < 3; ++i) {
    if (!stars[i]) continue;
    std::string error;
    Sprite* sprite =
        engine().assets().get<Sprite>(i < earned ? kEarnedSprite : kMissingSprite, error);
    if (!sprite) scene().log().write("StarRow on '" + node().path() + "': " + error);
    // After a failed load this is null, so the image does not keep its earlier sprite.
    stars[i]->sprite = sprite;
    stars[i]->color = {1, 1, 1, 1};
  }
}

}  // namespace furrow
