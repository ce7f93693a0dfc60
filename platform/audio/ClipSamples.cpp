#include "platform/audio/ClipSamples.h"

namespace furrow {

ClipSamples silence(double seconds) {
  ClipSamples s;
  s.sampleRate = 8000;
  s.channels = 1;
  // One sample at least: OpenAL takes no empty buffer.
  size_t n = seconds > 0 ? static_cast<size_t>(seconds * s.sampleRate + 0.5) : 0;
  s.samples.assign(n > 0 ? n : 1, 0);
  return s;
}

}  // namespace furrow
