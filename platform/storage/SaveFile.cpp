#include "platform/storage/SaveFile.h"

#include <sqlite3.h>

#include <chrono>
#include <ctime>
#include <system_error>

#include "platform/storage/SqliteDb.h"

namespace furrow {

namespace {

// Version 1 of the save file. Settings keep SQLite's own value types (no column affinity), so an
// integer reads back as an integer and a string as a string.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS settings("
    "  key TEXT PRIMARY KEY NOT NULL, value);"
    "CREATE TABLE IF NOT EXISTS level_progress("
    "  level TEXT PRIMARY KEY NOT NULL, completed INTEGER NOT NULL DEFAULT 0);"
    "CREATE TABLE IF NOT EXISTS level_property("
    "  level TEXT NOT NULL, name TEXT NOT NULL, value INTEGER NOT NULL,"
    "  PRIMARY KEY(level, name));"
    "PRAGMA user_version=1;";

std::string timestamp() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm tm{};
  gmtime_r(&now, &tm);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &tm);
  return text;
}

std::filesystem::path withSuffix(const std::filesystem::path& p, std::string_view suffix) {
  return p.string() + std::string(suffix);
}

}  // namespace

struct SaveFile::Statements {
  sqlite::Db db;
  sqlite::Statement getSetting, setSetting, deleteSetting;
  sqlite::Statement getCompleted, setCompleted, getProperty, setProperty;

  bool prepare() {
    sqlite3* d = db.get();
    getSetting = {d, "SELECT value FROM settings WHERE key = ?1"};
    setSetting = {d,
                  "INSERT INTO settings(key, value) VALUES(?1, ?2) "
                  "ON CONFLICT(key) DO UPDATE SET value = excluded.value"};
    deleteSetting = {d, "DELETE FROM settings WHERE key = ?1"};
    getCompleted = {d, "SELECT completed FROM level_progress WHERE level = ?1"};
    setCompleted = {d,
                    "INSERT INTO level_progress(level, completed) VALUES(?1, ?2) "
                    "ON CONFLICT(level) DO UPDATE SET completed = excluded.completed"};
    getProperty = {d, "SELECT value FROM level_property WHERE level = ?1 AND name = ?2"};
    setProperty = {d,
                   "INSERT INTO level_property(level, name, value) VALUES(?1, ?2, ?3) "
                   "ON CONFLICT(level, name) DO UPDATE SET value = excluded.value"};
    return getSetting.ok() && setSetting.ok() && deleteSetting.ok() && getCompleted.ok() &&
           setCompleted.ok() && getProperty.ok() && setProperty.ok();
  }
};

SaveFile::SaveFile(Logger logger, Options options)
    : logger_(std::move(logger)), options_(options) {}

SaveFile::SaveFile(Logger logger, const std::filesystem::path& file, Options options)
    : SaveFile(std::move(logger), options) {
  open(file);
}

SaveFile::~SaveFile() {
  close();
}

void SaveFile::close() {
  s_.reset();
}

bool SaveFile::isOpen() const {
  return s_ != nullptr;
}

void SaveFile::log(std::string_view line) const {
  if (logger_) logger_(line);
}

bool SaveFile::open(const std::filesystem::path& file) {
  close();
  path_ = file;
  setAside_.clear();
  int code = SQLITE_OK;
  std::string error = tryOpen(code);
  if (!error.empty() && sqlite::isDamaged(code)) {
    setAsideDamaged(error);
    error = tryOpen(code);
  }
  if (!error.empty()) {
    log("save file " + path_.string() + " cannot be opened (" + error +
        "); progress will not be saved");
    close();
    return false;
  }
  return true;
}

