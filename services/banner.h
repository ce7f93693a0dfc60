#pragma once
// banner: the banner advert at the top of the screen. Its start step creates one banner view
// (320 x 50, top) and loads it with an empty request; the banner shows itself once loaded. The
// view outlives the scene, like any banner of the ad layer: loading the scene again makes a
// second one. Hiding keeps the banner loaded, so showing it again needs no new request.

#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"

namespace furrow {

class BannerView;

class banner : public Component {
 public:
  static constexpr const char* kTypeName = "banner";

  template <class V>
  void fields(V& v) {
    v.op("bannerkapat", &banner::bannerkapat);
    v.op("bannerac", &banner::bannerac);
  }

  void start() override;
  // Hides the banner; before the start step there is none yet and nothing happens.
  void bannerkapat();
  void bannerac();

  BannerView* view() const { return reklamObjesi; }

 private:
  BannerView* reklamObjesi = nullptr;  // owned by the ad layer, valid as long as the engine
};

}  // namespace furrow
