#include "platform/levels/LevelList.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace furrow {

std::vector<LevelEntry> readLevelList(const std::filesystem::path& file, std::string& error) {
  std::vector<LevelEntry> levels;
  std::ifstream in(file);
  if (!in) {
    error = file.string() + ": cannot be read";
    return levels;
  }
  const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false, true);
  if (doc.is_discarded() || !doc.is_object() || !doc.contains("levels") ||
      !doc["levels"].is_array()) {
    error = file.string() + ": expected an object with a \"levels\" array";
    return levels;
  }
  const auto& list = doc["levels"];
  for (size_t i = 0; i < list.size(); ++i) {
    const auto& item = list[i];
    const std::string where = file.string() + ": at /levels/" + std::to_string(i);
    if (!item.is_object() || !item.contains("name") || !item["name"].is_string() ||
        !item.contains("scene") || !item["scene"].is_string()) {
      error = where + ": expected { \"name\": string, \"scene\": string }";
      continue;
    }
    LevelEntry entry{item["name"].get<std::string>(), item["scene"].get<std::string>()};
    bool duplicate = false;
    for (const auto& known : levels) duplicate = duplicate || known.name == entry.name;
    if (duplicate) {
      error = where + ": level \"" + entry.name + "\" is listed twice";
      continue;
    }
    levels.push_back(std::move(entry));
  }
  return levels;
}

}  // namespace furrow
