#pragma once
// Texture: an image of assets/textures/<name>.png, or one made at run time from decoded pixels
// (the cross-promotion icon, decoded by platform/image). Headless, a texture knows only its
// size; the render backend decodes a file itself and uploads run-time pixels as they are.

#include <memory>
#include <string>
#include <vector>

namespace furrow {

class Assets;

class Texture {
 public:
  static constexpr const char* kAssetKind = "texture";

  Texture(std::string name, int width, int height, std::string path = {},
          std::vector<unsigned char> rgba = {});

  const std::string& name() const { return name_; }
  int width() const { return width_; }
  int height() const { return height_; }
  // The file it came from; empty for run-time textures.
  const std::string& path() const { return path_; }
  // The RGBA pixels of a run-time texture, top row first; empty for file textures.
  const std::vector<unsigned char>& rgba() const { return rgba_; }

  // Reads the size with stb_image; a missing or undecodable file is an error naming it.
  static std::unique_ptr<Texture> loadAsset(Assets& assets, const std::string& name,
                                            std::string& error);
  // A texture of `width` x `height` RGBA pixels; null with `error` set if the sizes disagree.
  static std::unique_ptr<Texture> fromPixels(std::string name, int width, int height,
                                             std::vector<unsigned char> rgba, std::string& error);

 private:
  std::string name_;
  std::string path_;
  int width_ = 0;
  int height_ = 0;
  std::vector<unsigned char> rgba_;
};

}  // namespace furrow
