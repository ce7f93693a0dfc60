#include "platform/render/FontAtlas.h"

#include <stb_rect_pack.h>
#include <stb_truetype.h>

#include <algorithm>
#include <fstream>
#include <iterator>

namespace furrow {

namespace {

constexpr int kFirst = 32, kLast = 383, kAtlasSize = 2048;
constexpr int kMipLevels = 4;  // down to a sixteenth: the 6 px small print of 80 px glyphs
constexpr int kPadding = 1 << kMipLevels;  // texels between glyphs, one at the last level
// A square of full coverage in the atlas's bottom left corner, kept clear of the glyphs: flat
// quads sample it and so share a draw call with the text around them. Two texels across at the
// last mipmap level.
constexpr int kSolid = 2 * kPadding;

}  // namespace

FontAtlas::~FontAtlas() {
  if (texture_) glDeleteTextures(1, &texture_);
}

bool FontAtlas::load(const std::string& path, std::string& error, bool upload) {
  std::ifstream in(path, std::ios::binary);
  std::vector<unsigned char> file((std::istreambuf_iterator<char>(in)), {});
  stbtt_fontinfo info;
  if (file.empty() ||
      !stbtt_InitFont(&info, file.data(), stbtt_GetFontOffsetForIndex(file.data(), 0))) {
    error = "font " + path + ": cannot be read";
    return false;
  }
  std::vector<unsigned char> pixels(kAtlasSize * kAtlasSize);
  std::vector<stbtt_packedchar> packed(kLast - kFirst + 1);
  stbtt_pack_context pack;
  // Glyphs lie apart by the padding so the mipmaps that keep small text crisp on a phone do not
  // bleed one glyph into the next down to the last level used.
  stbtt_PackBegin(&pack, pixels.data(), kAtlasSize, kAtlasSize - 2 * kSolid, kAtlasSize, kPadding,
                  nullptr);
  stbtt_PackSetOversampling(&pack, 2, 2);
  stbtt_PackFontRange(&pack, file.data(), 0, kBakedSize, kFirst, kLast - kFirst + 1, packed.data());
  stbtt_PackEnd(&pack);
  for (int row = kAtlasSize - kSolid; row < kAtlasSize; ++row)
    std::fill_n(pixels.begin() + row * kAtlasSize, kSolid, 255);
  solidUv_ = Vec2(kSolid * 0.5f, kAtlasSize - kSolid * 0.5f) / static_cast<float>(kAtlasSize);
  const float scale = stbtt_ScaleForPixelHeight(&info, kBakedSize);
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
  ascent_ = static_cast<float>(ascent) * scale;
  ascii_.resize(packed.size());
  for (size_t i = 0; i < packed.size(); ++i) {
    const stbtt_packedchar& p = packed[i];
    float x = 0, y = 0;
    stbtt_aligned_quad q;
    stbtt_GetPackedQuad(packed.data(), kAtlasSize, kAtlasSize, static_cast<int>(i), &x, &y, &q, 0);
    ascii_[i] = {{q.x0, q.y0}, {q.x1, q.y1}, {q.s0, q.t0}, {q.s1, q.t1}, p.xadvance};
  }
  if (!upload) return true;
  glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kAtlasSize, kAtlasSize, 0, GL_RED, GL_UNSIGNED_BYTE,
               pixels.data());
  // Text is drawn at a fraction of the baked size on small screens (a 14 px label is a sixth of
  // the 2x oversampled glyph): without mipmaps a minified glyph samples a few texels of its
  // 80 px image and breaks up into grainy strokes.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kMipLevels);
  glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return true;
}

const FontAtlas::Glyph& FontAtlas::glyph(uint32_t codePoint) const {
  if (codePoint < kFirst || codePoint > kLast) codePoint = '?';
  return ascii_[codePoint - kFirst];
}

uint32_t nextCodePoint(const std::string& text, size_t& i) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
  unsigned char c = byte(i++);
  if (c < 0x80) return c;
  int extra = (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : -1;
  if (extra < 0 || i + static_cast<size_t>(extra) > text.size()) return '?';
  uint32_t cp = c & (0x3F >> extra);
  for (int k = 0; k < extra; ++k) {
    if ((byte(i) & 0xC0) != 0x80) return '?';
    cp = (cp << 6) | (byte(i++) & 0x3F);
  }
  return cp;
}

}  // namespace furrow
