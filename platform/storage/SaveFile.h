#pragma once
// The save file: one SQLite database holding the settings store (integer, float and string values
// by key) and the level progress (per level a completed flag and named boolean properties).
//
// Every change is its own transaction, so a crash keeps every change that was reported saved and
// none of a change that was not. Progress is written with a full sync as well, so a player's stars
// also survive a power cut; settings use the cheaper NORMAL sync. A damaged or unreadable file is
// renamed aside (furrow.db.corrupt-<time>) and a fresh one takes its place, so the game starts
// with fresh progress rather than failing. Used on the main thread only.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace furrow {

namespace sqlite {
class Statement;
}

// The outcome of a write: saved, or the reason it was not.
struct [[nodiscard]] SaveResult {
  std::string error;
  bool saved() const { return error.empty(); }
  explicit operator bool() const { return saved(); }
};

struct SaveFileOptions {
  int busyTimeoutMs = 2000;  // how long a write waits for another connection's lock
};

class SaveFile {
 public:
  using Logger = std::function<void(std::string_view)>;
  using Options = SaveFileOptions;

  explicit SaveFile(Logger logger, Options options = {});
  SaveFile(Logger logger, const std::filesystem::path& file, Options options = {});
  ~SaveFile();
  SaveFile(const SaveFile&) = delete;
  SaveFile& operator=(const SaveFile&) = delete;

  // Opens `file`, setting it aside first if it is damaged. False when no file could be opened
  // at all (the folder is missing or unwritable); then reads give defaults and writes fail.
  bool open(const std::filesystem::path& file);
  void close();
  bool isOpen() const;
  const std::filesystem::path& path() const { return path_; }
  // Where a damaged file was moved by the last open; empty if it was healthy.
  const std::filesystem::path& setAsidePath() const { return setAside_; }

  // Settings store. A value stored with another type reads as the default.
  int64_t getInt(std::string_view key, int64_t fallback = 0) const;
  double getFloat(std::string_view key, double fallback = 0) const;
  std::string getString(std::string_view key, std::string_view fallback = {}) const;
  bool hasKey(std::string_view key) const;
  SaveResult setInt(std::string_view key, int64_t value);
  SaveResult setFloat(std::string_view key, double value);
  SaveResult setString(std::string_view key, std::string_view value);
  SaveResult deleteKey(std::string_view key);

  // Level progress. Unknown levels and properties read as false.
  bool levelCompleted(std::string_view level) const;
  bool levelProperty(std::string_view level, std::string_view name) const;
  SaveResult setLevelCompleted(std::string_view level, bool completed);
  SaveResult setLevelProperty(std::string_view level, std::string_view name, bool value);

 private:
  struct Statements;
  enum class Sync { Normal, Full };

  std::string tryOpen(int& code);
  void setAsideDamaged(const std::string& reason);
  // Runs the statement that `bind` picks and binds as one transaction.
  SaveResult write(Sync sync, std::string_view what,
                   const std::function<sqlite::Statement&(Statements&)>& bind);
  void log(std::string_view line) const;

  Logger logger_;
  Options options_;
  std::filesystem::path path_;
  std::filesystem::path setAside_;
  std::unique_ptr<Statements> s_;
};

}  // namespace furrow
