#pragma once
// RenderWorld: engine().service<RenderWorld>(), the things a renderer draws. Renderers, lights,
// cameras, particle effects and canvases join it while they are switched on and on an active
// node, and leave when they stop taking part or go away; a render backend walks these lists
// each frame (cameras in draw order, then the canvases) and needs no scene walk of its own.

#include <algorithm>
#include <vector>

#include "platform/loop/Engine.h"
#include "platform/render/Rect.h"

namespace furrow {

class MeshRenderer;
class Light;
class Camera;
class ParticleEffect;
class Canvas;

// The members of one kind, in the order they joined.
template <class T>
class LiveList {
 public:
  const std::vector<T*>& items() const { return items_; }
  size_t size() const { return items_.size(); }
  bool contains(const T* item) const {
    return std::find(items_.begin(), items_.end(), item) != items_.end();
  }
  void add(T* item) {
    if (!contains(item)) items_.push_back(item);
  }
  void remove(T* item) { std::erase(items_, item); }

 private:
  std::vector<T*> items_;
};

// A component's membership of one list; leaving is automatic when the component goes, since a
// scene can be torn down without the onDisable calls.
template <class T>
class Listing {
 public:
  Listing() = default;
  Listing(const Listing&) = delete;
  Listing& operator=(const Listing&) = delete;
  ~Listing() { leave(); }

  void join(LiveList<T>& list, T& item) {
    leave();
    list_ = &list;
    item_ = &item;
    list.add(&item);
  }
  void leave() {
    if (list_) list_->remove(item_);
    list_ = nullptr;
  }

 private:
  LiveList<T>* list_ = nullptr;
  T* item_ = nullptr;
};

class RenderWorld : public EngineService {
 public:
  explicit RenderWorld(Engine&) {}

  LiveList<MeshRenderer> renderers;
  LiveList<Light> lights;
  LiveList<Camera> cameras;
  LiveList<ParticleEffect> particles;
  LiveList<Canvas> canvases;

  // The part of the window the UI may use, in pixels from the top-left (y down, as the window
  // reports it); the window layer sets it, headless it is the UI's reference size.
  Rect safeArea{{0, 0}, {1280, 720}};
  // Every on-screen text drawn this much larger (the player's text size: 1, 1.25 or 1.5).
  float textScale = 1;

  // Cameras by rising depth into `out`; equal depths keep the order they were switched on in.
  // The caller keeps the buffer, so drawing and the listener allocate nothing per frame.
  void camerasInDrawOrder(std::vector<Camera*>& out) const;
};

}  // namespace furrow
