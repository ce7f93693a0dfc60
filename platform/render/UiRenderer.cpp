/*
 * Draws canvases, images and texts as coloured quads gathered in one vertex list. build must
 * succeed first; then draw and drawPanel each run begin, queue their shapes through quad, and end
 * with flush. A batch goes on while the texture and glyph mode stay the same, so quads keep their
 * order and later ones cover earlier ones. Fonts load on first use and stay in fonts_. Since begin
 * clears the list, a panel must not start while draw is still queuing.
 */
#include "platform/render/UiRenderer.h"

#include "platform/scene/Assets.h"

#include <algorithm>
#include <cmath>

#include "platform/render/RenderWorld.h"
#include "platform/render/Shaders.h"
#include "platform/render/Sprite.h"
#include "platform/render/TextLayout.h"
#include "platform/render/Texture.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace furrow {

namespace {

// Sizes both the vertex list and the GL buffer: 8192 quads of six 32-byte vertices are 1.5 MiB.
// quad flushes at this count, so flush never writes past the buffer.
constexpr size_t kMaxQuads = 8192;
// `c` and `s` are the cosine and sine of the angle, worked out once by the caller for its points.
// Positive turns go anticlockwise with y up: (3, 2) about (2, 2) by 90 degrees gives (2, 3).
Vec2 turn(Vec2 p, Vec2 about, float c, float s) {
  Vec2 d = p - about;
  return about + Vec2(d.x * c - d.y * s, d.x * s + d.y * c);
}

// The corners of `r` turned `degrees` about `pivot`, anticlockwise from the bottom-left.
void turnedCorners(const Rect& r, Vec2 pivot, float degrees, Vec2 (&corners)[4]) {
  const float a = glm::radians(degrees), c = std::cos(a), s = std::sin(a);
  corners[0] = turn(r.min, pivot, c, s);
  corners[1] = turn({r.max().x, r.min.y}, pivot, c, s);
  corners[2] = turn(r.max(), pivot, c, s);
  corners[3] = turn({r.min.x, r.max().y}, pivot, c, s);
}

}  // namespace

UiRenderer::UiRenderer(GlFlavour flavour, TextureCache& textures, std::string assetsDir,
                       std::function<void(const std::string&)> log)
    : flavour_(flavour),
      textures_(textures),
      assetsDir_(std::move(assetsDir)),
      log_(std::move(log)) {}

UiRenderer::~UiRenderer() {
  if (vbo_) glDeleteBuffers(1, &vbo_);
  if (vao_) glDeleteVertexArrays(1, &vao_);
}

bool UiRenderer::build(std::string& error) {
  if (!program_.build("ui", flavour_, shaders::kUiVertex, shaders::kUiFragment, error))
    return false;
  uScreen_ = program_.uniform("uScreen");
  uGlyphs_ = program_.uniform("uGlyphs");
  uTexture_ = program_.uniform("uTexture");
  vertices_.reserve(kMaxQuads * 6);
  stack_.reserve(256);
  canvases_.reserve(16);
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  // The attribute pointers below are recorded in the bound vertex array and take the buffer bound
  // at that moment, so both are bound first.
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(kMaxQuads * 6 * sizeof(Vertex)), nullptr,
               GL_DYNAMIC_DRAW);
  const auto stride = static_cast<GLsizei>(sizeof(Vertex));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, nullptr);
  glEnableVertexAttribArray(1);
  // Offsets follow Vertex: position at byte 0, uv at 8, color at 16. A change to that struct has
  // to be made here too.
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(8));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(16));
  glBindVertexArray(0);
  solidFont_ = font("");
  return solidFont_ != nullptr ||
         (error = "font " + std::string(kDefaultFonts[0]) + " and its fallbacks: missing", false);
}

FontAtlas* UiRenderer::font(const std::string& name) {
  auto it = fonts_.find(name);
  // A named font that failed stays in the map as null: it goes straight to the default font, with
  // no second load and no second log line.
  if (it != fonts_.end()) return it->second ? it->second.get() : font("");
  auto atlas = std::make_unique<FontAtlas>();
  if (name.empty()) {
    std::string error;
    bool loaded = false;
    for (const char* path : kDefaultFonts) {
      if ((loaded = atlas->load(path, error))) break;
      log_(error + "; trying the next default font");
    }
    if (!loaded) atlas.reset();
  } else if (std::string error = "font '" + name + "': a name under assets/fonts, without '..'";
             !Assets::isSafeName(name) ||
             !atlas->load(assetsDir_ + "/fonts/" + name + ".ttf", error)) {
    log_(error + "; using the default font");
    atlas.reset();
  }
  FontAtlas* result = atlas.get();
  fonts_.emplace(name, std::move(atlas));
  return result || name.empty() ? result : font("");
}

