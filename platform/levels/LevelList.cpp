/*
 * Turns the level list's JSON into LevelEntry values and counts stars from their thresholds. An
 * unreadable or misshapen document gives an empty list, while a bad entry is skipped and the rest
 * still load. `error` holds one problem, the last one met.
 */
#include "platform/levels/LevelList.h"

#include <nlohmann/json.hpp>

#include "platform/scene/LoaderJson.h"

namespace furrow {

// With thresholds [0, 25, 45], 30 seconds left earn two stars and exactly 45 earn three. Without
// thresholds the result is 0.
int LevelEntry::starsFor(float secondsLeft) const {
  int stars = 0;
  for (float needed : starTimes) stars += secondsLeft >= needed ? 1 : 0;
  return stars;
}

std::vector<LevelEntry> readLevelList(const std::filesystem::path& file, std::string& error) {
  std::vector<LevelEntry> levels;
  const std::optional<std::string> text = loader::readTextFile(file.string());
  if (!text) {
    error = file.string() + ": cannot be read";
    return levels;
  }
  std::string problem;
  const std::optional<nlohmann::json> parsed = loader::parseJson(*text, problem);
  if (!parsed) {
    error = file.string() + ": " + problem;
    return levels;
  }
  const nlohmann::json& doc = *parsed;
  if (!doc.is_object() || !doc.contains("levels") || !doc["levels"].is_array()) {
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
    LevelEntry entry{item["name"].get<std::string>(), item["scene"].get<std::string>(), {}};
    if (item.contains("stars")) {
      const auto& stars = item["stars"];
      // Equal neighbours are allowed: [0, 25, 25] passes, [25, 0] fails at its second element. A
      // bad array costs the entry its star times only; the level itself is still listed.
      bool valid = stars.is_array() && !stars.empty();
      for (size_t k = 0; valid && k < stars.size(); ++k)
        valid = stars[k].is_number() && stars[k].get<float>() >= 0 &&
                (k == 0 || stars[k].get<float>() >= stars[k - 1].get<float>());
      if (!valid) {
        error = where + "/stars: expected rising seconds left, not below 0, e.g. [0, 25, 45]";
      } else {
        for (const auto& t : stars) entry.starTimes.push_back(t.get<float>());
      }
    }
    // Levels are looked up by name, so the first entry of a name stays and later ones are dropped.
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
