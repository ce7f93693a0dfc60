#pragma once
// CustomAdsSystem: the panel that promotes another of our games. At creation it hides the panel;
// at start it asks the promotion service which game to show to this app, downloads that game's
// icon, and only once the icon has arrived fills in the panel and shows it. A tap on the panel
// (OnClickAds) opens the link the service sent. Every failure ends quietly with one log line and
// the panel stays hidden; nothing is retried, nothing is cached.
//
// The service's reply is "icon%description%link" (white space around each piece does not
// count), or "unknown" when there is nothing to promote here. The icon path is relative to the
// service's base URL, HostingURL().

#include <functional>
#include <string>
#include <string_view>

#include "platform/loop/Sequence.h"
#include "platform/net/Http.h"
#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"

namespace furrow {

class Image;
class Node;
class Sprite;
class Text;

class CustomAdsSystem : public Component {
 public:
  static constexpr const char* kTypeName = "CustomAdsSystem";
  // The service lives under this path on its host.
  static constexpr const char* kServicePath = "/oyunlar/velmarado/";
  // A host in the settings store wins over the scene's, so a developer can point an installed
  // game at a local promo-server without touching its scenes.
  static constexpr const char* kHostKey = "promo.host";
  static constexpr const char* kDefaultHost = "http://promo.furrow.example";
  // What the service may send. The icon is capped in bytes and texels before a pixel is
  // decoded, and decoded off the main thread within a time budget; the description is cut to
  // a few short lines, which is all the panel has room for.
  static constexpr size_t kMaxIconBytes = 1u << 20;
  static constexpr int kMaxIconSide = 1024;                // texels, either side
  static constexpr double kIconDecodeBudgetSeconds = 2.0;  // s of decoding before it is given up
  static constexpr size_t kMaxDescriptionBytes = 240;      // UTF-8 bytes kept
  static constexpr int kMaxDescriptionLines = 3;           // lines kept

  using Completion = std::function<void(bool IsSuccess, Sprite* Icon)>;

  std::string HostingHost = kDefaultHost;  // scheme, host and port of the promotion service
  float timeoutSeconds = 30;               // for each request, connection included
  Node* SystemObject = nullptr;            // the panel's root: hidden at start, shown on success
  Image* IconImage = nullptr;              // shows the promoted game's icon
  Text* DescriptionText = nullptr;         // shows its description

  template <class V>
  void fields(V& v) {
    v("HostingHost", HostingHost);
    v("timeoutSeconds", timeoutSeconds);
    v("SystemObject", SystemObject);
    v("IconImage", IconImage);
    v("DescriptionText", DescriptionText);
    v("IconPath", IconPath, kState);
    v("Description", Description, kState);
    v("TargetAppID", TargetAppID, kState);
    v.op("OnClickAds", &CustomAdsSystem::OnClickAds);
  }

  void awake() override;
  void start() override;

  // The panel's button: opens the promoted game's link.
  void OnClickAds();

  // The service's base URL, ending with its path.
  std::string HostingURL();
  // Links a tap may open: well-formed web pages and store pages (market://, itms-apps://). The
  // link comes from outside, so anything else (file:, javascript:, a local program's scheme, a
  // user name before the host, control characters, spaces) is refused.
  static bool openable(const std::string& link);
  // The description as the panel shows it: at most kMaxDescriptionLines lines and
  // kMaxDescriptionBytes bytes, cut between characters.
  static std::string capDescription(std::string_view text);

  // Fills the three fields from the service's reply; false with `error` set once a piece is
  // missing.
  bool parseReply(const std::string& reply, std::string& error);

  const std::string& iconPath() const { return IconPath; }
  const std::string& description() const { return Description; }
  const std::string& targetAppId() const { return TargetAppID; }

 private:
  HttpOptions requestOptions() const;
  Sequence GetInfo();
  Sequence DownloadImage(Completion done);
  void showPanel(bool IsSuccess, Sprite* Icon);

  std::string IconPath;     // first piece of the reply
  std::string Description;  // second piece
  std::string TargetAppID;  // third piece: the link opened on a tap
};

}  // namespace furrow
