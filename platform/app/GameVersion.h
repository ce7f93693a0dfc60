#pragma once
// The game's version as recorded runs know it. Raise it with any change that alters how a level
// plays (physics, tuning, a level's layout): a best run recorded by another version would play
// out differently, so it is refused rather than shown wrong.

namespace furrow {

inline constexpr const char* kGameVersion = "0.15.1";

}  // namespace furrow
