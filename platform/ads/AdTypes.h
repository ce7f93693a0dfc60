#pragma once
// What the ad placements are made of: sizes, positions, requests and the house advert shown.

#include <string>

namespace furrow {

enum class AdPosition { Top, Bottom };

struct AdSize {
  int width = 320;  // the standard banner, in canvas units
  int height = 50;
};

// One load of an advert. Ours carries nothing: no keywords, no targeting.
struct AdRequest {};

// Our network serves only our own adverts; this is what a placement shows.
struct HouseAd {
  std::string title = "Furrow";
  std::string text = "More farm games from the Furrow team";
  std::string link;
};

}  // namespace furrow
