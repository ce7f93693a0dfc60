#pragma once
// Storage: the engine's save file, alive across scene loads. Reach it with
// `engine().service<Storage>()`. It opens furrow.db in the player's data folder on first use;
// the runner (--data-dir) and tests call openIn() first to choose another folder.
//
// Settings writes and progress writes each return a SaveResult: a failed write is logged and
// never reported as saved. It is kept in memory, and the store tries the file again every few
// seconds; the player is told once per run that progress cannot be saved (playerNotice).

#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "platform/loop/Engine.h"
#include "platform/storage/SaveFile.h"

namespace furrow {

class Storage : public EngineService {
 public:
  static constexpr const char* kFileName = "furrow.db";

  explicit Storage(Engine& engine);

  // Opens (creating the folder if needed) `folder`/furrow.db in place of the current file.
  bool openIn(const std::filesystem::path& folder);
  // The folder of the save file; the analytics log and other data files live beside it.
  const std::filesystem::path& folder();
  SaveFile& file();

  int64_t getInt(std::string_view key, int64_t fallback = 0) {
    return file().getInt(key, fallback);
  }
  double getFloat(std::string_view key, double fallback = 0) {
    return file().getFloat(key, fallback);
  }
  std::string getString(std::string_view key, std::string_view fallback = {}) {
    if (auto it = sessionStrings_.find(key); it != sessionStrings_.end()) return it->second;
    return file().getString(key, fallback);
  }
  bool hasKey(std::string_view key) { return sessionStrings_.contains(key) || file().hasKey(key); }
  // A string setting for this run only, read before the save file and never written to it
  // (the command line's --setting: pointing the promotion panel at a local server, say).
  void setForSession(std::string key, std::string value) {
    sessionStrings_[std::move(key)] = std::move(value);
  }
  SaveResult setInt(std::string_view key, int64_t value) { return file().setInt(key, value); }
  SaveResult setFloat(std::string_view key, double value) { return file().setFloat(key, value); }
  SaveResult setString(std::string_view key, std::string_view value) {
    return file().setString(key, value);
  }
  SaveResult deleteKey(std::string_view key) { return file().deleteKey(key); }
  CountResult addInt(std::string_view key, int64_t delta) { return file().addInt(key, delta); }

  // Retries the file while changes wait in memory.
  void beginFrame() override;
  // A short line for the screen while progress cannot be saved, shown for a few seconds the
  // first time it happens in a run; empty otherwise.
  std::string playerNotice();

  static constexpr const char* kUnsavedNotice = "Progress cannot be saved right now";
  static constexpr std::chrono::seconds kRetryInterval{5};
  static constexpr std::chrono::seconds kNoticeTime{6};

 private:
  void ensureOpen();

  Engine& engine_;
  SaveFile file_;
  std::filesystem::path folder_;
  bool chosen_ = false;
  bool openFailed_ = false;                            // the last open found no usable file
  std::chrono::steady_clock::time_point lastRetry_;    // when the file was last tried again
  std::chrono::steady_clock::time_point noticeUntil_;  // the notice shows until then
  bool noticeGiven_ = false;                           // the player has been told this run
  std::map<std::string, std::string, std::less<>> sessionStrings_;
};

}  // namespace furrow
