/*
 * Repaints the three faces from the engine's quality level every frame; level 1 also lights low,
 * and levels above 3 light high.
 */
#include "levels/QualityButtons.h"

#include "platform/loop/Engine.h"
#include "platform/ui/Image.h"

namespace furrow {

void QualityButtons::frameStep() {
  const int level = engine().qualityLevel();
  const struct {
    Image* face;
    bool chosen;
  } buttons[] = {{low, level <= 1}, {medium, level == 2}, {high, level >= 3}};
  for (const auto& b : buttons)
    if (b.face) b.face->color = b.chosen ? chosenColor : plainColor;
}

}  // namespace furrow
