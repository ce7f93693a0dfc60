/*
 * Counts tagged colliders in and out of the trigger and, while any are inside, tests the machine's
 * parts every frame. A failed test puts the notice up; a passed one reports the gate, shows the
 * next node and switches this one off.
 */
#include "levels/PoseGate.h"

#include "platform/audio/AudioSource.h"
#include "platform/scene/Node.h"
#include "platform/ui/Text.h"

namespace furrow {

namespace {

// Angles in [-180, 180), so a part swung just below zero reads negative, not 359.
float signedAngle(float degrees) {
  while (degrees >= 180) degrees -= 360;
  while (degrees < -180) degrees += 360;
  // 350 comes out as -10, and 180 itself as -180.
  return degrees;
}

}  // namespace

bool PosePart::holds() const {
  // An entry without a part never holds, so it keeps the whole gate from passing.
  if (!part) return false;
  const Vec3 p = part->localPosition(), r = part->localEulerAngles();
  float value = 0;
  if (axis == "x")
    value = p.x;
  else if (axis == "y")
    value = p.y;
  else if (axis == "z")
    value = p.z;
  else if (axis == "rx")
    value = signedAngle(r.x);
  else if (axis == "ry")
    value = signedAngle(r.y);
  else if (axis == "rz")
    value = signedAngle(r.z);
  // Both ends count, so equal min and max accept just that value.
  return value >= min && value <= max;
}

std::string PoseGate::loadProblem() const {
  for (size_t i = 0; i < parts.size(); ++i) {
    const std::string& a = parts[i].axis;
    if (a != "x" && a != "y" && a != "z" && a != "rx" && a != "ry" && a != "rz")
      return "parts[" + std::to_string(i) + "].axis '" + a + "' is not x, y, z, rx, ry or rz";
    if (parts[i].min > parts[i].max) return "parts[" + std::to_string(i) + "]: min is above max";
  }
  return {};
}

// With no parts listed this is true, and the gate passes on the first frame with the player
// inside.
bool PoseGate::poseHolds() const {
  for (const PosePart& p : parts)
    if (!p.holds()) return false;
  return true;
}

void PoseGate::showNotice(bool on) {
  if (on && noticeText) noticeText->text = wrongText;
  if (notice) notice->setActive(on);
}

// Checked every frame while inside, so setting the machine right while standing in the gate
// passes it there and then.
void PoseGate::frameStep() {
  if (inside <= 0) return;
  if (!poseHolds()) {
    showNotice(true);
    return;
  }
  showNotice(false);
  if (counter) counter->text = "Gates: " + std::to_string(number) + "/" + std::to_string(total);
  if (ses) ses->play();
  if (next) next->setActive(true);
  inside = 0;
  node().setActive(false);
}

void PoseGate::onDisable() {
  // Colliders still inside when the gate goes off are forgotten, so it starts from zero when shown
  // again.
  inside = 0;
}

void PoseGate::onTriggerEnter(const Contact& contact) {
  // This counts colliders, not players: a tractor with three brings it to 3, and the notice stays
  // until the last one leaves.
  if (contact.other && contact.other->compareTag(tag) && node().activeInHierarchy()) ++inside;
}

void PoseGate::onTriggerExit(const Contact& contact) {
  // An exit that arrives after the count was reset must not take it below zero.
  if (!contact.other || !contact.other->compareTag(tag) || inside <= 0) return;
  if (--inside == 0) showNotice(false);
}

}  // namespace furrow