void UiRenderer::begin(int width, int height) {
  program_.use();
  glUniform2f(uScreen_, static_cast<float>(width), static_cast<float>(height));
  glUniform1i(uTexture_, 0);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(vao_);
  // The vertex array does not keep the GL_ARRAY_BUFFER binding, and flush writes through it, so
  // the buffer is bound again.
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  vertices_.clear();
}

void UiRenderer::draw(Scene& scene, int width, int height) {
  begin(width, height);
  canvasesInDrawOrder(scene.engine().service<RenderWorld>(), canvases_);
  textScale_ = scene.engine().service<RenderWorld>().textScale;
  for (const Canvas* canvas : canvases_) {
    if (!canvas->node().activeInHierarchy()) continue;
    const CanvasFit fit = canvas->fit();
    // Depth-first, parents before their children, without recursion.
    stack_.clear();
    stack_.push_back(&canvas->node());
    while (!stack_.empty()) {
      const Node* n = stack_.back();
      stack_.pop_back();
      // Skipping here leaves the children unpushed too, so a whole inactive branch costs one test.
      if (!n->activeInHierarchy()) continue;
      drawNode(*n, fit);
      const auto& children = n->children();
      // Pushed last to first, so the first child is popped first and later siblings are drawn over
      // earlier ones.
      for (auto it = children.rbegin(); it != children.rend(); ++it) stack_.push_back(*it);
    }
  }
  flush();
  glDisable(GL_BLEND);
}

void UiRenderer::drawNode(const Node& node, const CanvasFit& fit) {
  for (const auto& c : node.components()) {
    if (!c->enabled()) continue;
    if (auto* image = dynamic_cast<const Image*>(c.get()))
      drawImage(*image, fit);
    else if (auto* text = dynamic_cast<const Text*>(c.get()))
      drawText(*text, fit);
  }
}

void UiRenderer::drawImage(const Image& image, const CanvasFit& fit) {
  Vec2 corners[4];
  turnedCorners(image.rect(), image.pivotPoint(), image.rotation(), corners);
  Vec2 uvMin(0, 0), uvMax(1, 1);
  GLuint texture = textures_.white();
  if (image.sprite) {
    const Texture& t = image.sprite->texture();
    // At least 1, so a texture of size 0 does not divide by zero. In a 256 x 128 texture, a rect
    // from (64, 0) to (128, 64) gives uv (0.25, 0) to (0.5, 0.5).
    const Vec2 size(std::max(t.width(), 1), std::max(t.height(), 1));
    uvMin = image.sprite->rect().min / size;
    uvMax = image.sprite->rect().max() / size;
    texture = textures_.get(&t);
  }
  quad(corners, uvMin, uvMax, image.color, texture, false, fit);
}

void UiRenderer::drawText(const Text& text, const CanvasFit& fit) {
  if (text.text.empty() || text.fontSize <= 0) return;
  FontAtlas* atlas = font(text.font);
  if (!atlas) return;
  // The player's text size, as far as the text still fits its rectangle (a button's label).
  const Rect rect = text.rect();
  // The scale applies to the wanted size, not to the floor: fontSize 40 at scale 1.5 tries 60 and
  // may shrink to 24; fontSize 18 tries 27 and may shrink to 18.
  const float size = fitTextSize(text.text, *atlas, rect.size, text.fontSize * textScale_,
                                 textSizeFloor(text.fontSize));
  // A plate with an alpha of 0 is not drawn. It is queued before the glyphs so that they lie on
  // it.
  if (text.plate.w > 0) drawPlate(text, *atlas, rect, size, fit);
  layoutText(text.text, *atlas, rect, size, static_cast<int>(text.horizontalAlign),
             static_cast<int>(text.verticalAlign), text.color, text.pivotPoint(), text.rotation(),
             fit);
}

