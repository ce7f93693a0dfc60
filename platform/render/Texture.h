#pragma once
// Texture: an image of assets/textures/<name>.png, or one made at run time from downloaded bytes
// (the cross-promotion icon). Headless, a texture knows only its size; the render backend
// decodes the pixels from the file, or from the bytes kept here for run-time images.

#include <memory>
#include <string>
#include <vector>

namespace furrow {

class Assets;

class Texture {
 public:
  static constexpr const char* kAssetKind = "texture";

  Texture(std::string name, int width, int height, std::string path = {},
          std::vector<unsigned char> encoded = {});

  const std::string& name() const { return name_; }
  int width() const { return width_; }
  int height() const { return height_; }
  // The file it came from; empty for run-time textures.
  const std::string& path() const { return path_; }
  // The encoded image (PNG or JPEG) of a run-time texture; empty for file textures.
  const std::vector<unsigned char>& encoded() const { return encoded_; }

  // Reads the size with stb_image; a missing or undecodable file is an error naming it.
  static std::unique_ptr<Texture> loadAsset(Assets& assets, const std::string& name,
                                            std::string& error);
  // A texture from the bytes of a PNG or JPEG; null with `error` set if they are not an image.
  static std::unique_ptr<Texture> fromEncoded(std::string name, std::vector<unsigned char> bytes,
                                              std::string& error);

 private:
  std::string name_;
  std::string path_;
  int width_ = 0;
  int height_ = 0;
  std::vector<unsigned char> encoded_;
};

}  // namespace furrow
