#pragma once
// The promotion catalogue: for each application identifier, the game to promote to it (icon,
// description, link). Read from JSON; icon files are read with it, relative to its folder.
//
//   { "apps": { "com.furrow.tractor": { "icon": "icons/harvest.png",
//                                       "description": "Harvest Days",
//                                       "link": "https://example.com/harvest" } } }

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace furrow::promo {

struct PromoEntry {
  std::string icon;  // path below the service's base URL
  std::string description;
  std::string link;
};

struct PromoCatalogue {
  std::map<std::string, PromoEntry> apps;
  std::map<std::string, std::string> icons;  // URL path below the base -> file bytes

  // The reply for `appId`: icon%description%link, or "unknown".
  std::string replyFor(const std::string& appId) const;
};

// On failure returns nothing and sets `error` to one line naming the file and the entry.
std::optional<PromoCatalogue> loadCatalogue(const std::filesystem::path& file, std::string& error);

}  // namespace furrow::promo
