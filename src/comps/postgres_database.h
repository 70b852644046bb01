#pragma once
// The comparables database on a PostgreSQL server, for an office whose
// appraisers share one: the same statements, sent through libpq.
#include <set>
#include <string>

#include "comps/sql_database.h"

struct pg_conn;

namespace comps {

class PostgresDatabase : public SqlDatabase {
 public:
  // A libpq connection string or URL ("postgresql://host/db"). The password
  // belongs in the user's password file, never in the settings. Throws
  // StoreError.
  explicit PostgresDatabase(const std::string& conninfo);
  ~PostgresDatabase() override;

  Dialect dialect() const override { return Dialect::postgresql; }
  void execute(const std::string& sql) override;
  void prepare(const std::string& name, const std::string& sql) override;
  void run(const std::string& name, const std::vector<SqlValue>& params,
           const std::function<bool(const SqlRow&)>& on_row) override;
  std::string where() const override { return shown_; }

 private:
  pg_conn* conn_ = nullptr;
  std::string shown_;
  std::set<std::string> prepared_;
};

// "?" placeholders as PostgreSQL numbers them: $1, $2 ... (none sits inside
// a quoted literal in our statements).
std::string numbered_placeholders(const std::string& sql);

}  // namespace comps
