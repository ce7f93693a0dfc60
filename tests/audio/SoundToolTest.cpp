#include <gtest/gtest.h>
#include <sndfile.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/make-sounds/Recipes.h"
#include "tools/make-sounds/WavWriter.h"

using namespace furrow::sounds;

namespace {

struct WavFile {
  SF_INFO info{};
  std::vector<float> samples;
};

WavFile readWav(const std::string& path) {
  WavFile w;
  SNDFILE* f = sf_open(path.c_str(), SFM_READ, &w.info);
  if (!f) throw std::runtime_error(path + ": " + sf_strerror(nullptr));
  w.samples.resize(static_cast<size_t>(w.info.frames * w.info.channels));
  sf_readf_float(f, w.samples.data(), w.info.frames);
  sf_close(f);
  return w;
}

float peak(const std::vector<float>& s) {
  float p = 0;
  for (float x : s) p = std::max(p, std::abs(x));
  return p;
}

struct Expected {
  const char* name;
  double minSeconds, maxSeconds;
};
// The names scenes refer to, with how long each may run. The start sound must outlast the
// 0.8 s before the engine loop takes over.
constexpr Expected kSounds[] = {
    {"engine_loop", 2.0, 2.0}, {"engine_start", 1.0, 2.0}, {"engine_stop", 0.8, 2.0},
    {"pop", 0.05, 0.3},        {"click", 0.01, 0.1},       {"hydraulics", 1.0, 4.0},
    {"tipping", 1.0, 3.0},     {"hitch", 0.1, 1.0},        {"jingle_win", 0.5, 3.0},
    {"jingle_fail", 0.5, 3.0}, {"birds", 2.0, 8.0},        {"wind", 2.0, 8.0},
    {"music", 8.0, 30.0}};

class SoundToolTest : public ::testing::Test {
 protected:
  SoundToolTest() {
    dir = std::filesystem::temp_directory_path() / ("furrow_sounds_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    for (const Sound& s : gameSounds()) {
      std::string error;
      if (!writeWav(path(s.name), s.samples, kSampleRate, error)) throw std::runtime_error(error);
    }
  }
  ~SoundToolTest() override { std::filesystem::remove_all(dir); }
  std::string path(const std::string& name) const { return (dir / (name + ".wav")).string(); }

  std::filesystem::path dir;
};

TEST_F(SoundToolTest, WritesEverySoundInTheShippedFormat) {
  for (const Expected& e : kSounds) {
    WavFile w = readWav(path(e.name));
    EXPECT_EQ(w.info.format, SF_FORMAT_WAV | SF_FORMAT_PCM_16) << e.name;
    EXPECT_EQ(w.info.channels, 1) << e.name;
    EXPECT_EQ(w.info.samplerate, 22050) << e.name;
    double seconds = static_cast<double>(w.info.frames) / w.info.samplerate;
    EXPECT_GE(seconds, e.minSeconds) << e.name;
    EXPECT_LE(seconds, e.maxSeconds) << e.name;
    // Loud enough to hear, and never clipped.
    EXPECT_GT(peak(w.samples), 0.5f) << e.name;
    EXPECT_LT(peak(w.samples), 0.95f) << e.name;
  }
}

TEST_F(SoundToolTest, OneOffSoundsStartAndEndInSilence) {
  for (const Expected& e : kSounds) {
    const std::string name = e.name;
    if (name == "engine_loop" || name == "hydraulics" || name == "birds" || name == "wind" ||
        name == "music")
      continue;  // loops
    WavFile w = readWav(path(e.name));
    EXPECT_LT(std::abs(w.samples.front()), 1e-3f) << e.name << " clicks on";
    EXPECT_LT(std::abs(w.samples.back()), 1e-3f) << e.name << " clicks off";
  }
}

// Played looped, the last sample runs into the first. A loop that does not hold a whole number
// of firing cycles joins mid-cycle with a jump far larger than the waveform's steps at the start
// of any cycle inside it.
TEST_F(SoundToolTest, EngineLoopJoinsWithoutAJump) {
  WavFile w = readWav(path("engine_loop"));
  const std::vector<float>& s = w.samples;
  ASSERT_EQ(s.size() * kIdleHz % kSampleRate, 0u) << "not a whole number of cycles";
  size_t cycle = kSampleRate / kIdleHz;
  float joinStep = std::abs(s.front() - s.back());
  float cycleStartStep = 0;
  for (size_t i = cycle; i < s.size(); i += cycle)
    cycleStartStep = std::max(cycleStartStep, std::abs(s[i] - s[i - 1]));
  EXPECT_LE(joinStep, 1.25f * cycleStartStep);
  std::vector<float> steps;
  for (size_t i = 1; i < s.size(); ++i) steps.push_back(std::abs(s[i] - s[i - 1]));
  std::sort(steps.begin(), steps.end());
  EXPECT_LE(joinStep, steps[steps.size() * 99 / 100]) << "the join stands out";
}

// The game plays what is in assets/sounds: it must be what the tool makes now.
TEST_F(SoundToolTest, ShippedSoundsAreTheToolsOutput) {
  for (const Expected& e : kSounds) {
    std::string shipped = std::string(FURROW_SOURCE_DIR) + "/assets/sounds/" + e.name + ".wav";
    ASSERT_TRUE(std::filesystem::exists(shipped)) << shipped << ": run make-sounds";
    EXPECT_EQ(readWav(shipped).samples, readWav(path(e.name)).samples)
        << shipped << " is out of date: run make-sounds";
  }
}

}  // namespace