void UiRenderer::drawPlate(const Text& text, const FontAtlas& font, Rect rect, float size,
                           const CanvasFit& fit) {
  // Measured at the fitted size, wrapping as layoutText will. At size 30, a text of 200 x 30 gets
  // a plate of 224 x 39 if the rectangle has room.
  const Vec2 laidOut = measureText(text.text, font, size, rect.size.x);
  // A little margin round the lines, but never outside the text's own rectangle: the layout
  // checks keep that clear of the buttons.
  const Vec2 plate = glm::min(laidOut + Vec2(size * 0.8f, size * 0.3f), rect.size);
  const int h = static_cast<int>(text.horizontalAlign), v = static_cast<int>(text.verticalAlign);
  // Alignment 0, 1 and otherwise mean left, centre and right, and for y top, centre and bottom:
  // the same cases as in layoutText, so the plate stays behind its text.
  const float x = h == 0   ? rect.min.x
                  : h == 1 ? rect.center().x - plate.x * 0.5f
                           : rect.max().x - plate.x;
  const float y = v == 0   ? rect.max().y - plate.y
                  : v == 1 ? rect.center().y - plate.y * 0.5f
                           : rect.min.y;
  const Rect r{{x, y}, plate};
  Vec2 corners[4];
  turnedCorners(r, text.pivotPoint(), text.rotation(), corners);
  quad(corners, {0, 0}, {1, 1}, text.plate, textures_.white(), false, fit);
}

void UiRenderer::layoutText(const std::string& text, const FontAtlas& font, Rect rect, float size,
                            int hAlign, int vAlign, Vec4 color, Vec2 pivot, float degrees,
                            const CanvasFit& fit) {
  const float k = size / FontAtlas::kBakedSize;  // canvas units per baked pixel
  const float a = glm::radians(degrees), c = std::cos(a), s = std::sin(a);
  const float maxWidth = rect.size.x;
  // The text keeps to its rectangle: only as many lines as fit are laid out and drawn (always
  // the first), so a long text cannot spill over the screen or cost a frame per glyph.
  const int fitting = std::max(1, static_cast<int>(rect.size.y / size + 0.01f));
  // Counting comes first because centre and bottom alignment need the block's height before the
  // first line can be placed. A height of 100 at size 30 leaves room for 3 lines.
  int lines = 0;
  for (size_t i = 0, next = 0; i <= text.size() && lines < fitting; i = next, ++lines)
    lineEnd(text, i, font, size, maxWidth, next);
  const float block = static_cast<float>(lines) * size;
  // `top` is the upper edge of the current line: two lines of 30 centred on y = 100 start at 130.
  float top = vAlign == 0   ? rect.max().y
              : vAlign == 1 ? rect.center().y + block * 0.5f
                            : rect.min.y + block;
  for (size_t i = 0, next = 0, line = 0; i <= text.size() && line < static_cast<size_t>(lines);
       i = next, ++line) {
    const size_t end = lineEnd(text, i, font, size, maxWidth, next);
    float width = 0;
    // Centre and right alignment need the line's width before its first glyph is placed, hence two
    // passes over the same advances.
    for (size_t j = i; j < end;) width += font.glyph(nextCodePoint(text, j)).advance * k;
    float x = hAlign == 0   ? rect.min.x
              : hAlign == 1 ? rect.center().x - width * 0.5f
                            : rect.max().x - width;
    const float baseline = top - font.ascent() * k;
    for (size_t j = i; j < end;) {
      const FontAtlas::Glyph& g = font.glyph(nextCodePoint(text, j));
      const float x0 = x + g.min.x * k, x1 = x + g.max.x * k;
      const float y0 = baseline - g.max.y * k, y1 = baseline - g.min.y * k;  // y up
      const Vec2 corners[4] = {turn({x0, y0}, pivot, c, s), turn({x1, y0}, pivot, c, s),
                               turn({x1, y1}, pivot, c, s), turn({x0, y1}, pivot, c, s)};
      // Atlas rows run top down, so the quad's bottom takes the glyph's lower texels.
      quad(corners, {g.uvMin.x, g.uvMax.y}, {g.uvMax.x, g.uvMin.y}, color, font.texture(), true,
           fit);
      x += g.advance * k;
    }
    top -= size;
  }
}

