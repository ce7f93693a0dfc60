#pragma once
// Canvas: the root of one screen of on-screen elements. The node that carries it and its
// descendants form the screen; the elements inside are placed in canvas units on a canvas of
// the reference size, scaled to the screen (see UiLayout.h). Hiding the node hides the screen
// (the two tractors' dashboards).

#include <vector>

#include "platform/math/Math.h"
#include "platform/render/RenderWorld.h"
#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"
#include "platform/ui/UiLayout.h"

namespace furrow {

class Canvas : public Component {
 public:
  static constexpr const char* kTypeName = "Canvas";

  static constexpr float kReferenceWidth = 1280, kReferenceHeight = 720;

  Vec2 referenceSize{kReferenceWidth, kReferenceHeight};  // canvas units the layout is made for
  int sortOrder = 0;  // draw order among canvases: higher draws over lower

  // How this canvas lies on the current screen (RenderWorld::safeArea).
  CanvasFit fit() const;
  Rect rect() const { return fit().canvas; }

  void onEnable() override { listing_.join(engine().service<RenderWorld>().canvases, *this); }
  void onDisable() override { listing_.leave(); }

  template <class V>
  void fields(V& v) {
    v("referenceSize", referenceSize);
    v("sortOrder", sortOrder);
  }

 private:
  Listing<Canvas> listing_;
};

// The switched-on canvases by rising sort order, into a buffer the caller keeps.
void canvasesInDrawOrder(const RenderWorld& world, std::vector<Canvas*>& out);

}  // namespace furrow
