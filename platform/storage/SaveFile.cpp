/*
 * Keeps settings and level progress in an SQLite file, and holds in memory whatever could not be
 * written. A setter first calls ready(), which writes out the older pending changes, then writes
 * its own value in one transaction; if either step fails, the value goes into unsaved_ and the
 * failure is logged and returned. Getters look in unsaved_ before the file, so callers see their
 * latest values either way. Opening checks the database, moves a damaged file aside and starts a
 * fresh one, and retry() reopens a file that could not be opened earlier.
 */
#include "platform/storage/SaveFile.h"

#include <sqlite3.h>

#include <chrono>
#include <ctime>
#include <system_error>
#include <thread>
#include <type_traits>

#include "platform/storage/Persist.h"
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

// Must change together with the user_version in kSchema: tryOpenOnce compares the two to decide
// whether the tables need making.
constexpr int kSchemaVersion = 1;  // the user_version kSchema sets

// The file's PRAGMA user_version, or -1 if it cannot be read.
int schemaVersion(const sqlite::Db& db) {
  // A new database reports 0, and a failed read gives -1; neither equals kSchemaVersion, so both
  // lead tryOpenOnce to the table-making path.
  sqlite::Statement version(db.get(), "PRAGMA user_version");
  return version.ok() && version.step() == SQLITE_ROW ? static_cast<int>(version.integer(0)) : -1;
}

// UTC to the second, in 15 characters such as 8 digits, a dash and 6 digits. Two calls within one
// second give the same text, which setAsideDamaged has to allow for.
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
  // Declared before the statements on purpose: members are destroyed in reverse order, so every
  // statement is finalized before its connection closes.
  sqlite::Db db;
  sqlite::Statement getSetting, setSetting, deleteSetting, addSetting;
  sqlite::Statement getCompleted, setCompleted, getProperty, setProperty;

  // Compiling fails if a table or column is missing, so a false result also tells tryOpenOnce that
  // the file lacks the expected tables.
  bool prepare() {
    sqlite3* d = db.get();
    getSetting = {d, "SELECT value FROM settings WHERE key = ?1"};
    setSetting = {d,
                  "INSERT INTO settings(key, value) VALUES(?1, ?2) "
                  "ON CONFLICT(key) DO UPDATE SET value = excluded.value"};
    // With 40 stored and 3 added, the row becomes 43 and RETURNING hands back 43. A missing key,
    // or one holding text or a float, becomes 3.
    deleteSetting = {d, "DELETE FROM settings WHERE key = ?1"};
    // One statement reads, adds and writes, so a second game's increment cannot slip between.
    addSetting = {d,
                  "INSERT INTO settings(key, value) VALUES(?1, ?2) "
                  "ON CONFLICT(key) DO UPDATE SET value = "
                  "  CASE WHEN typeof(value) = 'integer' THEN value + excluded.value "
                  "  ELSE excluded.value END "
                  "RETURNING value"};
    getCompleted = {d, "SELECT completed FROM level_progress WHERE level = ?1"};
    setCompleted = {d,
                    "INSERT INTO level_progress(level, completed) VALUES(?1, ?2) "
                    "ON CONFLICT(level) DO UPDATE SET completed = excluded.completed"};
    getProperty = {d, "SELECT value FROM level_property WHERE level = ?1 AND name = ?2"};
    setProperty = {d,
                   "INSERT INTO level_property(level, name, value) VALUES(?1, ?2, ?3) "
                   "ON CONFLICT(level, name) DO UPDATE SET value = excluded.value"};
    return getSetting.ok() && setSetting.ok() && deleteSetting.ok() && addSetting.ok() &&
           getCompleted.ok() && setCompleted.ok() && getProperty.ok() && setProperty.ok();
  }
};

SaveFile::SaveFile(Logger logger, Options options)
    : logger_(std::move(logger)), options_(std::move(options)) {}

SaveFile::SaveFile(Logger logger, const std::filesystem::path& file, Options options)
    : SaveFile(std::move(logger), std::move(options)) {
  open(file);
}