void UiRenderer::quad(const Vec2 (&corners)[4], Vec2 uvMin, Vec2 uvMax, Vec4 color, GLuint texture,
                      bool glyphs, const CanvasFit& fit) {
  // A flat quad is drawn from the font's solid corner, in the same call as the text before and
  // after it (a panel and its label): a software GL pays for every call.
  if (texture == textures_.white() && solidFont_) {
    texture = solidFont_->texture();
    uvMin = uvMax = solidFont_->solidUv();
    glyphs = true;
  }
  // A full list flushes too. This must come before the batch state changes, as flush draws the
  // queued vertices with the old texture and mode.
  if (texture != batchTexture_ || glyphs != batchGlyphs_ || vertices_.size() >= kMaxQuads * 6)
    flush();
  batchTexture_ = texture;
  batchGlyphs_ = glyphs;
  const Vec2 uv[4] = {uvMin, {uvMax.x, uvMin.y}, uvMax, {uvMin.x, uvMax.y}};
  // Two triangles that share the diagonal from bottom-left to top-right. Corners become screen
  // positions here, so quads from canvases with different fits can share a batch.
  for (int idx : {0, 1, 2, 0, 2, 3})
    vertices_.push_back({fit.toScreen(corners[idx]), uv[idx], color});
}

void UiRenderer::flush() {
  if (vertices_.empty()) return;
  // Bound at each flush, since an upload in TextureCache while quads were queued may have left
  // another texture bound.
  glBindTexture(GL_TEXTURE_2D, batchTexture_);
  glUniform1i(uGlyphs_, batchGlyphs_ ? 1 : 0);
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
                  vertices_.data());
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
  vertices_.clear();
}

void UiRenderer::drawOverlay(const std::string& text, int width, int height) {
  drawPanel(text, width, height, false);
}

void UiRenderer::drawNotice(const std::string& text, int width, int height) {
  drawPanel(text, width, height, true);
}

void UiRenderer::drawPanel(const std::string& text, int width, int height, bool notice) {
  if (text.empty() || width <= 0 || height <= 0) return;
  FontAtlas* atlas = font("");
  if (!atlas) return;
  begin(width, height);
  // One canvas unit per pixel, y up from the bottom-left.
  const Vec2 screen(static_cast<float>(width), static_cast<float>(height));
  const CanvasFit fit = fitCanvas(screen, Rect{{0, 0}, screen});
  // A 34th of the height, held to 12..22 pixels: 720 gives about 21.2, 1080 gives 22.
  const float size = std::clamp(screen.y / 34, 12.0f, 22.0f);
  const int lines = 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
  float panelWidth = std::min(screen.x * 0.92f, size * 34);
  if (notice) {
    // A one-line notice is as wide as its text, a quarter of the way up: clear of the button
    // rows along the bottom and of the banner along the top.
    float textWidth = 0;
    for (size_t j = 0; j < text.size();)
      textWidth += atlas->glyph(nextCodePoint(text, j)).advance * size / FontAtlas::kBakedSize;
    panelWidth = std::min(panelWidth, textWidth + size * 2);
  }
  // One `size` more than the lines need, half above and half below; `inner` takes it off again, so
  // its height is lines * size, just what layoutText needs to draw them.
  const Vec2 panel(panelWidth, static_cast<float>(lines + 1) * size);
  const Vec2 centred = (screen - panel) * 0.5f;
  const Rect r{notice ? Vec2(centred.x, screen.y * 0.25f) : centred, panel};
  const Vec2 corners[4] = {r.min, {r.max().x, r.min.y}, r.max(), {r.min.x, r.max().y}};
  quad(corners, {0, 0}, {1, 1}, Vec4(0.05f, 0.06f, 0.08f, 0.82f), textures_.white(), false, fit);
  const Rect inner{r.min + Vec2(size, size * 0.5f), r.size - Vec2(size * 2, size)};
  // Alignment 1 centres a notice, 0 sets the overlay from the left; with an angle of 0 the pivot
  // has no effect.
  layoutText(text, *atlas, inner, size, notice ? 1 : 0, 0, Vec4(1, 1, 1, 1), inner.center(), 0,
             fit);
  flush();
  glDisable(GL_BLEND);
}

}  // namespace furrow
