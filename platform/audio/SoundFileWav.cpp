// Sound files in the browser: WAV only, through our own reader.

#include <fstream>
#include <iterator>
#include <vector>

#include "platform/audio/SoundFile.h"
#include "platform/audio/WavReader.h"

namespace furrow {

namespace {

bool readBytes(const std::string& path, std::vector<uint8_t>& bytes, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot read " + path;
    return false;
  }
  // Stream buffer iterators take the bytes as they are, where formatted reading would skip
  // whitespace values.
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

}  // namespace

bool decodeClip(const std::string& path, ClipSamples& out, std::string& error) {
  std::vector<uint8_t> bytes;
  if (!readBytes(path, bytes, error)) return false;
  std::string reason;
  if (!decodeWav(bytes, out, reason)) {
    // The reader knows only bytes, so the path is added here.
    error = path + ": " + reason;
    return false;
  }
  return true;
}

bool soundFileLength(const std::string& path, double& seconds, std::string& error) {
  ClipSamples clip;
  if (!decodeClip(path, clip, error)) return false;
  // Decodes the whole file to count its samples: 88200 of them in 2 channels at 44100 Hz last 1
  // second. decodeWav() succeeds only with a positive rate and channel count, so neither division
  // is by zero.
  seconds = static_cast<double>(clip.samples.size()) / clip.channels / clip.sampleRate;
  return true;
}

}  // namespace furrow
