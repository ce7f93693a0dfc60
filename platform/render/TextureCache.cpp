/*
 * Turns Texture objects into GL textures on demand: get looks up the object's address, and on a
 * miss decode picks the run-time pixels or the file and hands them to upload. Failures share the
 * one white texture, which the destructor must therefore treat apart. GL work happens in the
 * destructor too, so the GL context has to outlive the cache.
 */
#include "platform/render/TextureCache.h"

#include <stb_image.h>

#include <climits>
#include <cstring>
#include <vector>

#include "platform/render/Texture.h"

namespace furrow {

TextureCache::TextureCache(std::function<void(const std::string&)> log) : log_(std::move(log)) {}

TextureCache::~TextureCache() {
  // Entries that failed to decode hold white_'s name, which is deleted once, below.
  for (auto& [texture, id] : textures_)
    if (id != white_) glDeleteTextures(1, &id);
  if (white_) glDeleteTextures(1, &white_);
}

GLuint TextureCache::white() {
  if (!white_) {
    const unsigned char pixel[4] = {255, 255, 255, 255};
    white_ = upload(pixel, 1, 1, false);
  }
  return white_;
}

GLuint TextureCache::get(const Texture* texture) {
  if (!texture) return white();
  auto it = textures_.find(texture);
  if (it != textures_.end()) return it->second;
  GLuint id = decode(*texture);
  // A failed decode is stored too, as white, so its file is not read or logged again on the next
  // frame.
  textures_.emplace(texture, id);
  return id;
}

GLuint TextureCache::decode(const Texture& texture) {
  // Run-time pixels were decoded (and checked) where they came in; only our own files reach
  // stb_image here.
  if (!texture.rgba().empty())
    return upload(texture.rgba().data(), texture.width(), texture.height(), true);
  int w = 0, h = 0, channels = 0;
  unsigned char* pixels = nullptr;
  // The 4 asks for RGBA whatever the file holds, as upload reads four bytes a pixel; `channels`
  // gets the file's own count.
  if (!texture.path().empty()) pixels = stbi_load(texture.path().c_str(), &w, &h, &channels, 4);
  if (!pixels) {
    log_("texture '" + texture.name() + "': cannot decode (" + stbi_failure_reason() +
         "); shown white");
    return white();
  }
  GLuint id = upload(pixels, w, h, true);
  stbi_image_free(pixels);
  return id;
}

GLuint TextureCache::upload(const unsigned char* rgba, int width, int height, bool mipmaps) {
  // GL's first row is the bottom one: flip so the image stands upright at uv (0, 0) bottom-left.
  const size_t row = static_cast<size_t>(width) * 4;
  std::vector<unsigned char> flipped(row * static_cast<size_t>(height));
  for (int y = 0; y < height; ++y)
    std::memcpy(flipped.data() + row * static_cast<size_t>(height - 1 - y),
                rgba + row * static_cast<size_t>(y), row);
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               flipped.data());
  // Without mipmaps the filter must not ask for them: GL's default minifying filter does, and the
  // texture would be incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
  return id;
}

}  // namespace furrow
