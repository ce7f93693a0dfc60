#include "services/ReklamInterstitial.h"

#include "platform/ads/Ads.h"
#include "platform/loop/Engine.h"

namespace furrow {

void ReklamInterstitial::YeniReklamAl(const void*, const void*) {
  Ads& ads = engine().service<Ads>();
  reklamObjesi.reset();  // released: it will not show, and its notification no longer fires
  reklamObjesi = ads.createInterstitial(ads.interstitialUnitId());
  // Ad thread: touch nothing but the mailbox.
  MainThreadMailbox* mailbox = &ads.mainThread();
  std::weak_ptr<const void> owner = alive_;
  reklamObjesi->onClosed(
      [this, mailbox, owner] { mailbox->post(owner, [this] { YeniReklamAl(nullptr, nullptr); }); });
  reklamObjesi->load(AdRequest{});
}

void ReklamInterstitial::ReklamAc(bool goster) {
  if (!goster) return;
  scene().log().write("Çalıştı");
  scene().sequences().start(*this, ReklamiGoster());
}

Sequence ReklamInterstitial::ReklamiGoster() {
  // Reads reklamObjesi afresh every frame: a close may have replaced it since the last check.
  while (!(reklamObjesi && reklamObjesi->isLoaded())) co_await nextFrame();
  reklamObjesi->show();
}

}  // namespace furrow
