/*
 * Walks the chunks of a RIFF/WAVE file to decode its samples or just work out its length.
 * decodeWav() takes the whole file in memory, while wavLength() seeks from header to header and
 * never reads the samples. Both pass the format chunk through readFormat(), whose checks keep the
 * later divisions from meeting a zero, and both need that chunk to come before the data.
 */
#include "platform/audio/WavReader.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <optional>
#include <vector>

namespace furrow {

namespace {

constexpr uint16_t kPcm = 1;
constexpr uint16_t kFloat = 3;
constexpr uint16_t kExtensible = 0xFFFE;

// Puts the number together byte by byte, so neither alignment nor the host's byte order matters.
// The top byte is widened first, because shifting a value of 128 or more by 24 would not fit an
// int.
uint32_t le32(const uint8_t* p) {
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
uint16_t le16(const uint8_t* p) {
  return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

// After readFormat() succeeds, the tag is kPcm or kFloat, with an extensible tag already replaced
// by its sub-format.
struct Format {
  uint16_t tag = 0;
  int channels = 0;
  int sampleRate = 0;
  int bits = 0;
};

// One sample at `p` in the file's format, as a 16-bit value.
int16_t sampleAt(const uint8_t* p, const Format& f) {
  switch (f.bits) {
    case 8:
      // Maps 0 to -32768, 128 to 0 and 255 to 32512.
      return static_cast<int16_t>((p[0] - 128) << 8);  // 8-bit WAV is unsigned
    case 16:
      return static_cast<int16_t>(le16(p));
    case 24:
      // Skips the lowest byte and keeps the upper two, which hold the sign.
      return static_cast<int16_t>(le16(p + 1));
    default: {
      const uint32_t raw = le32(p);
      if (f.tag == kFloat) {
        float v;
        std::memcpy(&v, &raw, sizeof v);
        // NaN would pass through the clamp and has no integer to round to; infinities become
        // silence as well.
        if (!std::isfinite(v)) v = 0;
        // A value of 0.5 becomes 16384, and 2.0 is held at 32767 instead of wrapping.
        return static_cast<int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f));
      }
      return static_cast<int16_t>(raw >> 16);
    }
  }
}

// Returns the problem as text, or nothing when the format can be decoded. On failure `f` may be
// partly filled.
std::optional<std::string> readFormat(std::span<const uint8_t> chunk, Format& f) {
  if (chunk.size() < 16) return "format chunk too short";
  f.tag = le16(&chunk[0]);
  f.channels = le16(&chunk[2]);
  // A rate too large for an int turns negative here and fails the range check at the end.
  f.sampleRate = static_cast<int>(le32(&chunk[4]));
  f.bits = le16(&chunk[14]);
  if (f.tag == kExtensible) {
    if (chunk.size() < 26) return "extensible format chunk too short";
    f.tag = le16(&chunk[24]);  // the sub-format GUID starts with the plain format tag
  }
  if (f.tag != kPcm && f.tag != kFloat) return "format " + std::to_string(f.tag) + " is not PCM";
  const bool intBits = f.bits == 8 || f.bits == 16 || f.bits == 24 || f.bits == 32;
  if ((f.tag == kPcm && !intBits) || (f.tag == kFloat && f.bits != 32))
    return std::to_string(f.bits) + "-bit samples are not supported";
  if (f.channels < 1 || f.channels > 16) return "bad channel count";
  if (f.sampleRate <= 0 || f.sampleRate > 384000) return "bad sample rate";
  return std::nullopt;
}

}  // namespace

bool decodeWav(std::span<const uint8_t> bytes, ClipSamples& out, std::string& error) {
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
      std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
    error = "not a WAV file";
    return false;
  }
  Format format;
  bool haveFormat = false;
  std::span<const uint8_t> data;
  bool haveData = false;
  size_t at = 12;
  // Stops at the first data chunk, so a format chunk placed after it is not seen. The bound
  // guarantees a full eight-byte chunk header.
  while (at + 8 <= bytes.size() && !haveData) {
    const uint8_t* header = bytes.data() + at;
    const size_t size = le32(header + 4);
    const size_t start = at + 8;
    // A data chunk cut short (a file still being written) keeps what is there.
    const size_t length = std::min(size, bytes.size() - start);
    std::span<const uint8_t> chunk = bytes.subspan(start, length);
    if (std::memcmp(header, "fmt ", 4) == 0) {
      if (auto problem = readFormat(chunk, format)) {
        error = *problem;
        return false;
      }
      haveFormat = true;
    } else if (std::memcmp(header, "data", 4) == 0) {
      data = chunk;
      haveData = true;
    }
    // A chunk of 5 bytes is followed by one pad byte, so the next header is 6 bytes after its
    // start. Without this step every later chunk would be misread.
    at = start + length + (length & 1);  // chunks are padded to even sizes
  }
  if (!haveFormat || !haveData) {
    error = haveFormat ? "no data chunk" : "no format chunk before the data";
    return false;
  }
  const size_t frameBytes = static_cast<size_t>(format.bits / 8) * format.channels;
  // Rounds down, so an incomplete last frame is dropped and the loop below never reads past the
  // data.
  const size_t frames = data.size() / frameBytes;
  const int keep = format.channels > 2 ? 1 : format.channels;
  out.sampleRate = format.sampleRate;
  out.channels = keep;
  out.samples.assign(frames * keep, 0);
  const size_t sampleBytes = format.bits / 8;
  for (size_t f = 0; f < frames; ++f) {
    const uint8_t* frame = data.data() + f * frameBytes;
    if (keep == format.channels) {
      for (int c = 0; c < keep; ++c)
        out.samples[f * keep + c] = sampleAt(frame + c * sampleBytes, format);
    } else {
      // At most 16 channels of 16-bit values are added, which an int holds easily.
      int sum = 0;
      for (int c = 0; c < format.channels; ++c) sum += sampleAt(frame + c * sampleBytes, format);
      out.samples[f] = static_cast<int16_t>(sum / format.channels);
    }
  }
  return true;
}

