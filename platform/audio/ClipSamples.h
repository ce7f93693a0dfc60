#pragma once
// ClipSamples: a sound file decoded into 16-bit samples, the form OpenAL buffers take. Mono and
// stereo files keep their channels; files with more are mixed down to mono.

#include <cstdint>
#include <string>
#include <vector>

namespace furrow {

struct ClipSamples {
  int sampleRate = 0;
  int channels = 0;              // 1 or 2
  std::vector<int16_t> samples;  // interleaved
};

// Reads the whole file; false with `error` naming the file and the reason.
bool decodeClip(const std::string& path, ClipSamples& out, std::string& error);

// `seconds` of silence: what a clip made in code (no file) plays, so that it still runs for its
// length on a real device.
ClipSamples silence(double seconds);

}  // namespace furrow
