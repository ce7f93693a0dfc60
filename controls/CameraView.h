#pragma once
// CameraView: the player's choice of view, on the camera beside its CameraTractor and after it,
// so it runs after the orbit camera's late step and, in every mode but orbit, places the camera
// over what the orbit camera did:
//   orbit  the orbit camera untouched
//   chase  swings in behind the tractor, a little above, looking a little down; never below the
//          ground, and pulled in front of a wall or a building between it and the tractor
//   cab    the driver's seat, looking where the tractor looks; never in the ground or a wall
//   top    high above, looking straight down, the tractor's nose up the screen (reversing with
//          a trailer); under a roof it comes down below the roof
// The view key (and the view button, which holds it) moves to the next mode; the choice is kept
// in the player's settings, so the next level starts in it. Both tractors' cameras follow the
// same choice; only the one that renders takes the key.

#include "platform/input/Key.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"

namespace furrow {

class CameraTractor;

class CameraView : public Component {
 public:
  static constexpr const char* kTypeName = "CameraView";

  Key viewKey = Key::C;            // moves to the next view
  float chaseDistance = 9;         // behind the tractor, m
  float chaseHeight = 3.2f;        // above its origin, m
  float chaseLookHeight = 1.2f;    // the point looked at, above the origin, m
  float chaseFollow = 4;           // how fast the chase camera swings in, per second
  float groundClearance = 0.6f;    // kept above the ground under the camera, m
  Vec3 cabSeat{0, 1.55f, -0.35f};  // the driver's eyes in the tractor's frame, m
  float topHeight = 22;            // above the tractor in the top view, m

  void start() override;
  void lateStep() override;
  void NextView();

  template <class V>
  void fields(V& v) {
    v("viewKey", viewKey);
    v("chaseDistance", chaseDistance);
    v("chaseHeight", chaseHeight);
    v("chaseLookHeight", chaseLookHeight);
    v("chaseFollow", chaseFollow);
    v("groundClearance", groundClearance);
    v("cabSeat", cabSeat);
    v("topHeight", topHeight);
    v("mode", mode_, kState);
    v.op("NextView", &CameraView::NextView);
  }

 private:
  bool rendering() const;
  void chase(const Node& target, float dt);
  void cab(const Node& target);
  void top(const Node& target);
  Vec3 clearOfWalls(const Node& target, Vec3 from, Vec3 to) const;
  float groundUnder(Vec3 point, const Node& target) const;

  CameraTractor* orbit_ = nullptr;  // the orbit camera beside it, found at start
  int mode_ = 1;                    // ViewMode, as the settings hold it
  bool placed_ = false;             // the chase camera has a place to glide from
  Vec3 chaseAt_{0, 0, 0};           // where the chase camera glides, world
};

}  // namespace furrow
