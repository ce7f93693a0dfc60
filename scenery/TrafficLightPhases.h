#pragma once
// The clock of a two-way crossing's signals, kept apart from any rendering. Every signal of a
// crossing runs this same clock from the same start frame; what a signal shows depends only on
// the mode and on which of the two directions it serves, so the two directions always show
// complementary lamps.
//
// Modes 0..7 are the normal cycle (direction 2 goes, all red, direction 1 goes, all red), 8 and 9
// the two halves of the yellow blink of a signal that is out of order, 10 a switched-off signal.

#include <array>

namespace furrow {

enum class Crossway_Direction { DIRECTION1 = 0, DIRECTION2 = 1 };

namespace traffic_lights {

inline constexpr int kModeCount = 11;
inline constexpr int kFirstNormalMode = 0;
inline constexpr int kFirstBlinkMode = 8;
inline constexpr int kDarkMode = 10;

// Lamps in table order.
inline constexpr int kRed = 0;
inline constexpr int kYellow = 1;
inline constexpr int kGreen = 2;
inline constexpr int kLampCount = 3;

// For mode m and direction d, the red, yellow and green flags sit at m * 6 + d * 3 + 0, 1, 2.
// clang-format off
inline constexpr std::array<bool, kModeCount * 6> traffic_lights_status_table = {
  // DIRECTION1            DIRECTION2
  true,  false, false,     false, false, true,   // 0  direction 2 goes
  true,  false, false,     false, true,  false,  // 1  direction 2 must stop
  true,  false, false,     true,  false, false,  // 2  all red
  true,  true,  false,     true,  false, false,  // 3  direction 1 gets ready
  false, false, true,      true,  false, false,  // 4  direction 1 goes
  false, true,  false,     true,  false, false,  // 5  direction 1 must stop
  true,  false, false,     true,  false, false,  // 6  all red
  true,  false, false,     true,  true,  false,  // 7  direction 2 gets ready
  false, false, false,     false, false, false,  // 8  blink, dark half
  false, true,  false,     false, true,  false,  // 9  blink, yellow half
  false, false, false,     false, false, false,  // 10 switched off
};
// clang-format on

// Whether `lamp` (kRed, kYellow, kGreen) is lit in `mode` for `direction`.
bool lampLit(int mode, Crossway_Direction direction, int lamp);

// The mode a signal starts in: dark wins over out of order, which wins over the normal cycle.
int firstMode(bool active, bool outOfOrder);

// Advances the clock by `dt` seconds of game time. The counter runs at twice real speed in the
// normal cycle (so one-second modes end at 2) and three times in the blink (2/3 s halves). The
// checks run one after another, each seeing the mode the one before left, so the frame that ends
// a mode also counts for the next one, except where the cycle wraps (7 -> 0, 9 -> 8).
void advance(int& mode, float& counter, float dt, int directionTime);

}  // namespace traffic_lights
}  // namespace furrow
