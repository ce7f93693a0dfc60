#pragma once
// Test fixture for the media components: a headless engine whose assets live in a fresh folder
// of the test's own, and helpers that write tiny sound, image and material files into it.

#include <gtest/gtest.h>
#include <sndfile.h>
#include <stb_image_write.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/audio/AudioRegistration.h"
#include "platform/loop/Engine.h"
#include "platform/render/RenderRegistration.h"
#include "platform/scene/Registry.h"
#include "platform/ui/UiRegistration.h"

namespace furrow::test {

class MediaFixture : public ::testing::Test {
 protected:
  MediaFixture() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir =
        std::filesystem::temp_directory_path() / ("furrow_media_" + std::to_string(getpid()) + "_" +
                                                  info->test_suite_name() + "_" + info->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    registerAudioComponents(registry);
    registerRenderComponents(registry);
    registerUiComponents(registry);
    EngineConfig config;
    config.assetsDir = dir.string();
    engine = std::make_unique<Engine>(registry, config);
  }
  ~MediaFixture() override {
    engine.reset();
    std::filesystem::remove_all(dir);
  }

  Scene& scene() { return engine->scene(); }
  Node& node(const std::string& name, Node* parent = nullptr) {
    return scene().createNode(name, parent);
  }
  void runFrames(int n, float dt = 0.02f) {
    for (int i = 0; i < n; ++i) engine->runFrame(dt);
  }
  const Log& log() { return engine->log(); }
  int logLinesWith(const std::string& text) {
    int n = 0;
    for (const auto& line : log().lines()) n += line.text.find(text) != std::string::npos;
    return n;
  }

  // A silent mono sound of `seconds` at 8 kHz; `format` e.g. SF_FORMAT_WAV | SF_FORMAT_PCM_16.
  void writeSound(const std::string& file, double seconds,
                  int format = SF_FORMAT_WAV | SF_FORMAT_PCM_16) {
    std::filesystem::create_directories(dir / "sounds");
    SF_INFO info{};
    info.samplerate = 8000;
    info.channels = 1;
    info.format = format;
    std::string path = (dir / "sounds" / file).string();
    SNDFILE* f = sf_open(path.c_str(), SFM_WRITE, &info);
    ASSERT_NE(f, nullptr) << sf_strerror(nullptr);
    std::vector<short> samples(static_cast<size_t>(seconds * info.samplerate), 0);
    sf_write_short(f, samples.data(), static_cast<sf_count_t>(samples.size()));
    sf_close(f);
  }
  void writePng(const std::string& name, int w, int h) {
    std::filesystem::create_directories(dir / "textures");
    std::vector<unsigned char> pixels(static_cast<size_t>(w * h * 4), 200);
    std::string path = (dir / "textures" / (name + ".png")).string();
    ASSERT_NE(stbi_write_png(path.c_str(), w, h, 4, pixels.data(), w * 4), 0);
  }
  void writeFile(const std::string& relative, const std::string& text) {
    std::filesystem::create_directories((dir / relative).parent_path());
    std::ofstream(dir / relative) << text;
  }

  // The asset, expected to load.
  template <class T>
  T& asset(const std::string& name) {
    std::string error;
    T* a = engine->assets().get<T>(name, error);
    if (!a) throw std::runtime_error(error);  // gtest reports it as the test's failure
    return *a;
  }
  // The error of an asset expected not to load.
  template <class T>
  std::string loadError(const std::string& name) {
    std::string error;
    EXPECT_EQ(engine->assets().get<T>(name, error), nullptr) << name << " loaded";
    return error;
  }

  std::filesystem::path dir;
  ComponentRegistry registry;
  std::unique_ptr<Engine> engine;
};

}  // namespace furrow::test
