#pragma once
// Writes a recipe's samples as the game keeps short sounds: mono, 16-bit WAV.

#include <string>
#include <vector>

namespace furrow::sounds {

// Samples in [-1, 1]; false with `error` naming the file when it cannot be written.
bool writeWav(const std::string& path, const std::vector<float>& samples, int sampleRate,
              std::string& error);

}  // namespace furrow::sounds