// Opens the file and checks it is a healthy database of ours; the error is empty on success.
std::string SaveFile::tryOpen(int& code) {
  s_ = std::make_unique<Statements>();
  sqlite::Db& db = s_->db;
  std::string error = db.open(path_.string());
  if (!error.empty()) {
    code = SQLITE_CANTOPEN;
    s_.reset();
    return error;
  }
  sqlite3_busy_timeout(db.get(), options_.busyTimeoutMs);
  // A file that is not a database fails here, at the first read of its header.
  const char* setup[] = {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL", kSchema};
  for (const char* sql : setup) {
    code = db.exec(sql, &error);
    if (code != SQLITE_OK) {
      s_.reset();
      return error;
    }
  }
  sqlite::Statement check(db.get(), "PRAGMA quick_check");
  const bool healthy = check.ok() && check.step() == SQLITE_ROW && check.text(0) == "ok";
  if (!healthy || !s_->prepare()) {
    code = SQLITE_CORRUPT;
    error = check.ok() ? "integrity check failed" : db.lastError();
    check = {};
    s_.reset();
    return error;
  }
  return {};
}

void SaveFile::setAsideDamaged(const std::string& reason) {
  s_.reset();
  std::filesystem::path target = withSuffix(path_, ".corrupt-" + timestamp());
  for (int n = 2; std::filesystem::exists(target); ++n)
    target = withSuffix(path_, ".corrupt-" + timestamp() + "-" + std::to_string(n));
  std::error_code ec;
  std::filesystem::rename(path_, target, ec);
  if (ec) {
    log("save file " + path_.string() + " is damaged (" + reason + ") and cannot be moved (" +
        ec.message() + ")");
    return;
  }
  // The journal files belong to the damaged file; left behind they would be replayed into the
  // fresh one.
  for (const char* side : {"-wal", "-shm"}) {
    std::filesystem::rename(withSuffix(path_, side), withSuffix(target, side), ec);
  }
  setAside_ = target;
  log("save file " + path_.string() + " is damaged (" + reason + "); moved to " + target.string() +
      "; starting with fresh progress");
}

SaveResult SaveFile::write(Sync sync, std::string_view what,
                           const std::function<sqlite::Statement&(Statements&)>& bind) {
  if (!s_) {
    log("not saved: " + std::string(what) + " (save file not open)");
    return {"save file not open"};
  }
  sqlite::Db& db = s_->db;
  if (sync == Sync::Full) db.exec("PRAGMA synchronous=FULL");
  std::string error;
  int rc = db.exec("BEGIN IMMEDIATE", &error);
  if (rc == SQLITE_OK) {
    sqlite::Statement& statement = bind(*s_);
    rc = statement.step();
    if (rc != SQLITE_DONE) error = db.lastError();
    statement.reset();
    rc = rc == SQLITE_DONE ? db.exec("COMMIT", &error) : SQLITE_ERROR;
    if (rc != SQLITE_OK) db.exec("ROLLBACK");
  }
  if (sync == Sync::Full) db.exec("PRAGMA synchronous=NORMAL");
  if (rc == SQLITE_OK) return {};
  if (error.empty()) error = "write failed";
  log("not saved: " + std::string(what) + " (" + error + ")");
  return {error};
}

namespace {

// Runs a one-row query and hands the row to `read`; resets the statement afterwards.
template <class Read>
void readRow(sqlite::Statement& statement, Read read) {
  if (statement.step() == SQLITE_ROW) read(statement);
  statement.reset();
}

}  // namespace

int64_t SaveFile::getInt(std::string_view key, int64_t fallback) const {
  if (!s_) return fallback;
  int64_t value = fallback;
  readRow(s_->getSetting.bind(1, key), [&](sqlite::Statement& r) {
    if (r.isInteger(0)) value = r.integer(0);
  });
  return value;
}

double SaveFile::getFloat(std::string_view key, double fallback) const {
  if (!s_) return fallback;
  double value = fallback;
  readRow(s_->getSetting.bind(1, key), [&](sqlite::Statement& r) {
    if (r.isFloat(0)) value = r.real(0);
  });
  return value;
}

std::string SaveFile::getString(std::string_view key, std::string_view fallback) const {
  std::string value(fallback);
  if (!s_) return value;
  readRow(s_->getSetting.bind(1, key), [&](sqlite::Statement& r) {
    if (r.isText(0)) value = r.text(0);
  });
  return value;
}

bool SaveFile::hasKey(std::string_view key) const {
  if (!s_) return false;
  bool found = false;
  readRow(s_->getSetting.bind(1, key), [&](sqlite::Statement&) { found = true; });
  return found;
}

SaveResult SaveFile::setInt(std::string_view key, int64_t value) {
  return write(Sync::Normal, "setting " + std::string(key),
               [&](Statements& s) -> sqlite::Statement& {
                 return s.setSetting.bind(1, key).bind(2, value);
               });
}

SaveResult SaveFile::setFloat(std::string_view key, double value) {
  return write(Sync::Normal, "setting " + std::string(key),
               [&](Statements& s) -> sqlite::Statement& {
                 return s.setSetting.bind(1, key).bind(2, value);
               });
}

SaveResult SaveFile::setString(std::string_view key, std::string_view value) {
  return write(Sync::Normal, "setting " + std::string(key),
               [&](Statements& s) -> sqlite::Statement& {
                 return s.setSetting.bind(1, key).bind(2, value);
               });
}

SaveResult SaveFile::deleteKey(std::string_view key) {
  return write(Sync::Normal, "deleting setting " + std::string(key),
               [&](Statements& s) -> sqlite::Statement& { return s.deleteSetting.bind(1, key); });
}

bool SaveFile::levelCompleted(std::string_view level) const {
  if (!s_) return false;
  bool completed = false;
  readRow(s_->getCompleted.bind(1, level),
          [&](sqlite::Statement& r) { completed = r.integer(0) != 0; });
  return completed;
}

bool SaveFile::levelProperty(std::string_view level, std::string_view name) const {
  if (!s_) return false;
  bool value = false;
  readRow(s_->getProperty.bind(1, level).bind(2, name),
          [&](sqlite::Statement& r) { value = r.integer(0) != 0; });
  return value;
}

// Progress is what a player would miss most, so it is synced fully.
SaveResult SaveFile::setLevelCompleted(std::string_view level, bool completed) {
  return write(Sync::Full, "completed flag of level " + std::string(level),
               [&](Statements& s) -> sqlite::Statement& {
                 return s.setCompleted.bind(1, level).bind(2, int64_t{completed});
               });
}

SaveResult SaveFile::setLevelProperty(std::string_view level, std::string_view name, bool value) {
  return write(Sync::Full, "property " + std::string(name) + " of level " + std::string(level),
               [&](Statements& s) -> sqlite::Statement& {
                 return s.setProperty.bind(1, level).bind(2, name).bind(3, int64_t{value});
               });
}

}  // namespace furrow
