#include "platform/audio/AudioClip.h"

#include <sndfile.h>

#include <filesystem>

#include "platform/scene/Assets.h"

namespace furrow {

AudioClip::AudioClip(std::string name, float lengthSeconds, std::string path)
    : name_(std::move(name)), path_(std::move(path)), length_(lengthSeconds) {}

std::unique_ptr<AudioClip> AudioClip::loadAsset(Assets& assets, const std::string& name,
                                                std::string& error) {
  // WAV first: short effects are kept uncompressed, long loops as OGG.
  std::string path;
  for (const char* ext : {".wav", ".ogg"}) {
    std::string candidate = assets.pathOf("sounds/" + name + ext);
    if (std::filesystem::is_regular_file(candidate)) {
      path = candidate;
      break;
    }
  }
  if (path.empty()) {
    error = "sound '" + name + "': no file " + assets.pathOf("sounds/" + name) + ".wav or .ogg";
    return nullptr;
  }
  SF_INFO info{};
  SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
  if (!file) {
    error = "sound '" + name + "': cannot read " + path + ": " + sf_strerror(nullptr);
    return nullptr;
  }
  sf_close(file);
  if (info.samplerate <= 0) {
    error = "sound '" + name + "': " + path + " has no sample rate";
    return nullptr;
  }
  float length = static_cast<float>(static_cast<double>(info.frames) / info.samplerate);
  return std::make_unique<AudioClip>(name, length, path);
}

}  // namespace furrow
