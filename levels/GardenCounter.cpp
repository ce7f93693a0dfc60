/*
 * Rewrites a text every frame with a garden's count, capped at the number needed: 7 of 5 reads
 * 5/5.
 */
#include "levels/GardenCounter.h"

#include <algorithm>

#include "levels/bahce.h"
#include "platform/ui/Text.h"

namespace furrow {

void GardenCounter::frameStep() {
  if (!garden || !text) return;
  // A need of 0 or less counts as 1.
  const int needed = std::max(garden->bitkisayi, 1);
  text->text = label + " " + std::to_string(std::min(garden->count(), needed)) + "/" +
               std::to_string(needed);
}

}  // namespace furrow
