#pragma once
// Test fixture for real sound: an engine whose sound is OpenAL's loopback device, a fresh asset
// folder, and helpers that write tone files, hear what plays and measure it.

#include <gtest/gtest.h>
#include <sndfile.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioRegistration.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/InstallAudio.h"
#include "platform/audio/OpenAlBackend.h"
#include "platform/loop/Engine.h"
#include "platform/render/RenderRegistration.h"
#include "platform/scene/Registry.h"
#include "platform/ui/UiRegistration.h"

namespace furrow::test {

class AudioFixture : public ::testing::Test {
 protected:
  static constexpr int kRate = 22050;

  AudioFixture() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir = std::filesystem::temp_directory_path() /
          ("furrow_audio_" + std::to_string(getpid()) + "_" + info->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "sounds");
    registerAudioComponents(registry);
    registerRenderComponents(registry);
    registerUiComponents(registry);
    EngineConfig config;
    config.assetsDir = dir.string();
    engine = std::make_unique<Engine>(registry, config);
  }
  ~AudioFixture() override {
    engine.reset();
    std::filesystem::remove_all(dir);
  }

  // Makes the loopback device the engine's sound.
  OpenAlBackend& useLoopback() {
    std::string error;
    auto backend = OpenAlBackend::openLoopback(
        kRate, [this](std::string_view line) { engine->log().write(line); }, error);
    if (!backend) throw std::runtime_error(error);
    OpenAlBackend& b = *backend;
    if (!useAudioBackend(*engine, std::move(backend)))
      throw std::runtime_error("backend not taken");
    loopback = &b;
    return b;
  }

  // A mono sine of `hz` for `seconds` at kRate, as assets/sounds/<name>.wav, loaded as a clip.
  AudioClip* tone(const std::string& name, double seconds, double hz = 200) {
    SF_INFO info{};
    info.samplerate = kRate;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    std::string path = (dir / "sounds" / (name + ".wav")).string();
    SNDFILE* f = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!f) throw std::runtime_error(sf_strerror(nullptr));
    std::vector<float> s(static_cast<size_t>(seconds * kRate));
    for (size_t i = 0; i < s.size(); ++i)
      s[i] = 0.5f * static_cast<float>(std::sin(6.283185307179586 * hz * i / kRate));
    sf_write_float(f, s.data(), static_cast<sf_count_t>(s.size()));
    sf_close(f);
    std::string error;
    AudioClip* clip = engine->assets().get<AudioClip>(name, error);
    if (!clip) throw std::runtime_error(error);
    return clip;
  }

  AudioSource& source(AudioClip* clip, const std::string& nodeName = "Tractor") {
    auto& s = engine->scene().createNode(nodeName).addComponent<AudioSource>();
    s.setClip(clip);
    return s;
  }

  // What the device plays over the next `seconds`, stereo interleaved.
  std::vector<float> hear(double seconds) {
    std::vector<float> out(2 * static_cast<size_t>(seconds * kRate + 0.5));
    loopback->renderSamples(out.data(), static_cast<int>(out.size() / 2));
    return out;
  }

  // Root mean square of one channel (0 left, 1 right).
  static double rms(const std::vector<float>& stereo, int channel) {
    double sum = 0;
    for (size_t i = channel; i < stereo.size(); i += 2) sum += stereo[i] * stereo[i];
    return std::sqrt(sum / (stereo.size() / 2));
  }

  // Frequency of the left channel from its upward zero crossings.
  static double frequency(const std::vector<float>& stereo) {
    int crossings = 0;
    for (size_t i = 2; i < stereo.size(); i += 2) crossings += stereo[i - 2] < 0 && stereo[i] >= 0;
    return crossings / (static_cast<double>(stereo.size() / 2) / kRate);
  }

  int logLinesWith(const std::string& text) {
    int n = 0;
    for (const auto& line : engine->log().lines()) n += line.text.find(text) != std::string::npos;
    return n;
  }

  std::filesystem::path dir;
  ComponentRegistry registry;
  std::unique_ptr<Engine> engine;
  OpenAlBackend* loopback = nullptr;
};

}  // namespace furrow::test