bool wavLength(const std::string& path, double& seconds, std::string& error) {
  // Opens at the end so that tellg() gives the file's size, which then bounds every chunk.
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) {
    error = "cannot read " + path;
    return false;
  }
  const auto fileSize = static_cast<uint64_t>(in.tellg());
  uint8_t riff[12];
  in.seekg(0);
  if (!in.read(reinterpret_cast<char*>(riff), sizeof riff) || std::memcmp(riff, "RIFF", 4) != 0 ||
      std::memcmp(riff + 8, "WAVE", 4) != 0) {
    error = "cannot read " + path + ": not a WAV file";
    return false;
  }
  Format format;
  bool haveFormat = false;
  uint64_t at = 12;
  uint8_t header[8];
  while (at + 8 <= fileSize && in.seekg(static_cast<std::streamoff>(at)) &&
         in.read(reinterpret_cast<char*>(header), sizeof header)) {
    const uint64_t start = at + 8;
    const uint64_t length = std::min<uint64_t>(le32(header + 4), fileSize - start);
    if (std::memcmp(header, "fmt ", 4) == 0) {
      // readFormat() looks at no more than the first 26 bytes, so the cap spares a large
      // allocation when a header claims a huge chunk.
      std::vector<uint8_t> chunk(std::min<uint64_t>(length, 64));
      if (!in.read(reinterpret_cast<char*>(chunk.data()),
                   static_cast<std::streamsize>(chunk.size())))
        break;
      if (auto problem = readFormat(chunk, format)) {
        error = "cannot read " + path + ": " + *problem;
        return false;
      }
      haveFormat = true;
    } else if (std::memcmp(header, "data", 4) == 0) {
      if (!haveFormat) break;
      const uint64_t frameBytes = static_cast<uint64_t>(format.bits / 8) * format.channels;
      // Whole frames are counted first, as in decodeWav(): 10 bytes at 4 per frame count as 2
      // frames. Only then does the division by the rate give fractions of a second.
      seconds = static_cast<double>(length / frameBytes) / format.sampleRate;
      return true;
    }
    at = start + length + (length & 1);  // chunks are padded to even sizes
  }
  // Reached when the chunks run out, a read fails or the data comes before the format; haveFormat
  // picks the message.
  error = "cannot read " + path +
          (haveFormat ? ": no data chunk" : ": no format chunk before the data");
  return false;
}

}  // namespace furrow
