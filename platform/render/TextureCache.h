#pragma once
// TextureCache: a GL texture for each Texture asset, decoded with stb_image from its file (or
// from the bytes of a downloaded image) the first time it is drawn. A texture that cannot be
// decoded logs one line and shows white.

#include <epoxy/gl.h>

#include <functional>
#include <string>
#include <unordered_map>

namespace furrow {

class Texture;

class TextureCache {
 public:
  explicit TextureCache(std::function<void(const std::string&)> log);
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // The texture's GL name; white() for null.
  GLuint get(const Texture* texture);
  GLuint white();
  // Uploads RGBA8 pixels whose first row is the top of the image, so that uv (0, 0) is its
  // bottom-left as meshes and sprites expect.
  static GLuint upload(const unsigned char* rgba, int width, int height, bool mipmaps);

 private:
  GLuint decode(const Texture& texture);

  std::function<void(const std::string&)> log_;
  std::unordered_map<const Texture*, GLuint> textures_;
  GLuint white_ = 0;
};

}  // namespace furrow
