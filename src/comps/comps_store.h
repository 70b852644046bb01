#pragma once
// The comparables database: sales from reports and imports, found again by
// words and ranges, newest first. One store over either database.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "comps/comps_sql.h"
#include "comps/sale_record.h"
#include "comps/sql_database.h"

namespace comps {

struct SearchQuery {
  std::string words;               // of address, city or the compare lines; PC characters
  std::string date_from, date_to;  // YYYY-MM-DD, empty for none
  std::optional<int64_t> price_min, price_max, units_min, units_max, gba_min, gba_max;
};

class ComparablesStore {
 public:
  // Takes the database to the current schema (an older one is upgraded in
  // one transaction). Throws StoreError.
  explicit ComparablesStore(std::unique_ptr<SqlDatabase> db);

  SqlDatabase& database() { return *db_; }
  int schema_version();

  // One transaction; every change between begin and commit lands together.
  void begin();
  void commit();
  void rollback();

  // When the report was last indexed (its file time then); nullopt if never.
  std::optional<int64_t> indexed_time(const std::string& report);
  // The report's sales replace those stored for it (or for one of its
  // columns, when given); `modified` is remembered as its indexing time.
  void replace_report(const std::string& report, std::optional<int> column, int64_t modified,
                      const std::vector<SaleRecord>& sales);
  // A sale of an import; returns its id.
  int64_t add_sale(const SaleRecord& sale);

  std::vector<SaleRecord> search(const SearchQuery& q, int limit, int offset = 0);
  int64_t count(const SearchQuery& q);
  int64_t count_all();
  std::optional<SaleRecord> find(int64_t id);

 private:
  void upgrade();
  void run(Statement s, const std::vector<SqlValue>& params, const std::function<bool(const SqlRow&)>& on_row = {});
  std::vector<SqlValue> search_params(const SearchQuery& q, bool& with_words);
  // The number in the first column of the first row; nullopt without a row.
  std::optional<int64_t> first_number(Statement s, const std::vector<SqlValue>& params);
  std::unique_ptr<SqlDatabase> db_;
  std::array<bool, kStatementCount> prepared_{};
};

// Runs `work` inside one transaction of the store: committed when it
// returns, rolled back when it throws (and the exception goes on).
template <typename Work>
void in_transaction(ComparablesStore& store, Work&& work) {
  store.begin();
  try {
    work();
  } catch (...) {
    try {
      store.rollback();
    } catch (...) {
    }
    throw;
  }
  store.commit();
}

}  // namespace comps
