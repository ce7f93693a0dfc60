#pragma once
// ReklamInterstitial: keeps one full-screen advert loaded and shows it on request. A fresh one
// is requested at start and again every time the player closes the one shown. ReklamAc(true)
// waits, one check per frame and without limit, until the current advert has loaded and then
// shows it.
//
// The closed notification arrives on a thread of the ad layer. It only posts the replacement to
// the main-thread mailbox; the replacement runs there, between frames, so a waiting show
// sequence and the swap of reklamObjesi never overlap. A notification that arrives after this
// component has gone is dropped by the mailbox.

#include <memory>

#include "platform/ads/Interstitial.h"
#include "platform/loop/Sequence.h"
#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"

namespace furrow {

class ReklamInterstitial : public Component {
 public:
  static constexpr const char* kTypeName = "ReklamInterstitial";

  template <class V>
  void fields(V& v) {
    v.op("ReklamAc", &ReklamInterstitial::ReklamAc);
  }

  void start() override { YeniReklamAl(nullptr, nullptr); }

  // Replaces the held advert with a fresh one and starts loading it. Shaped like the closed
  // notification's handler (sender and event data, both ignored), which it also is.
  void YeniReklamAl(const void* sender, const void* args);
  // true: logs "Çalıştı" and shows the advert as soon as it has loaded; false: nothing.
  void ReklamAc(bool goster);

  Interstitial* current() const { return reklamObjesi.get(); }

 private:
  Sequence ReklamiGoster();

  std::unique_ptr<Interstitial> reklamObjesi;  // the advert being loaded or shown; none yet
  // Stands for this component in the mailbox: messages for a gone component are dropped.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace furrow
