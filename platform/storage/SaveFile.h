#pragma once
// The save file: one SQLite database holding the settings store (integer, float and string values
// by key) and the level progress (per level a completed flag and named boolean properties).
//
// Every change is its own transaction, so a crash keeps every change that was reported saved and
// none of a change that was not. Progress is written with a full sync as well, so a player's stars
// also survive a power cut; settings use the cheaper NORMAL sync.
//
// Only a file that SQLite finds corrupt or not a database is renamed aside
// (furrow.db.corrupt-<time>) for a fresh one. Any other trouble (a full disk, an I/O, permission
// or read-only error, another game holding the lock too long) leaves the file untouched: writes
// that cannot reach it are kept in memory, read back from there, and written out by retry() once
// the file works again. Used on the main thread only; other games may share the file.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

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
  int busyTimeoutMs = 2000;  // how long an open or a write waits for another connection's lock
  std::string vfs;           // SQLite VFS name; empty for the default (tests inject faults)
};

// A counter after an increment, and whether the increment reached the file.
struct CountResult {
  int64_t value = 0;
  SaveResult result;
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
  // Adds `delta` to the integer under `key` (0 when absent or of another type) in one statement,
  // so games sharing the file never lose each other's increments.
  CountResult addInt(std::string_view key, int64_t delta);

  // Level progress. Unknown levels and properties read as false.
  bool levelCompleted(std::string_view level) const;
  bool levelProperty(std::string_view level, std::string_view name) const;
  SaveResult setLevelCompleted(std::string_view level, bool completed);
  SaveResult setLevelProperty(std::string_view level, std::string_view name, bool value);

  // True while some changes live only in memory (the file could not take them).
  bool hasUnsaved() const;
  // Reopens the file if needed and writes out the changes kept in memory; true once all are
  // on disk.
  bool retry();

 private:
  struct Statements;
  enum class Sync { Normal, Full };

  struct Delta {
    int64_t amount;  // an increment not yet added to the file's value
  };
  struct Deleted {};
  using Setting = std::variant<Deleted, int64_t, double, std::string, Delta>;
  // Changes that could not reach the file, newest value per key.
  struct Unsaved {
    std::map<std::string, Setting, std::less<>> settings;
    std::map<std::string, bool, std::less<>> completed;
    std::map<std::pair<std::string, std::string>, bool> properties;
    bool empty() const { return settings.empty() && completed.empty() && properties.empty(); }
  };

  std::string openFile();
  std::string tryOpen(int& code);
  std::string tryOpenOnce(int& code);
  void setAsideDamaged(const std::string& reason);
  // Runs the statement that `bind` picks and binds as one transaction; `onRow` sees each row it
  // returns.
  SaveResult write(Sync sync, std::string_view what,
                   const std::function<sqlite::Statement&(Statements&)>& bind,
                   const std::function<void(sqlite::Statement&)>& onRow = {});
  SaveResult writeSetting(std::string_view key, const Setting& value, int64_t* newValue = nullptr);
  SaveResult writeCompleted(std::string_view level, bool completed);
  SaveResult writeProperty(std::string_view level, std::string_view name, bool value);
  SaveResult storeSetting(std::string_view key, Setting value);
  SaveResult ready();
  SaveResult keep(std::string_view what, const SaveResult& failed);
  const Setting* unsavedSetting(std::string_view key) const;
  int64_t fileInt(std::string_view key, int64_t fallback) const;
  void log(std::string_view line) const;

  Logger logger_;
  Options options_;
  std::filesystem::path path_;
  std::filesystem::path setAside_;
  std::unique_ptr<Statements> s_;
  Unsaved unsaved_;
};

}  // namespace furrow
