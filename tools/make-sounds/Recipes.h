#pragma once
// The game's sounds, made from code: a diesel engine's idle loop, its start and its stop, a pop
// for a planted seedling and a click for buttons. Each recipe returns mono samples in [-1, 1]
// at kSampleRate.

#include <string>
#include <vector>

namespace furrow::sounds {

inline constexpr int kSampleRate = 22050;
// The idle's firing rate. 22050 / 35 is exactly 630 samples a cycle, so the loop holds a whole
// number of cycles and starts over without a click.
inline constexpr int kIdleHz = 35;
inline constexpr double kLoopSeconds = 2.0;

struct Sound {
  std::string name;  // file name without ".wav"
  std::vector<float> samples;
  bool loops = false;
};

std::vector<float> engineLoop();
std::vector<float> engineStart();
std::vector<float> engineStop();
std::vector<float> pop();
std::vector<float> click();

// Every sound the game ships, by the names scenes use.
std::vector<Sound> gameSounds();

}  // namespace furrow::sounds
