/*
 * Writes float samples to a mono 16-bit WAV through libsndfile and reports failure as a bool with
 * a message.
 */
#include "tools/make-sounds/WavWriter.h"

#include <sndfile.h>

namespace furrow::sounds {

bool writeWav(const std::string& path, const std::vector<float>& samples, int sampleRate,
              std::string& error) {
  SF_INFO info{};
  info.samplerate = sampleRate;
  info.channels = 1;
  info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
  if (!file) {
    // With no handle to ask, the null argument fetches the error of the failed open.
    error = path + ": cannot write: " + sf_strerror(nullptr);
    return false;
  }
  // Out-of-range samples clip rather than wrap around.
  sf_command(file, SFC_SET_CLIPPING, nullptr, SF_TRUE);
  sf_count_t n = static_cast<sf_count_t>(samples.size());
  bool ok = sf_write_float(file, samples.data(), n) == n;
  // The message is read before sf_close frees the handle it comes from.
  if (!ok) error = path + ": short write: " + sf_strerror(file);
  sf_close(file);
  return ok;
}

}  // namespace furrow::sounds
