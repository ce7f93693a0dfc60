#pragma once
// AudioListener: puts the ears of the game on the active camera, the one switched on with the
// highest depth (the view on top), at the start of every frame. When tractors hand over, the
// sound follows the camera that takes over. With no camera on, the ears stay where they were.

#include <vector>

#include "platform/loop/Engine.h"

namespace furrow {

class AudioSystem;
class Camera;
class RenderWorld;

class AudioListener : public EngineService {
 public:
  explicit AudioListener(Engine& engine);
  void beginFrame() override;

 private:
  AudioSystem& audio_;
  RenderWorld& world_;
  std::vector<Camera*> cameras_;  // kept between frames: the per-frame lookup allocates nothing
};

}  // namespace furrow
