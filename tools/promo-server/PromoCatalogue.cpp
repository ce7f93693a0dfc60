#include "tools/promo-server/PromoCatalogue.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace furrow::promo {

namespace {

std::optional<std::string> readFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// The game drops every non-ASCII character from the icon path before it asks for the icon, so
// that is the path the icon is served under.
std::string asciiOnly(const std::string& s) {
  std::string out;
  for (unsigned char c : s)
    if (c < 128) out += static_cast<char>(c);
  return out;
}

// Icon paths are plain relative paths: nothing that could climb out of the catalogue's folder
// or need escaping in a URL.
bool plainPath(const std::string& path) {
  if (path.empty() || path.front() == '/' || path.find("..") != std::string::npos) return false;
  for (char c : path) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                    c == '.' || c == '_' || c == '-' || c == '/';
    if (!ok) return false;
  }
  return true;
}

}  // namespace

std::string PromoCatalogue::replyFor(const std::string& appId) const {
  auto it = apps.find(appId);
  if (it == apps.end()) return "unknown";
  return it->second.icon + "%" + it->second.description + "%" + it->second.link;
}

std::optional<PromoCatalogue> loadCatalogue(const std::filesystem::path& file, std::string& error) {
  const auto text = readFile(file);
  if (!text) {
    error = file.string() + ": cannot be read";
    return std::nullopt;
  }
  const nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false, true);
  if (doc.is_discarded() || !doc.is_object() || !doc.contains("apps") || !doc["apps"].is_object()) {
    error = file.string() + ": expected an object with an \"apps\" object";
    return std::nullopt;
  }
  PromoCatalogue catalogue;
  for (const auto& [appId, item] : doc["apps"].items()) {
    const std::string where = file.string() + ": at /apps/" + appId;
    PromoEntry entry;
    for (auto [field, target] :
         {std::pair{"icon", &entry.icon}, std::pair{"description", &entry.description},
          std::pair{"link", &entry.link}}) {
      if (!item.is_object() || !item.contains(field) || !item[field].is_string()) {
        error = where + ": \"" + field + "\" must be a string";
        return std::nullopt;
      }
      *target = item[field].get<std::string>();
      // '%' separates the reply's pieces; inside a piece it would shift the others.
      if (target->find('%') != std::string::npos) {
        error = where + ": \"" + field + "\" must not contain '%'";
        return std::nullopt;
      }
    }
    const std::string served = asciiOnly(entry.icon);
    if (!plainPath(served)) {
      error = where + ": icon \"" + entry.icon + "\" must be a plain relative path";
      return std::nullopt;
    }
    if (!catalogue.icons.count(served)) {
      const auto bytes = readFile(file.parent_path() / entry.icon);
      if (!bytes) {
        error =
            where + ": icon file " + (file.parent_path() / entry.icon).string() + " cannot be read";
        return std::nullopt;
      }
      catalogue.icons[served] = *bytes;
    }
    catalogue.apps[appId] = std::move(entry);
  }
  return catalogue;
}

}  // namespace furrow::promo