// The last chance for pending changes to reach the file; what still fails here is lost with the
// object.
SaveFile::~SaveFile() {
  retry();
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

// On failure path_ stays set while s_ is null, which is the state from which retry() tries the
// file again.
bool SaveFile::open(const std::filesystem::path& file) {
  close();
  path_ = file;
  setAside_.clear();
  std::string error = openFile();
  if (error.empty()) {
    persistCommittedChanges();  // a fresh file, or one set aside
    return true;
  }
  log("save file " + path_.string() + " cannot be opened (" + error +
      "); it is left as it is, and progress is kept in memory until it can be saved");
  return false;
}

// Opens the file, setting it aside first if SQLite finds it damaged; the error is empty on
// success.
std::string SaveFile::openFile() {
  int code = SQLITE_OK;
  std::string error = tryOpen(code);
  // Only damage moves the file. A lock, a permission problem or a full disk leaves it in place,
  // and the second attempt after the move finds no file and creates one.
  if (!error.empty() && sqlite::isDamaged(code)) {
    setAsideDamaged(error);
    error = tryOpen(code);
  }
  if (!error.empty()) close();
  return error;
}

// Another game creating or changing the file holds its lock for a moment; wait for it rather
// than refuse, up to the busy time-out.
std::string SaveFile::tryOpen(int& code) {
  const auto deadline =
      std::chrono::steady_clock::now() + std::chrono::milliseconds(options_.busyTimeoutMs);
  for (;;) {
    std::string error = tryOpenOnce(code);
    // Extended result codes keep the primary code in the low byte: SQLITE_BUSY_SNAPSHOT is 517,
    // and 517 & 0xff is 5, SQLITE_BUSY.
    const int primary = code & 0xff;
    const bool busy = primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
    // The deadline is tested after an attempt, so even a time-out of 0 tries the file once.
    if (error.empty() || !busy || std::chrono::steady_clock::now() >= deadline) return error;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

// Opens the file and checks it is a healthy database of ours; the error is empty on success.
std::string SaveFile::tryOpenOnce(int& code) {
  // Each attempt starts with a new connection and a new set of statements. Every failing path
  // resets s_, so s_ is non-null afterwards only when the file passed all checks.
  s_ = std::make_unique<Statements>();
  sqlite::Db& db = s_->db;
  std::string error = db.open(path_.string(), options_.vfs, code);
  if (!error.empty()) {
    s_.reset();
    return error;
  }
  sqlite3_busy_timeout(db.get(), options_.busyTimeoutMs);
  // A file that is not a database fails here, at the first read of its header.
  for (const char* sql : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL"}) {
    code = db.exec(sql, &error);
    if (code != SQLITE_OK) {
      s_.reset();
      return error;
    }
  }
  // A file of this version has its tables: making them again would write, and checkpoint at
  // close, on every start. The tables are made under a write lock taken up front, so two games
  // creating the file at once wait for each other instead of failing on a stale read.
  const bool current = schemaVersion(db) == kSchemaVersion && s_->prepare();
  // Also reached when the version matches but the statements did not compile. IF NOT EXISTS lets
  // this run over tables another game made while we waited for the lock. If a step fails,
  // resetting s_ closes the connection, and SQLite rolls the open transaction back.
  if (!current) {
    for (const char* sql : {"BEGIN IMMEDIATE", kSchema, "COMMIT"}) {
      code = db.exec(sql, &error);
      if (code != SQLITE_OK) {
        s_.reset();
        return error;
      }
    }
  }
  // A sound database answers with a single row, "ok"; otherwise the rows describe the problems.
  sqlite::Statement check(db.get(), "PRAGMA quick_check");
  const int rc = check.ok() ? check.step() : db.lastCode();
  if (rc != SQLITE_ROW) {
    // Ending without any row means no verdict was given, so it is reported as corruption; other
    // codes, a busy one for instance, pass through for tryOpen to judge.
    code = rc == SQLITE_DONE ? SQLITE_CORRUPT : rc;
    error = db.lastError();
  } else if (check.text(0) != "ok" || (!current && !s_->prepare())) {
    // Statements that still do not compile after the tables were made mean a table of the same
    // name has another shape, so the file is treated as corrupt.
    code = SQLITE_CORRUPT;
    error = check.text(0) != "ok" ? "integrity check failed" : db.lastError();
  } else {
    return {};
  }
  // The check statement belongs to the connection in s_, so it must be finalized before that
  // connection closes.
  check = {};
  s_.reset();
  return error;
}

void SaveFile::setAsideDamaged(const std::string& reason) {
  // The connection has to be closed before its files are renamed under it.
  s_.reset();
  std::filesystem::path target = withSuffix(path_, ".corrupt-" + timestamp());
  // A name already taken gets "-2", then "-3" and so on, so an earlier damaged file is not
  // overwritten.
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
    // Errors are ignored because either file may not exist. The suffix goes after the new name, so
    // the journal still matches the moved database and can be opened with it.
    std::filesystem::rename(withSuffix(path_, side), withSuffix(target, side), ec);
  }
  setAside_ = target;
  log("save file " + path_.string() + " is damaged (" + reason + "); moved to " + target.string() +
      "; starting with fresh progress");
}

// Runs one statement in a transaction of its own. `bind` picks the statement and fills its
// parameters once the write lock is held; `onRow` sees each row it returns. A returned error means
// nothing was committed.
SaveResult SaveFile::write(Sync sync, std::string_view what,
                           const std::function<sqlite::Statement&(Statements&)>& bind,
                           const std::function<void(sqlite::Statement&)>& onRow) {
  if (!s_) return {"save file not open"};
  sqlite::Db& db = s_->db;
  // SQLite refuses to change this setting inside a transaction, so it is raised before BEGIN and
  // put back after COMMIT or ROLLBACK. In WAL mode FULL syncs the log at each commit, while NORMAL
  // may lose the latest commits in a power cut without damaging the file.
  if (sync == Sync::Full) db.exec("PRAGMA synchronous=FULL");
  std::string error;
  int rc = db.exec("BEGIN IMMEDIATE", &error);
  if (rc == SQLITE_OK) {
    sqlite::Statement& statement = bind(*s_);
    // Stepping goes on to SQLITE_DONE because a statement with RETURNING yields its row first.
    while ((rc = statement.step()) == SQLITE_ROW)
      if (onRow) onRow(statement);
    // The message is fetched before reset() and ROLLBACK, since later calls on the connection can
    // replace it.
    if (rc != SQLITE_DONE) error = db.lastError();
    statement.reset();
    rc = rc == SQLITE_DONE ? db.exec("COMMIT", &error) : SQLITE_ERROR;
    // A failed COMMIT can leave the transaction open, and the next BEGIN would then fail, so this
    // rolls back in that case as well.
    if (rc != SQLITE_OK) db.exec("ROLLBACK");
  }
  if (sync == Sync::Full) db.exec("PRAGMA synchronous=NORMAL");
  if (rc == SQLITE_OK) {
    persistCommittedChanges();
    return {};
  }
  if (error.empty()) error = "write failed";
  (void)what;
  return {error};
}

SaveResult SaveFile::keep(std::string_view what, const SaveResult& failed) {
  log("not saved: " + std::string(what) + " (" + failed.error +
      "); kept in memory and saved when the file works again");
  return failed;
}

// Earlier changes that are still in memory go first, so the file never sees them out of order.
SaveResult SaveFile::ready() {
  if (retry()) return {};
  return {s_ ? "earlier changes are not saved yet" : "save file not open"};
}

bool SaveFile::hasUnsaved() const {
  return !unsaved_.empty();
}

// Writes pending changes kind by kind and stops at the first failure. Each entry is erased only
// after its own commit, so a later retry resumes where this one stopped and a pending Delta is not
// added twice. With no path there is nothing to open, and the result is false.
bool SaveFile::retry() {
  if (path_.empty()) return false;
  if (!s_ && !openFile().empty()) return false;
  for (auto it = unsaved_.settings.begin(); it != unsaved_.settings.end();) {
    if (!writeSetting(it->first, it->second).saved()) return false;
    it = unsaved_.settings.erase(it);
  }
  for (auto it = unsaved_.completed.begin(); it != unsaved_.completed.end();) {
    if (!writeCompleted(it->first, it->second).saved()) return false;
    it = unsaved_.completed.erase(it);
  }
  for (auto it = unsaved_.properties.begin(); it != unsaved_.properties.end();) {
    if (!writeProperty(it->first.first, it->first.second, it->second).saved()) return false;
    it = unsaved_.properties.erase(it);
  }
  return true;
}

// Chooses the statement by the type held in the variant. `newValue` is filled only for a Delta,
// and before the commit, so it counts only if the result says saved.
SaveResult SaveFile::writeSetting(std::string_view key, const Setting& value, int64_t* newValue) {
  const std::string what = "setting " + std::string(key);
  return std::visit(
      [&](const auto& v) -> SaveResult {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, Deleted>) {
          return write(Sync::Normal, what, [&](Statements& s) -> sqlite::Statement& {
            return s.deleteSetting.bind(1, key);
          });
        } else if constexpr (std::is_same_v<V, Delta>) {
          return write(
              Sync::Normal, what,
              [&](Statements& s) -> sqlite::Statement& {
                return s.addSetting.bind(1, key).bind(2, v.amount);
              },
              [&](sqlite::Statement& row) {
                if (newValue) *newValue = row.integer(0);
              });
        } else {
          return write(Sync::Normal, what, [&](Statements& s) -> sqlite::Statement& {
            return s.setSetting.bind(1, key).bind(2, v);
          });
        }
      },
      value);
}

SaveResult SaveFile::writeCompleted(std::string_view level, bool completed) {
  return write(Sync::Full, "completed flag of level " + std::string(level),
               [&](Statements& s) -> sqlite::Statement& {
                 return s.setCompleted.bind(1, level).bind(2, int64_t{completed});
               });
}

SaveResult SaveFile::writeProperty(std::string_view level, std::string_view name, bool value) {
  return write(Sync::Full, "property " + std::string(name) + " of level " + std::string(level),
               [&](Statements& s) -> sqlite::Statement& {
                 return s.setProperty.bind(1, level).bind(2, name).bind(3, int64_t{value});
               });
}

// If the key already has a pending change, the new value replaces it, so only the last one is
// written later.
SaveResult SaveFile::storeSetting(std::string_view key, Setting value) {
  SaveResult result = ready();
  if (result) result = writeSetting(key, value);
  if (result) return result;
  auto [it, fresh] = unsaved_.settings.try_emplace(std::string(key), value);
  if (!fresh) it->second = std::move(value);
  return keep((std::holds_alternative<Deleted>(it->second) ? "deleting setting " : "setting ") +
                  std::string(key),
              result);
}

const SaveFile::Setting* SaveFile::unsavedSetting(std::string_view key) const {
  auto it = unsaved_.settings.find(key);
  return it == unsaved_.settings.end() ? nullptr : &it->second;
}

namespace {

// Runs a one-row query and hands the row to `read`; resets the statement afterwards.
template <class Read>
void readRow(sqlite::Statement& statement, Read read) {
  // One step is enough, as each query looks up a full primary key. The reset matters: a statement
  // left on its row keeps a read transaction open and cannot be bound again.
  if (statement.step() == SQLITE_ROW) read(statement);
  statement.reset();
}

}  // namespace

int64_t SaveFile::fileInt(std::string_view key, int64_t fallback) const {
  if (!s_) return fallback;
  int64_t value = fallback;
  readRow(s_->getSetting.bind(1, key), [&](sqlite::Statement& r) {
    if (r.isInteger(0)) value = r.integer(0);
  });
  return value;
}

int64_t SaveFile::getInt(std::string_view key, int64_t fallback) const {
  // A pending Delta is added to what the file holds: 40 stored and 3 pending read as 43. A missing
  // or non-integer value counts as 0, as it does in addSetting. Any other pending type, a deletion
  // included, hides the file's value and gives the fallback.
  if (const Setting* u = unsavedSetting(key)) {
    if (const auto* v = std::get_if<int64_t>(u)) return *v;
    if (const auto* d = std::get_if<Delta>(u)) return fileInt(key, 0) + d->amount;
    return fallback;
  }
  return fileInt(key, fallback);
}

double SaveFile::getFloat(std::string_view key, double fallback) const {
  if (const Setting* u = unsavedSetting(key)) {
    const auto* v = std::get_if<double>(u);
    return v ? *v : fallback;
  }
  if (!s_) return fallback;
  double value = fallback;
  readRow(s_->getSetting.bind(1, key), [&](sqlite::Statement& r) {
    // Types are not converted: a key stored as an integer gives the fallback here.
    if (r.isFloat(0)) value = r.real(0);
  });
  return value;
}

std::string SaveFile::getString(std::string_view key, std::string_view fallback) const {
  std::string value(fallback);
  if (const Setting* u = unsavedSetting(key)) {
    const auto* v = std::get_if<std::string>(u);
    return v ? *v : value;
  }
  if (!s_) return value;
  readRow(s_->getSetting.bind(1, key), [&](sqlite::Statement& r) {
    if (r.isText(0)) value = r.text(0);
  });
  return value;
}

bool SaveFile::hasKey(std::string_view key) const {
  // A pending Delta counts as present, since writing it creates the key.
  if (const Setting* u = unsavedSetting(key)) return !std::holds_alternative<Deleted>(*u);
  if (!s_) return false;
  bool found = false;
  readRow(s_->getSetting.bind(1, key), [&](sqlite::Statement&) { found = true; });
  return found;
}

SaveResult SaveFile::setInt(std::string_view key, int64_t value) {
  return storeSetting(key, value);
}

SaveResult SaveFile::setFloat(std::string_view key, double value) {
  return storeSetting(key, value);
}

SaveResult SaveFile::setString(std::string_view key, std::string_view value) {
  return storeSetting(key, std::string(value));
}

SaveResult SaveFile::deleteKey(std::string_view key) {
  return storeSetting(key, Deleted{});
}

CountResult SaveFile::addInt(std::string_view key, int64_t delta) {
  CountResult out;
  out.result = ready();
  if (out.result) out.result = writeSetting(key, Delta{delta}, &out.value);
  if (out.result) return out;
  // Pending changes fold together: Delta 2 plus 3 stays a Delta of 5, to be added to whatever the
  // file holds by then, while a pending integer 10 becomes 13. After a pending deletion the entry
  // becomes the plain integer 3, so the old stored value does not come back into the sum.
  auto [it, fresh] = unsaved_.settings.try_emplace(std::string(key), Delta{delta});
  if (!fresh) {
    if (auto* d = std::get_if<Delta>(&it->second))
      d->amount += delta;
    else if (auto* v = std::get_if<int64_t>(&it->second))
      *v += delta;
    else
      it->second = delta;  // a non-integer counts from 0
  }
  // Replaces anything writeSetting left in out.value before a failed commit with the total that
  // getInt will report from now on.
  out.value = getInt(key, 0);
  (void)keep("setting " + std::string(key), out.result);
  return out;
}

bool SaveFile::levelCompleted(std::string_view level) const {
  if (auto it = unsaved_.completed.find(level); it != unsaved_.completed.end()) return it->second;
  if (!s_) return false;
  bool completed = false;
  readRow(s_->getCompleted.bind(1, level),
          [&](sqlite::Statement& r) { completed = r.integer(0) != 0; });
  return completed;
}

bool SaveFile::levelProperty(std::string_view level, std::string_view name) const {
  // The map is keyed by a pair of owned strings, so the lookup key is built as one.
  const auto key = std::make_pair(std::string(level), std::string(name));
  if (auto it = unsaved_.properties.find(key); it != unsaved_.properties.end()) return it->second;
  if (!s_) return false;
  bool value = false;
  readRow(s_->getProperty.bind(1, level).bind(2, name),
          [&](sqlite::Statement& r) { value = r.integer(0) != 0; });
  return value;
}

// Progress is what a player would miss most, so it is synced fully.
SaveResult SaveFile::setLevelCompleted(std::string_view level, bool completed) {
  SaveResult result = ready();
  if (result) result = writeCompleted(level, completed);
  if (result) return result;
  // Overwrites an earlier pending flag for the level; levelCompleted answers from this entry until
  // retry() has saved it.
  unsaved_.completed[std::string(level)] = completed;
  return keep("completed flag of level " + std::string(level), result);
}

SaveResult SaveFile::setLevelProperty(std::string_view level, std::string_view name, bool value) {
  SaveResult result = ready();
  if (result) result = writeProperty(level, name, value);
  if (result) return result;
  unsaved_.properties[{std::string(level), std::string(name)}] = value;
  return keep("property " + std::string(name) + " of level " + std::string(level), result);
}

}  // namespace furrow
