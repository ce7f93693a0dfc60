#pragma once
// ParticleEffect: a short burst or a running stream of particles at its node (the dust of a
// picked plant, chimney smoke). Headless it keeps only when it was played: it runs for its
// duration of game time, so a paused game holds it, or without end when it loops.

#include <string>

#include "platform/render/RenderWorld.h"
#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"

namespace furrow {

class ParticleEffect : public Component {
 public:
  static constexpr const char* kTypeName = "ParticleEffect";

  std::string kind = "dust";  // the look the renderer draws: "dust", "smoke", ...
  float duration = 1;         // seconds of game time one play runs
  bool loop = false;          // runs until stopped
  bool playOnAwake = false;   // plays each time the effect is switched on

  // Starts the effect anew, also while it runs.
  void play();
  void stop();
  bool isPlaying() const;
  int playCount() const { return playCount_; }

  void onEnable() override;
  void onDisable() override;

  template <class V>
  void fields(V& v) {
    v("kind", kind);
    v("duration", duration);
    v("loop", loop);
    v("playOnAwake", playOnAwake);
    v("playCount", playCount_, kState);  // plays since the scene loaded
    v("startedAt", startedAt_,
      kState);  // game time of the last play; -1 before any and after stop()
  }

 private:
  int playCount_ = 0;
  double startedAt_ = -1;
  Listing<ParticleEffect> listing_;
};

}  // namespace furrow
