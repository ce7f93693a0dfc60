/*
 * Builds the dial once at start: the scale's top speed gives the number of ticks, and each tick's
 * angle comes from the needle formula in angleFor, so marks and needle agree. Ticks and numbers
 * become children of this node, placed by polar offsets from its centre.
 */
#include "view/DialScale.h"

#include <cmath>
#include <string>

#include "platform/render/TextLayout.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "view/SpeedTractor.h"

namespace furrow {

namespace {

constexpr float kKmhPerMetrePerSecond = 3.6f;
constexpr float kDegToRad = 3.14159265f / 180;
constexpr float kRestingAside = 18;  // degrees the first number stands back from its tick
constexpr float kNumberInset = 20;   // canvas units from a numbered tick's inner end to its number

// Angle 0 gives (0, distance), straight up; 90 gives (-distance, 0), to the left.
Vec2 along(float angleDeg, float distance) {
  return {-std::sin(angleDeg * kDegToRad) * distance, std::cos(angleDeg * kDegToRad) * distance};
}

}  // namespace

float DialScale::angleFor(float kmh) const {
  return needleAngle(kmh / kKmhPerMetrePerSecond, 0, fullScale, lowAngle, highAngle);
}

void DialScale::start() {
  if (stepKmh <= 0 || fullScale <= 0) return;
  const float top = fullScale * kKmhPerMetrePerSecond;
  // With the defaults, 104.4 / 10 floors to 10 steps, so ticks run from 0 to 100. The small addend
  // keeps the last tick when rounding leaves a whole quotient just short.
  const int steps = static_cast<int>(std::floor(top / stepKmh + 1e-4f));
  // At least 1, because the loop takes a remainder by it.
  const int labelEvery = std::max(1, static_cast<int>(std::lround(labelKmh / stepKmh)));
  for (int i = 0; i <= steps; ++i) {
    const float kmh = i * stepKmh;
    const float angle = angleFor(kmh);
    const bool numbered = i % labelEvery == 0;
    const std::string name = std::to_string(static_cast<int>(std::lround(kmh)));
    const float length = numbered ? 14.0f : 8.0f;

    Node& tick = scene().createNode("Tick " + name, &node());
    tick.setLocalEulerAngles({0, 0, angle});
    Image& mark = tick.addComponent<Image>();
    mark.color = color;
    mark.size = {numbered ? 3.0f : 2.0f, length};
    // Half the length is taken off so that long and short ticks both end at the radius: centres at
    // 67 and 70 for a radius of 74.
    mark.anchoredPosition = along(angle, radius - length / 2);

    if (!numbered) continue;
    Node& label = scene().createNode("Label " + name, &node());
    Text& text = label.addComponent<Text>();
    text.text = name;
    text.fontSize = kMinTextSize;
    text.color = color;
    text.size = {56, kMinTextSize + 4};
    // The needle rests over the first number: that one stands a little before its tick.
    const float aside = i == 0 ? (lowAngle > highAngle ? kRestingAside : -kRestingAside) : 0;
    text.anchoredPosition = along(angle + aside, radius - length - kNumberInset);
  }
}

}  // namespace furrow
