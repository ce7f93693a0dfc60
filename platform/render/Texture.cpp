#include "platform/render/Texture.h"

#include <stb_image.h>

#include <filesystem>

#include "platform/scene/Assets.h"

namespace furrow {

Texture::Texture(std::string name, int width, int height, std::string path,
                 std::vector<unsigned char> rgba)
    : name_(std::move(name)),
      path_(std::move(path)),
      width_(width),
      height_(height),
      rgba_(std::move(rgba)) {}

std::unique_ptr<Texture> Texture::loadAsset(Assets& assets, const std::string& name,
                                            std::string& error) {
  std::string path = assets.pathOf("textures/" + name + ".png");
  if (!std::filesystem::is_regular_file(path)) {
    error = "texture '" + name + "': no file " + path;
    return nullptr;
  }
  int w = 0, h = 0, channels = 0;
  if (!stbi_info(path.c_str(), &w, &h, &channels)) {
    error = "texture '" + name + "': cannot read " + path + ": " + stbi_failure_reason();
    return nullptr;
  }
  return std::make_unique<Texture>(name, w, h, path);
}

std::unique_ptr<Texture> Texture::fromPixels(std::string name, int width, int height,
                                             std::vector<unsigned char> rgba, std::string& error) {
  if (width <= 0 || height <= 0 ||
      rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
    error = "texture '" + name + "': " + std::to_string(rgba.size()) + " bytes are not " +
            std::to_string(width) + "x" + std::to_string(height) + " RGBA pixels";
    return nullptr;
  }
  return std::make_unique<Texture>(std::move(name), width, height, std::string{}, std::move(rgba));
}

}  // namespace furrow
