#include "platform/render/Texture.h"

#include <fcntl.h>
#include <stb_image.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <filesystem>

#include "platform/scene/Assets.h"

namespace furrow {

namespace {

uint32_t bigEndian32(const unsigned char* b) {
  return uint32_t{b[0]} << 24 | uint32_t{b[1]} << 16 | uint32_t{b[2]} << 8 | b[3];
}

// The size of a plain PNG (not paletted) from its first 29 bytes, where stb_image's header scan
// would find it, with the same checks; false for anything else, which is left to stb_image.
// Every UI icon of a scene is sized at load: stb_image tries each format in turn and sets up a
// JPEG decoder and a stdio buffer for every file, which made this a twentieth of a headless start.
bool plainPngSize(const std::string& path, int& width, int& height) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  unsigned char head[29];
  const ssize_t got = ::read(fd, head, sizeof head);
  ::close(fd);
  static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (got != static_cast<ssize_t>(sizeof head) || std::memcmp(head, kSignature, 8) != 0 ||
      bigEndian32(head + 8) != 13 || std::memcmp(head + 12, "IHDR", 4) != 0)
    return false;
  const uint32_t w = bigEndian32(head + 16), h = bigEndian32(head + 20);
  const unsigned depth = head[24], color = head[25];
  constexpr uint32_t kMaxSide = 1u << 24;  // stb_image's STBI_MAX_DIMENSIONS
  const bool depthOk = depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
  if (w == 0 || h == 0 || w > kMaxSide || h > kMaxSide || !depthOk || color > 6 || (color & 1) ||
      head[26] != 0 || head[27] != 0 || head[28] > 1)
    return false;
  const uint32_t channels = (color & 2 ? 3 : 1) + (color & 4 ? 1 : 0);
  if ((1u << 30) / w / channels < h) return false;
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  return true;
}

}  // namespace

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
  if (!plainPngSize(path, w, h) && !stbi_info(path.c_str(), &w, &h, &channels)) {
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
