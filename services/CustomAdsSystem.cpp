#include "services/CustomAdsSystem.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "platform/loop/Engine.h"
#include "platform/net/Http.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/scene/Node.h"
#include "platform/storage/Storage.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/NonAscii.h"
#include "services/PromoIcon.h"

namespace furrow {

namespace {

// White space as the service's editors produce it: ASCII spaces and line breaks, and the
// Unicode ones (no-break, ideographic, the typographic spaces...), here in UTF-8.
constexpr std::string_view kWideSpaces[] = {"\u0085", "\u00a0", "\u1680", "\u2000", "\u2001",
                                            "\u2002", "\u2003", "\u2004", "\u2005", "\u2006",
                                            "\u2007", "\u2008", "\u2009", "\u200a", "\u2028",
                                            "\u2029", "\u202f", "\u205f", "\u3000"};

// Length of the white space at the front (or the back) of `s`; 0 when there is none.
size_t spaceAt(std::string_view s, bool back) {
  if (s.empty()) return 0;
  const char c = back ? s.back() : s.front();
  if (c == ' ' || (c >= '\t' && c <= '\r')) return 1;
  for (std::string_view space : kWideSpaces)
    if (back ? s.ends_with(space) : s.starts_with(space)) return space.size();
  return 0;
}

std::string_view trimmed(std::string_view s) {
  while (size_t n = spaceAt(s, false)) s.remove_prefix(n);
  while (size_t n = spaceAt(s, true)) s.remove_suffix(n);
  return s;
}

// Every piece between '%' separators, empty ones included.
std::vector<std::string_view> pieces(std::string_view text) {
  std::vector<std::string_view> out;
  for (size_t from = 0;;) {
    const size_t at = text.find('%', from);
    out.push_back(
        text.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
    if (at == std::string_view::npos) return out;
    from = at + 1;
  }
}

bool isInside(const Node& node, const Node& ancestor) {
  for (const Node* n = &node; n; n = n->parent())
    if (n == &ancestor) return true;
  return false;
}

}  // namespace

void CustomAdsSystem::awake() {
  if (!SystemObject) return;
  // Hiding the panel hides this component too when it sits inside the panel: it never starts.
  if (isInside(node(), *SystemObject))
    scene().log().write("CustomAdsSystem on '" + node().path() +
                        "' sits inside its own SystemObject; the promotion never starts");
  SystemObject->setActive(false);
}

void CustomAdsSystem::start() {
  scene().sequences().start(*this, GetInfo());
}

std::string CustomAdsSystem::HostingURL() {
  std::string host = HostingHost;
  Storage& settings = engine().service<Storage>();
  if (settings.hasKey(kHostKey)) host = settings.getString(kHostKey);
  while (!host.empty() && host.back() == '/') host.pop_back();
  return host + kServicePath;
}

HttpOptions CustomAdsSystem::requestOptions() const {
  HttpOptions options;
  // A silent service must not hold the panel's sequences for ever: the platform's time-outs
  // apply, and a scene may shorten them (a value of 0 or less keeps the platform's).
  if (timeoutSeconds > 0) {
    options.timeoutMs = std::max(1L, static_cast<long>(timeoutSeconds * 1000));
    options.connectTimeoutMs = std::min(options.connectTimeoutMs, options.timeoutMs);
  }
  return options;
}

bool CustomAdsSystem::parseReply(const std::string& reply, std::string& error) {
  const std::vector<std::string_view> parts = pieces(reply);
  IconPath = trimmed(parts[0]);
  if (parts.size() < 2) {
    error = "the reply has no description";
    return false;
  }
  Description = trimmed(parts[1]);
  if (parts.size() < 3) {
    error = "the reply has no link: 2 pieces where 3 are needed";
    return false;
  }
  TargetAppID = trimmed(parts[2]);  // pieces after the third are ignored
  return true;
}

Sequence CustomAdsSystem::GetInfo() {
  HttpRequest request = engine().service<Http>().postForm(
      HostingURL(), {{"app_id", engine().app().identifier()}}, {}, requestOptions());
  while (request.valid() && !request.done()) co_await nextFrame();

  const HttpResponse* reply = request.valid() ? &request.response() : nullptr;
  // "unknown" is the service's way of saying it has nothing to promote to this app.
  if (!reply || !reply->error.empty() || reply->body.empty() || reply->body == "unknown" ||
      reply->body.find('%') == std::string::npos) {
    scene().log().write("HATA 1");
    co_return;
  }
  std::string error;
  if (!parseReply(reply->body, error)) {
    scene().log().write("GetInfo [Try/Catch] : " + error);
    if (DescriptionText) DescriptionText->text = Description;
    co_return;
  }
  scene().sequences().start(
      *this, DownloadImage([this](bool IsSuccess, Sprite* Icon) { showPanel(IsSuccess, Icon); }));
}

Sequence CustomAdsSystem::DownloadImage(Completion done) {
  const std::string url = NonAscii(HostingURL() + IconPath);
  HttpOptions options = requestOptions();
  options.maxBodyBytes = kMaxIconBytes;
  HttpRequest request = engine().service<Http>().get(url, {}, options);
  while (request.valid() && !request.done()) co_await nextFrame();

  // The request's own error is not looked at: an error page is simply not an image.
  const std::string body = request.valid() ? request.response().body : std::string();
  try {
    DecodedIcon icon = decodeIcon("promo icon " + url, body);
    if (!icon.error.empty()) {
      scene().log().write("DownloadImage [Try/Catch] : " + icon.error);
      done(false, nullptr);
      co_return;
    }
    if (!icon.texture) {
      scene().log().write("DownloadImage Error 1");
      done(false, nullptr);
      co_return;
    }
    // Texture and sprite live in the engine's assets, named after this panel, so the image
    // never points at a freed sprite; the next load of this scene replaces them.
    const std::string name = "promo icon/" + node().path();
    Texture& texture = engine().assets().put(name, std::move(icon.texture));
    const Rect whole{Vec2(0, 0), Vec2(static_cast<float>(texture.width()),
                                      static_cast<float>(texture.height()))};
    Sprite& sprite = engine().assets().put(
        name, std::make_unique<Sprite>(name, texture, whole, Vec2(0.5f, 0.5f), 100.0f));
    done(true, &sprite);
  } catch (const std::exception& e) {
    scene().log().write(std::string("DownloadImage [Try/Catch] : ") + e.what());
    done(false, nullptr);
  }
}

void CustomAdsSystem::showPanel(bool IsSuccess, Sprite* Icon) {
  if (!IsSuccess || !Icon) return;
  if (DescriptionText) DescriptionText->text = Description;
  if (IconImage) IconImage->sprite = Icon;
  if (SystemObject) SystemObject->setActive(true);
}

bool CustomAdsSystem::openable(const std::string& link) {
  for (std::string_view scheme : {"http://", "https://", "market://", "itms-apps://"})
    if (link.size() > scheme.size() && link.compare(0, scheme.size(), scheme) == 0) return true;
  return false;
}

void CustomAdsSystem::OnClickAds() {
  if (!openable(TargetAppID)) {
    scene().log().write("CustomAdsSystem: not opening '" + NonAscii(TargetAppID) +
                        "': only http, https, market and itms-apps links are opened");
    return;
  }
  engine().app().openURL(TargetAppID);
}

}  // namespace furrow
