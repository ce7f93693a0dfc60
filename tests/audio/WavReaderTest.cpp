// The browser build's WAV reader: it must read the game's own sound files exactly as libsndfile
// does on the desktop, cover the PCM layouts WAV files come in, and refuse broken or hostile
// files with a reason instead of reading past their end.

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include <unistd.h>

#include "platform/audio/ClipSamples.h"
#include "platform/audio/WavReader.h"

using namespace furrow;

namespace {

using Bytes = std::vector<uint8_t>;

// Appends the low 16 bits, low byte first as WAV stores numbers: 0x1234 becomes 0x34, 0x12. Higher
// bits are dropped, which put32 relies on being handled by its own split.
void put16(Bytes& b, uint32_t v) {
  b.push_back(v & 0xff);
  b.push_back((v >> 8) & 0xff);
}
void put32(Bytes& b, uint32_t v) {
  put16(b, v & 0xffff);
  put16(b, v >> 16);
}
// `id` must have at least four characters. A `claimedSize` of 0 means the real size; any other
// value lets the header lie about the body. No pad byte is added, so after an odd-sized body the
// caller must push one.
void chunk(Bytes& b, const char* id, const Bytes& body, uint32_t claimedSize = 0) {
  b.insert(b.end(), id, id + 4);
  put32(b, claimedSize ? claimedSize : static_cast<uint32_t>(body.size()));
  b.insert(b.end(), body.begin(), body.end());
}
// Builds a 16-byte format body, or 40 bytes when extensible, where the real tag moves into the
// sub-format.
Bytes format(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t bits,
             bool extensible = false) {
  Bytes f;
  put16(f, extensible ? 0xFFFE : tag);
  put16(f, channels);
  put32(f, rate);
  put32(f, rate * channels * bits / 8);
  // Bytes per frame, in whole-number division: 16-bit stereo gives 4, while 12-bit mono gives 1.
  put16(f, static_cast<uint16_t>(channels * bits / 8));
  put16(f, bits);
  if (extensible) {
    // Counts the extension bytes after this field: 2 + 4 + 2 + 14.
    put16(f, 22);
    put16(f, bits);
    put32(f, 0);
    put16(f, tag);  // the sub-format GUID begins with the plain tag
    f.resize(f.size() + 14, 0);
  }
  return f;
}
Bytes wav(const Bytes& fmt, const Bytes& data, uint32_t claimedDataSize = 0) {
  // The RIFF size stays 0, so these files decode only if the reader does not depend on it.
  Bytes b = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'};
  chunk(b, "fmt ", fmt);
  chunk(b, "LIST", {'x', 'y', 'z'});  // an odd-sized chunk to skip, with its pad byte
  // Chunks start at even offsets: with a 16-byte format body LIST ends at 47, so this puts "data"
  // at 48.
  b.push_back(0);
  chunk(b, "data", data, claimedDataSize);
  return b;
}
Bytes floats(std::initializer_list<float> values) {
  Bytes b;
  for (float v : values) {
    uint32_t raw;
    // Copies the float's bit pattern; a cast would convert its value instead.
    std::memcpy(&raw, &v, 4);
    put32(b, raw);
  }
  return b;
}

TEST(WavReader, ReadsTheGamesSoundsAsLibsndfileDoes) {
  int files = 0;
  for (const auto& entry :
       std::filesystem::directory_iterator(FURROW_SOURCE_DIR "/assets/sounds")) {
    if (entry.path().extension() != ".wav") continue;
    ++files;
    ClipSamples expected, got;
    std::string error;
    ASSERT_TRUE(decodeClip(entry.path().string(), expected, error)) << error;
    std::ifstream in(entry.path(), std::ios::binary);
    const Bytes bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    ASSERT_TRUE(decodeWav(bytes, got, error)) << entry.path() << ": " << error;
    EXPECT_EQ(got.sampleRate, expected.sampleRate) << entry.path();
    EXPECT_EQ(got.channels, expected.channels) << entry.path();
    // Exact equality, so even a rounding difference of one step fails.
    EXPECT_EQ(got.samples, expected.samples) << entry.path();
    double seconds = 0;
    ASSERT_TRUE(wavLength(entry.path().string(), seconds, error)) << error;
    // Samples are interleaved, so dividing by the channels gives frames: 88200 stereo samples at
    // 44100 Hz last one second.
    EXPECT_DOUBLE_EQ(seconds, static_cast<double>(expected.samples.size()) / expected.channels /
                                  expected.sampleRate)
        << entry.path();
  }
  // Without this, a folder with no .wav files would pass having compared nothing.
  EXPECT_GT(files, 0);
}

TEST(WavReader, DecodesEachSampleLayout) {
  struct Case {
    const char* what;
    Bytes file;
    int channels;
    std::vector<int16_t> samples;
  };
  // Expected values are 16-bit. An 8-bit sample is centred on 128 and scaled by 256, so 255 gives
  // 127 * 256 = 32512. Floats clip to ±1 and scale by 32767, so 0.5 rounds to 16384 and -2 gives
  // -32767. Three channels average: (3 + 6 + 9) / 3 = 6. The cut-short chunk claims 1000 bytes but
  // holds three: one whole frame, and a stray byte that is dropped.
  const Case cases[] = {
      {"8-bit unsigned", wav(format(1, 1, 8000, 8), {0, 128, 255}), 1, {-32768, 0, 32512}},
      {"16-bit stereo", wav(format(1, 2, 44100, 16), {0x01, 0x00, 0xff, 0xff}), 2, {1, -1}},
      {"24-bit keeps the top bits", wav(format(1, 1, 48000, 24), {0xaa, 0x34, 0x12}), 1, {0x1234}},
      {"32-bit float, clipped",
       wav(format(3, 1, 48000, 32), floats({0.5f, -2.0f})),
       1,
       {16384, -32767}},
      {"extensible 16-bit", wav(format(1, 1, 22050, 16, true), {0x10, 0x00}), 1, {16}},
      {"three channels mixed to mono", wav(format(1, 3, 8000, 16), {3, 0, 6, 0, 9, 0}), 1, {6}},
      {"a cut-short data chunk keeps its whole frames",
       wav(format(1, 1, 8000, 16), {5, 0, 7}, 1000),
       1,
       {5}},
  };
  for (const Case& c : cases) {
    ClipSamples out;
    std::string error;
    ASSERT_TRUE(decodeWav(c.file, out, error)) << c.what << ": " << error;
    EXPECT_EQ(out.channels, c.channels) << c.what;
    EXPECT_EQ(out.samples, c.samples) << c.what;
  }
}

TEST(WavReader, RefusesBrokenFilesWithTheReason) {
  Bytes noFormat = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'};
  chunk(noFormat, "data", {1, 2});
  Bytes shortFormat = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'};
  chunk(shortFormat, "fmt ", {1, 0, 1, 0});
  Bytes hugeFormat = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'};
  // Added to an offset in 32 bits, this size would wrap round to a small number and seem to fit.
  chunk(hugeFormat, "fmt ", {1, 0}, 0xffffffffu);  // claims 4 GB, holds two bytes
  struct Case {
    const char* what;
    Bytes file;
    const char* reason;
  };
  // Each reason is a fragment looked for within the error, so the wording around it may change.
  const Case cases[] = {
      {"empty", {}, "not a WAV file"},
      {"another format", {'O', 'g', 'g', 'S', 0, 0, 0, 0, 0, 0, 0, 0}, "not a WAV file"},
      {"no format chunk", noFormat, "no format chunk"},
      {"format chunk too short", shortFormat, "too short"},
      {"a size past the end", hugeFormat, "too short"},
      {"compressed samples", wav(format(2, 1, 8000, 4), {0}), "not PCM"},
      {"12-bit samples", wav(format(1, 1, 8000, 12), {0, 0}), "not supported"},
      {"no channels", wav(format(1, 0, 8000, 16), {}), "channel"},
      {"no sample rate", wav(format(1, 1, 0, 16), {}), "sample rate"},
  };
  for (const Case& c : cases) {
    ClipSamples out;
    std::string error;
    EXPECT_FALSE(decodeWav(c.file, out, error)) << c.what;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
    // The length from the headers alone refuses the same files for the same reasons.
    const auto path = std::filesystem::temp_directory_path() /
                      ("furrow_wav_length_" + std::to_string(::getpid()) + ".wav");
    // The temporary stream closes at the end of this statement, so the file is fully written
    // before wavLength opens it.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(c.file.data()),
               static_cast<std::streamsize>(c.file.size()));
    double seconds = 0;
    // Otherwise the reason left by decodeWav could satisfy the check on wavLength.
    error.clear();
    EXPECT_FALSE(wavLength(path.string(), seconds, error)) << c.what;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
    std::filesystem::remove(path);
  }
}

}  // namespace
