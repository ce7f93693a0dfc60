/*
 * Wraps SQLite's C handles in move-only owners, so that each connection and prepared statement has
 * one object that frees it. A connection is opened first and its raw handle is used to prepare
 * statements. A statement is then bound, stepped, read column by column while a row is current,
 * and reset before it is used again. Failures come back as result codes or text, not as
 * exceptions.
 */
#include "platform/storage/SqliteDb.h"

#include <sqlite3.h>

#include <utility>

namespace furrow::sqlite {

Statement::Statement(sqlite3* db, std::string_view sql) {
  // The length is passed, so the text needs no terminating zero. On failure stmt_ stays null,
  // which is what ok() tests.
  if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &stmt_, nullptr) !=
      SQLITE_OK) {
    sqlite3_finalize(stmt_);
    stmt_ = nullptr;
  }
}

Statement::~Statement() {
  sqlite3_finalize(stmt_);
}

// The source is left null, and finalizing a null statement does nothing, so its destructor is
// harmless.
Statement::Statement(Statement&& other) noexcept : stmt_(std::exchange(other.stmt_, nullptr)) {}

Statement& Statement::operator=(Statement&& other) noexcept {
  if (this != &other) {
    sqlite3_finalize(stmt_);
    stmt_ = std::exchange(other.stmt_, nullptr);
  }
  return *this;
}

Statement& Statement::bind(int index, int64_t value) {
  sqlite3_bind_int64(stmt_, index, value);
  return *this;
}

Statement& Statement::bind(int index, double value) {
  sqlite3_bind_double(stmt_, index, value);
  return *this;
}

Statement& Statement::bind(int index, std::string_view value) {
  // SQLITE_TRANSIENT makes SQLite copy the bytes during the call, so the caller's view may end
  // before step().
  sqlite3_bind_text(stmt_, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
  return *this;
}

int Statement::step() {
  return sqlite3_step(stmt_);
}

void Statement::reset() {
  sqlite3_reset(stmt_);
  // sqlite3_reset keeps the bindings. Without this call, a parameter not bound next time would
  // reuse its old value.
  sqlite3_clear_bindings(stmt_);
}

bool Statement::isInteger(int column) const {
  return sqlite3_column_type(stmt_, column) == SQLITE_INTEGER;
}
bool Statement::isFloat(int column) const {
  return sqlite3_column_type(stmt_, column) == SQLITE_FLOAT;
}
bool Statement::isText(int column) const {
  return sqlite3_column_type(stmt_, column) == SQLITE_TEXT;
}
int64_t Statement::integer(int column) const {
  return sqlite3_column_int64(stmt_, column);
}
double Statement::real(int column) const {
  return sqlite3_column_double(stmt_, column);
}

std::string Statement::text(int column) const {
  const unsigned char* s = sqlite3_column_text(stmt_, column);
  // The length is asked for after the text, since fetching the text may convert the value. Using
  // it keeps embedded zero bytes; an SQL NULL gives an empty string.
  return s ? std::string(reinterpret_cast<const char*>(s),
                         static_cast<size_t>(sqlite3_column_bytes(stmt_, column)))
           : std::string();
}

Db::~Db() {
  close();
}

Db::Db(Db&& other) noexcept : db_(std::exchange(other.db_, nullptr)) {}

Db& Db::operator=(Db&& other) noexcept {
  if (this != &other) {
    close();
    db_ = std::exchange(other.db_, nullptr);
  }
  return *this;
}

std::string Db::open(const std::string& path, const std::string& vfs, int& code) {
  close();
  // NOMUTEX drops the connection's own lock, so two threads must not use it at once.
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
  const int rc = sqlite3_open_v2(path.c_str(), &db_, flags, vfs.empty() ? nullptr : vfs.c_str());
  code = rc;
  if (rc == SQLITE_OK) return {};
  // A failed open usually still yields a handle, which holds the message and must be closed. The
  // message is therefore copied before close().
  std::string error = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
  close();
  // An empty string means success to the caller, so a failure must return some text.
  return error.empty() ? "cannot open" : error;
}

void Db::close() {
  // Statements are owned by the caller and must be gone first; close_v2 tolerates stragglers.
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
}

int Db::exec(const char* sql, std::string* error) {
  char* message = nullptr;
  const int rc = sqlite3_exec(db_, sql, nullptr, nullptr, &message);
  if (rc != SQLITE_OK && error) *error = message ? message : sqlite3_errstr(rc);
  sqlite3_free(message);
  return rc;
}

std::string Db::lastError() const {
  return db_ ? sqlite3_errmsg(db_) : "save file not open";
}

int Db::lastCode() const {
  return db_ ? sqlite3_extended_errcode(db_) & 0xff : SQLITE_CANTOPEN;
}

bool isDamaged(int code) {
  // The low byte of an extended code is its primary code: 267 (SQLITE_CORRUPT_VTAB) & 0xff is 11,
  // SQLITE_CORRUPT.
  const int primary = code & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

}  // namespace furrow::sqlite
