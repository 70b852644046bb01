/*
 * Runs the store's statements on a SQLite file through one connection. Statements are prepared
 * once under a name, kept in statements_, and reset and bound anew for each run; rows come back as
 * optional texts. SQLite errors go through fail, which throws a StoreError whose kind tells
 * locked, damaged and unopenable files from the rest.
 */
#include "comps/sqlite_database.h"

#include <sqlite3.h>

namespace comps {

namespace {

// Extended result codes keep the primary code in the low byte: SQLITE_BUSY_SNAPSHOT, 517, masks to
// 5, which is SQLITE_BUSY.
StoreError::Kind kind_of(int code) {
  switch (code & 0xFF) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return StoreError::Kind::locked;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB: return StoreError::Kind::damaged;
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_READONLY: return StoreError::Kind::cannot_open;
    default: return StoreError::Kind::failed;
  }
}

}  // namespace

// The connection is opened without SQLite's own mutex, so two threads must not use it at the same
// time.
SqliteDatabase::SqliteDatabase(const std::string& host_path, const std::string& shown, int busy_ms) : shown_(shown) {
  const int rc = sqlite3_open_v2(host_path.c_str(), &db_,
                                 SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  try {
    // Checked inside the try because a failed open can still leave a handle that has to be closed.
    if (rc != SQLITE_OK) fail(rc, "cannot be opened");
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, busy_ms);
    // A damaged or foreign file shows itself at the first read.
    execute("PRAGMA journal_mode=WAL");
    execute("PRAGMA synchronous=NORMAL");
  } catch (...) {
    sqlite3_close_v2(db_);  // no destructor runs for a constructor that throws
    throw;
  }
}

// Statements go first, since a connection closed with live statements lingers until they are
// finalized.
SqliteDatabase::~SqliteDatabase() {
  for (auto& [name, st] : statements_) sqlite3_finalize(st);
  sqlite3_close_v2(db_);
}

// Each path throws, so callers need no return after it. The message is that of the connection's
// latest failure, so call this before using the connection for anything else.
void SqliteDatabase::fail(int code, const std::string& doing) {
  const std::string why = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
  const StoreError::Kind kind = kind_of(code);
  if (kind == StoreError::Kind::damaged) throw StoreError(kind, shown_ + " is damaged: " + why);
  if (kind == StoreError::Kind::locked) throw StoreError(kind, shown_ + " is locked by another program: " + why);
  throw StoreError(kind, shown_ + " " + doing + ": " + why);
}

void SqliteDatabase::execute(const std::string& sql) {
  char* message = nullptr;
  const int rc = sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &message);
  // SQLite allocated this text and it must be freed here; the wording used comes from fail.
  if (message) sqlite3_free(message);
  if (rc != SQLITE_OK) fail(rc, "cannot be used");
}

void SqliteDatabase::prepare(const std::string& name, const std::string& sql) {
  // A known name keeps its first statement, even if the SQL differs this time.
  if (statements_.count(name)) return;
  sqlite3_stmt* st = nullptr;
  const int rc =
      sqlite3_prepare_v3(db_, sql.c_str(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &st, nullptr);
  if (rc != SQLITE_OK) fail(rc, "cannot be used");
  statements_[name] = st;
}

void SqliteDatabase::run(const std::string& name, const std::vector<SqlValue>& params,
                         const std::function<bool(const SqlRow&)>& on_row) {
  // A name that was never prepared throws std::out_of_range, not StoreError.
  sqlite3_stmt* st = statements_.at(name);
  // Makes the statement ready again even if an exception from on_row cut its last run short.
  // Bindings survive a reset, so they are cleared apart; a parameter not given is then NULL.
  sqlite3_reset(st);
  sqlite3_clear_bindings(st);
  for (size_t i = 0; i < params.size(); ++i) {
    const int at = static_cast<int>(i + 1);
    // Placeholders count from 1. SQLITE_STATIC makes SQLite use the text in place, which holds
    // because params outlives the stepping.
    const int rc = params[i].text ? sqlite3_bind_text(st, at, params[i].text->data(),
                                                      static_cast<int>(params[i].text->size()), SQLITE_STATIC)
                                  : sqlite3_bind_null(st, at);
    if (rc != SQLITE_OK) fail(rc, "cannot be used");
  }
  SqlRow row;
  for (;;) {
    const int rc = sqlite3_step(st);
    if (rc == SQLITE_DONE) break;
    if (rc != SQLITE_ROW) {
      sqlite3_reset(st);
      fail(rc, "cannot be used");
    }
    // Without a callback the rows are still stepped through, so the statement runs to its end.
    if (!on_row) continue;
    const int n = sqlite3_column_count(st);
    row.assign(static_cast<size_t>(n), std::nullopt);
    for (int c = 0; c < n; ++c) {
      // NULL stays nullopt and is thereby distinct from an empty text.
      if (sqlite3_column_type(st, c) == SQLITE_NULL) continue;
      // The text is fetched before its length, so that the byte count is that of the converted
      // text.
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, c));
      row[static_cast<size_t>(c)] = std::string(text, static_cast<size_t>(sqlite3_column_bytes(st, c)));
    }
    if (!on_row(row)) break;
  }
  // Also reached when on_row stops early; the reset ends the read that would otherwise stay open.
  sqlite3_reset(st);
}

}  // namespace comps
