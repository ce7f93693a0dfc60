#include "services/CustomAdsSystem.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/image/ImageDecodeJob.h"
#include "platform/loop/Engine.h"
#include "platform/net/Http.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/scene/Node.h"
#include "platform/storage/Storage.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/NonAscii.h"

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
  Description = capDescription(trimmed(parts[1]));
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
  std::string body = request.valid() ? request.response().body : std::string();
  try {
    // Decoded on a thread of its own, so a slow picture costs no frame; one that takes longer
    // than the budget is given up (and the decoder told to stop).
    auto job = std::make_unique<ImageDecodeJob>(
        std::move(body), ImageLimits{.maxBytes = kMaxIconBytes, .maxSide = kMaxIconSide});
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::duration<double>(kIconDecodeBudgetSeconds);
    while (!job->done() && std::chrono::steady_clock::now() < deadline) co_await nextFrame();
    if (!job->done()) {
      scene().log().write("DownloadImage [Try/Catch] : icon " + url + " took longer than " +
                          std::to_string(kIconDecodeBudgetSeconds) + " s to decode");
      done(false, nullptr);
      co_return;
    }
    DecodedImage image = job->take();
    if (!image.error.empty()) {
      scene().log().write("DownloadImage [Try/Catch] : icon " + url + ": " + image.error);
      done(false, nullptr);
      co_return;
    }
    const std::string name = "promo icon/" + node().path();
    std::string error;
    std::unique_ptr<Texture> decoded =
        image.ok()
            ? Texture::fromPixels(name, image.width, image.height, std::move(image.rgba), error)
            : nullptr;
    if (!decoded) {
      scene().log().write("DownloadImage Error 1");
      done(false, nullptr);
      co_return;
    }
    // Texture and sprite live in the engine's assets, named after this panel, so the image
    // never points at a freed sprite; the next load of this scene replaces them.
    Texture& texture = engine().assets().put(name, std::move(decoded));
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

namespace {

bool isAlnum(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool isHex(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// A host name (labels of letters, digits and inner hyphens) with an optional port.
bool wellFormedAuthority(std::string_view authority) {
  const size_t colon = authority.find(':');
  std::string_view host = authority.substr(0, colon);
  if (colon != std::string_view::npos) {
    const std::string_view port = authority.substr(colon + 1);
    if (port.empty() || port.size() > 5 ||
        !std::all_of(port.begin(), port.end(), [](char c) { return c >= '0' && c <= '9'; }) ||
        std::stoi(std::string(port)) > 65535)
      return false;
  }
  if (host.empty() || host.size() > 253) return false;
  for (size_t from = 0; from <= host.size();) {
    const size_t dot = std::min(host.find('.', from), host.size());
    const std::string_view label = host.substr(from, dot - from);
    if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-' ||
        !std::all_of(label.begin(), label.end(), [](char c) { return isAlnum(c) || c == '-'; }))
      return false;
    from = dot + 1;
  }
  return true;
}

// Path, query and fragment: the characters a URL may hold as they are, and %XX escapes.
bool wellFormedRest(std::string_view rest) {
  if (!rest.empty() && rest.front() != '/' && rest.front() != '?' && rest.front() != '#')
    return false;
  constexpr std::string_view kAllowed = "-._~!$&'()*+,;=:@/?#";
  for (size_t i = 0; i < rest.size(); ++i) {
    const char c = rest[i];
    if (c == '%') {
      if (i + 2 >= rest.size() || !isHex(rest[i + 1]) || !isHex(rest[i + 2])) return false;
      i += 2;
    } else if (!isAlnum(c) && kAllowed.find(c) == std::string_view::npos) {
      return false;
    }
  }
  return true;
}

}  // namespace

bool CustomAdsSystem::openable(const std::string& link) {
  for (std::string_view scheme : {"http://", "https://", "market://", "itms-apps://"}) {
    if (!std::string_view(link).starts_with(scheme)) continue;
    const std::string_view after = std::string_view(link).substr(scheme.size());
    const size_t end = std::min(after.find_first_of("/?#"), after.size());
    return wellFormedAuthority(after.substr(0, end)) && wellFormedRest(after.substr(end));
  }
  return false;
}

std::string CustomAdsSystem::capDescription(std::string_view text) {
  size_t end = 0;
  int lines = 1;
  while (end < text.size() && end < kMaxDescriptionBytes) {
    if (text[end] == '\n' && ++lines > kMaxDescriptionLines) break;
    ++end;
  }
  // Back to the start of a character, so a letter is never cut in half.
  if (end < text.size())
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return std::string(text.substr(0, end));
}

void CustomAdsSystem::OnClickAds() {
  if (!openable(TargetAppID)) {
    scene().log().write("CustomAdsSystem: not opening '" + printableUrl(NonAscii(TargetAppID)) +
                        "': only well-formed http, https, market and itms-apps links are opened");
    return;
  }
  engine().app().openURL(TargetAppID);
}

}  // namespace furrow
