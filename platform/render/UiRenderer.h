#pragma once
// UiRenderer: the on-screen UI over the 3D picture. Canvases draw in their sort order; inside a
// canvas, parents before children (children lie on top). Images are sprites or flat colour,
// texts come from a font atlas baked once per font; both turn about their pivot by the node's z
// angle (gauge needles). Everything is placed by the canvas's fit to the safe area.
//
// The help overlay is drawn by the same code on top of everything, from a text the window
// layer gives it, so it needs nothing in the scene and survives scene loads.

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/render/FontAtlas.h"
#include "platform/render/GlProgram.h"
#include "platform/render/TextureCache.h"
#include "platform/ui/UiLayout.h"

namespace furrow {

class Canvas;
class Image;
class Node;
class Scene;
class Text;

class UiRenderer {
 public:
  UiRenderer(GlFlavour flavour, TextureCache& textures, std::string assetsDir,
             std::function<void(const std::string&)> log);
  ~UiRenderer();
  UiRenderer(const UiRenderer&) = delete;
  UiRenderer& operator=(const UiRenderer&) = delete;

  bool build(std::string& error);
  // `width` x `height` are window pixels (what the safe area and touches are measured in).
  void draw(Scene& scene, int width, int height);
  // A dark panel with `text` in the middle of the window; nothing for an empty text.
  void drawOverlay(const std::string& text, int width, int height);
  // A small panel a quarter of the way up, for a short notice that must not hide the game.
  void drawNotice(const std::string& text, int width, int height);

 private:
  struct Vertex {
    Vec2 position;
    Vec2 uv;
    Vec4 color;
  };
  void begin(int width, int height);
  void drawPanel(const std::string& text, int width, int height, bool notice);
  void drawNode(const Node& node, const CanvasFit& fit);
  void drawImage(const Image& image, const CanvasFit& fit);
  void drawText(const Text& text, const CanvasFit& fit);
  void drawPlate(const Text& text, const FontAtlas& font, Rect rect, float size,
                 const CanvasFit& fit);
  float textScale_ = 1;  // the player's text size this frame
  void layoutText(const std::string& text, const FontAtlas& font, Rect rect, float size, int hAlign,
                  int vAlign, Vec4 color, Vec2 pivot, float degrees, const CanvasFit& fit);
  // A quad by its corners in canvas units (bottom-left, bottom-right, top-right, top-left).
  void quad(const Vec2 (&corners)[4], Vec2 uvMin, Vec2 uvMax, Vec4 color, GLuint texture,
            bool glyphs, const CanvasFit& fit);
  void flush();
  FontAtlas* font(const std::string& name);

  GlFlavour flavour_;
  TextureCache& textures_;
  std::string assetsDir_;
  std::function<void(const std::string&)> log_;
  GlProgram program_;
  GLint uScreen_ = -1, uGlyphs_ = -1, uTexture_ = -1;
  GLuint vao_ = 0, vbo_ = 0;
  std::vector<Vertex> vertices_;
  GLuint batchTexture_ = 0;
  bool batchGlyphs_ = false;
  std::unordered_map<std::string, std::unique_ptr<FontAtlas>> fonts_;
  const FontAtlas* solidFont_ = nullptr;  // the default font, whose solid corner flat quads use
  std::vector<const Node*> stack_;
  std::vector<Canvas*> canvases_;
};

}  // namespace furrow
