#pragma once
// FontAtlas: one font's glyphs baked once into a single-channel texture with stb_truetype:
// printable ASCII and Latin-1 plus Latin Extended-A (the game's German and Turkish words).
// Glyph metrics are in pixels at the baked size; callers scale them to the text's size.

#include <epoxy/gl.h>

#include <string>
#include <vector>

#include "platform/math/Math.h"

namespace furrow {

class FontAtlas {
 public:
  static constexpr float kBakedSize = 40;  // pixel height the glyphs are baked at

  FontAtlas() = default;
  ~FontAtlas();
  FontAtlas(const FontAtlas&) = delete;
  FontAtlas& operator=(const FontAtlas&) = delete;

  // False with `error` naming the file if it is not a readable font. Without `upload` only the
  // metrics are kept (measuring text needs no GL context).
  bool load(const std::string& path, std::string& error, bool upload = true);

  struct Glyph {
    Vec2 min, max;      // quad corners from the pen, pixels, y down
    Vec2 uvMin, uvMax;  // in the atlas
    float advance = 0;
  };
  // The glyph of a code point; '?' for those not baked.
  const Glyph& glyph(uint32_t codePoint) const;
  float ascent() const { return ascent_; }  // pixels above the baseline
  GLuint texture() const { return texture_; }
  // Where the atlas is fully covered: a flat quad drawn from there matches one drawn plain.
  Vec2 solidUv() const { return solidUv_; }

 private:
  std::vector<Glyph> ascii_;  // 32..383
  GLuint texture_ = 0;
  float ascent_ = 0;
  Vec2 solidUv_{0};  // in the atlas
};

// The next code point of UTF-8 text at `i`, advancing `i`; broken bytes read as '?'.
uint32_t nextCodePoint(const std::string& text, size_t& i);

}  // namespace furrow
