#pragma once
// Every SQL text of the comparables store, for both databases: the schema
// steps by version and the prepared statements. Parameters are "?" in order.
#include <span>
#include <string>
#include <string_view>

#include "comps/sql_database.h"

namespace comps {

inline constexpr int kSchemaVersion = 2;

// The columns of a sale as every statement lists them, in this order.
std::span<const std::string_view> sale_columns();

// The statements that take a database from version `to` - 1 to `to`.
std::span<const std::string_view> schema_step(Dialect d, int to);
// The statements that read or make the version table.
std::string_view schema_version_table(Dialect d);
// Taken first in the upgrade's transaction, so that two programs opening a
// new database at once make it one after the other; empty when the
// transaction itself does that (SQLite's BEGIN IMMEDIATE).
std::string_view schema_lock(Dialect d);

enum class Statement {
  read_version,
  write_version,
  indexed_time,
  mark_indexed,
  delete_report,
  insert_sale,
  find_sale,
  search_words,
  search_all,
  count_words,
  count_all,
  count_sales,
  begin,
  commit,
  rollback,
};
inline constexpr int kStatementCount = static_cast<int>(Statement::rollback) + 1;

std::string_view statement_name(Statement s);
std::string statement_text(Dialect d, Statement s);

// The search words as the dialect's full-text query: every word a prefix,
// all of them needed. Words are split as the index splits them; empty when
// there is none.
std::string text_query(Dialect d, std::string_view utf8_words);

}  // namespace comps
