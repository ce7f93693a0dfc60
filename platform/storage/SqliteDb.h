#pragma once
// Thin owners for a SQLite connection and a prepared statement, so every handle is closed on
// every path. Values only ever reach SQL through bound parameters.

#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace furrow::sqlite {

class Statement {
 public:
  Statement() = default;
  Statement(sqlite3* db, std::string_view sql);  // check ok() afterwards
  ~Statement();
  Statement(Statement&& other) noexcept;
  Statement& operator=(Statement&& other) noexcept;
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  bool ok() const { return stmt_ != nullptr; }
  // Parameters are numbered from 1, as in SQL.
  Statement& bind(int index, int64_t value);
  Statement& bind(int index, double value);
  Statement& bind(int index, std::string_view value);
  // Returns the raw result: SQLITE_ROW, SQLITE_DONE or an error code.
  int step();
  // Ready for the next use: clears the bindings too.
  void reset();

  bool isInteger(int column) const;
  bool isFloat(int column) const;
  bool isText(int column) const;
  int64_t integer(int column) const;
  double real(int column) const;
  std::string text(int column) const;

 private:
  sqlite3_stmt* stmt_ = nullptr;
};

class Db {
 public:
  Db() = default;
  ~Db();
  Db(Db&& other) noexcept;
  Db& operator=(Db&& other) noexcept;
  Db(const Db&) = delete;
  Db& operator=(const Db&) = delete;

  // Opens (creating if needed) the file at `path` through the VFS named `vfs` (empty: the
  // default); returns an empty string, or the error with its result code in `code`.
  std::string open(const std::string& path, const std::string& vfs, int& code);
  void close();
  bool isOpen() const { return db_ != nullptr; }
  sqlite3* get() const { return db_; }

  // Runs fixed SQL text with no parameters (schema, pragmas, BEGIN/COMMIT). Returns the result
  // code; `error` receives SQLite's message on failure.
  int exec(const char* sql, std::string* error = nullptr);
  std::string lastError() const;
  int lastCode() const;

 private:
  sqlite3* db_ = nullptr;
};

// True for the result codes that mean the file is not a healthy database. A busy lock, a full
// disk, an I/O, permission or read-only error says nothing about the file's contents.
bool isDamaged(int code);

}  // namespace furrow::sqlite
