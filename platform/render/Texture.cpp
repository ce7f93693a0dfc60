#include "platform/render/Texture.h"

#include <stb_image.h>

#include <climits>
#include <filesystem>

#include "platform/scene/Assets.h"

namespace furrow {

Texture::Texture(std::string name, int width, int height, std::string path,
                 std::vector<unsigned char> encoded)
    : name_(std::move(name)),
      path_(std::move(path)),
      width_(width),
      height_(height),
      encoded_(std::move(encoded)) {}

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

std::unique_ptr<Texture> Texture::fromEncoded(std::string name, std::vector<unsigned char> bytes,
                                              std::string& error) {
  int w = 0, h = 0, channels = 0;
  if (bytes.empty() || bytes.size() > static_cast<size_t>(INT_MAX) ||
      !stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels)) {
    error = "texture '" + name + "': the " + std::to_string(bytes.size()) +
            " bytes are not an image" +
            (bytes.empty() ? "" : std::string(": ") + stbi_failure_reason());
    return nullptr;
  }
  return std::make_unique<Texture>(std::move(name), w, h, std::string{}, std::move(bytes));
}

}  // namespace furrow
