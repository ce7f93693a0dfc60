/*
 * Reads sound files through libsndfile into interleaved 16-bit samples, with more than two
 * channels mixed down to one. Lengths of names ending in .wav come from wavLength() without
 * touching the library, while decoding uses it for every format.
 */
#include <sndfile.h>

#include <memory>

#include "platform/audio/SoundFile.h"
#include "platform/audio/WavReader.h"

namespace furrow {

namespace {

struct FileCloser {
  void operator()(SNDFILE* f) const { sf_close(f); }
};

// Works in place: frame f is written at index f, never past the samples still to be read. Four
// channels of 100, 200, 300 and 400 become one sample of 250.
void mixToMono(std::vector<int16_t>& samples, int channels) {
  size_t frames = samples.size() / static_cast<size_t>(channels);
  for (size_t f = 0; f < frames; ++f) {
    int sum = 0;
    for (int c = 0; c < channels; ++c) sum += samples[f * channels + c];
    samples[f] = static_cast<int16_t>(sum / channels);
  }
  samples.resize(frames);
}

}  // namespace

bool decodeClip(const std::string& path, ClipSamples& out, std::string& error) {
  SF_INFO info{};
  std::unique_ptr<SNDFILE, FileCloser> file(sf_open(path.c_str(), SFM_READ, &info));
  if (!file) {
    // There is no handle after a failed open, so the library is asked for its last general error.
    error = "cannot read " + path + ": " + sf_strerror(nullptr);
    return false;
  }
  if (info.samplerate <= 0 || info.channels <= 0) {
    error = path + " has no sample rate or no channels";
    return false;
  }
  // Float sources are scaled into the 16-bit range rather than wrapped.
  sf_command(file.get(), SFC_SET_SCALE_FLOAT_INT_READ, nullptr, SF_TRUE);
  std::vector<int16_t> samples(static_cast<size_t>(info.frames) * info.channels);
  sf_count_t read = sf_readf_short(file.get(), samples.data(), info.frames);
  if (read < 0) read = 0;
  // The header's frame count sized the vector, but fewer frames may have been read; trimming keeps
  // the unread zeros from playing as silence.
  samples.resize(static_cast<size_t>(read) * info.channels);
  if (info.channels > 2) mixToMono(samples, info.channels);
  out.sampleRate = info.samplerate;
  out.channels = info.channels > 2 ? 1 : info.channels;
  out.samples = std::move(samples);
  return true;
}

bool soundFileLength(const std::string& path, double& seconds, std::string& error) {
  // A WAV's headers say its length: loading the library and its codecs for that would be most
  // of a headless start.
  if (path.ends_with(".wav")) return wavLength(path, seconds, error);
  SF_INFO info{};
  SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
  if (!file) {
    error = "cannot read " + path + ": " + sf_strerror(nullptr);
    return false;
  }
  sf_close(file);
  if (info.samplerate <= 0) {
    error = path + " has no sample rate";
    return false;
  }
  seconds = static_cast<double>(info.frames) / info.samplerate;
  return true;
}

}  // namespace furrow
