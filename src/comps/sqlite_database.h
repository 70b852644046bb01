#pragma once
// The comparables database in one SQLite file, in WAL mode with a busy
// timeout, so that VELDA's data service and a refresh may meet.
#include <map>
#include <memory>
#include <string>

#include "comps/sql_database.h"

struct sqlite3;
struct sqlite3_stmt;

namespace comps {

inline constexpr int kBusyTimeoutMs = 5000;

class SqliteDatabase : public SqlDatabase {
 public:
  // Opens (creating) the file at the host path; `shown` names it in messages.
  // Throws StoreError.
  SqliteDatabase(const std::string& host_path, const std::string& shown, int busy_ms = kBusyTimeoutMs);
  ~SqliteDatabase() override;

  Dialect dialect() const override { return Dialect::sqlite; }
  void execute(const std::string& sql) override;
  void prepare(const std::string& name, const std::string& sql) override;
  void run(const std::string& name, const std::vector<SqlValue>& params,
           const std::function<bool(const SqlRow&)>& on_row) override;
  std::string where() const override { return shown_; }

 private:
  [[noreturn]] void fail(int code, const std::string& doing);
  sqlite3* db_ = nullptr;
  std::string shown_;
  std::map<std::string, sqlite3_stmt*> statements_;
};

}  // namespace comps
