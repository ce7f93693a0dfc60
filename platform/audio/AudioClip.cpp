/*
 * Finds a clip's file by trying extensions in order, then measures it. Samples are not kept here,
 * only the path and length.
 */
#include "platform/audio/AudioClip.h"

#include <filesystem>

#include "platform/audio/SoundFile.h"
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
  // No candidate was a regular file; a directory with the right name does not count.
  if (path.empty()) {
    error = "sound '" + name + "': no file " + assets.pathOf("sounds/" + name) + ".wav or .ogg";
    return nullptr;
  }
  double seconds = 0;
  std::string reason;
  // A file that exists but cannot be measured also gives null, so a clip from here has a known
  // length.
  if (!soundFileLength(path, seconds, reason)) {
    error = "sound '" + name + "': " + reason;
    return nullptr;
  }
  const auto length = static_cast<float>(seconds);
  return std::make_unique<AudioClip>(name, length, path);
}

}  // namespace furrow
