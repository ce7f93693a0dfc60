#pragma once
// AudioClip: one sound file of assets/sounds/, found by its name without the extension
// ("engine_loop" is assets/sounds/engine_loop.wav or .ogg). The clip knows its file and its
// length; the audio backend reads the samples when it first plays it.

#include <memory>
#include <string>

namespace furrow {

class Assets;

class AudioClip {
 public:
  static constexpr const char* kAssetKind = "sound";

  AudioClip(std::string name, float lengthSeconds, std::string path = {});

  const std::string& name() const { return name_; }
  // The file it came from; empty for clips made in code.
  const std::string& path() const { return path_; }
  // Playing time at pitch 1, in seconds.
  float length() const { return length_; }

  // Reads the length from the file (SoundFile.h); a missing or unreadable file is an error naming
  // it.
  static std::unique_ptr<AudioClip> loadAsset(Assets& assets, const std::string& name,
                                              std::string& error);

 private:
  std::string name_;
  std::string path_;
  float length_ = 0;
};

}  // namespace furrow
