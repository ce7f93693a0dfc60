/*
 * Creates one banner view at start and keeps a plain pointer to it, which hiding and showing check
 * for null.
 */
#include "services/banner.h"

#include "platform/ads/Ads.h"

namespace furrow {

void banner::start() {
  Ads& ads = engine().service<Ads>();
  reklamObjesi = &ads.createBanner(ads.bannerUnitId(), AdSize{320, 50}, AdPosition::Top);
  reklamObjesi->load(AdRequest{});
}

void banner::bannerkapat() {
  if (reklamObjesi) reklamObjesi->hide();
}

void banner::bannerac() {
  if (reklamObjesi) reklamObjesi->show();
}

}  // namespace furrow
