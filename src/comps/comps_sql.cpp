/*
 * Turns a statement number and a dialect into SQL text, and typed words into a full-text query.
 * One column table feeds the select list, the insert list and the number of placeholders, so its
 * order is a contract with sale_values and sale_of in the store. ComparablesStore::upgrade runs
 * the schema lists step by step, and both dialects must end with the same sale columns. Nothing is
 * kept between calls: a text is built anew each time it is asked for.
 */
#include "comps/comps_sql.h"

#include <array>

namespace comps {

namespace {

// The id stands first so that column_list(1) can leave it out. The order differs from the table's
// own, where version 2 adds city, state and zip last; that does no harm because the statements
// name their columns. A new column needs a schema step for both dialects, a place here, and the
// same place in sale_values and sale_of.
constexpr std::string_view kColumns[] = {
    "id",          "report",     "col",         "source",   "added",       "address",   "proximity",  "price",
    "sale_date",   "year_built", "u1_units",    "u1_rooms", "u1_bedrooms", "u1_baths",  "u2_units",   "u2_rooms",
    "u2_bedrooms", "u2_baths",   "u3_units",    "u3_rooms", "u3_bedrooms", "u3_baths",  "u4_units",   "u4_rooms",
    "u4_bedrooms", "u4_baths",   "compare1",    "compare2", "compare3",    "gba",       "gross_rent", "city",
    "state",       "zip",        "price_value", "sale_day", "units_total", "gba_value",
};

// Version 1 kept the grid's texts only. Its table is made as then, so that a
// database of that version and a new one go the same way.
constexpr std::string_view kSqliteV1[] = {
    "CREATE TABLE sales (id INTEGER PRIMARY KEY, report TEXT, col INTEGER, source TEXT NOT NULL, "
    "added INTEGER NOT NULL, address TEXT, proximity TEXT, price TEXT, sale_date TEXT, year_built TEXT, "
    "u1_units TEXT, u1_rooms TEXT, u1_bedrooms TEXT, u1_baths TEXT, u2_units TEXT, u2_rooms TEXT, "
    "u2_bedrooms TEXT, u2_baths TEXT, u3_units TEXT, u3_rooms TEXT, u3_bedrooms TEXT, u3_baths TEXT, "
    "u4_units TEXT, u4_rooms TEXT, u4_bedrooms TEXT, u4_baths TEXT, compare1 TEXT, compare2 TEXT, "
    "compare3 TEXT, gba TEXT, gross_rent TEXT, price_value INTEGER, sale_day TEXT NOT NULL DEFAULT '', "
    "units_total INTEGER, gba_value INTEGER)",
    "CREATE TABLE indexed_reports (report TEXT PRIMARY KEY, modified INTEGER NOT NULL)",
    "CREATE INDEX sales_report ON sales (report, col)",
};
// Version 2: city, state and zip, and the full-text index over address,
// city and the compare lines.
constexpr std::string_view kSqliteV2[] = {
    "ALTER TABLE sales ADD COLUMN city TEXT",
    "ALTER TABLE sales ADD COLUMN state TEXT",
    "ALTER TABLE sales ADD COLUMN zip TEXT",
    "CREATE INDEX sales_day ON sales (sale_day DESC, id DESC)",
    "CREATE VIRTUAL TABLE sales_fts USING fts5(address, city, compare1, compare2, compare3, content='sales', "
    "content_rowid='id', tokenize='unicode61 remove_diacritics 2')",
    "CREATE TRIGGER sales_fts_insert AFTER INSERT ON sales BEGIN INSERT INTO sales_fts(rowid, address, city, "
    "compare1, compare2, compare3) VALUES (new.id, new.address, new.city, new.compare1, new.compare2, "
    "new.compare3); END",
    "CREATE TRIGGER sales_fts_delete AFTER DELETE ON sales BEGIN INSERT INTO sales_fts(sales_fts, rowid, "
    "address, city, compare1, compare2, compare3) VALUES ('delete', old.id, old.address, old.city, "
    "old.compare1, old.compare2, old.compare3); END",
    "INSERT INTO sales_fts(sales_fts) VALUES ('rebuild')",
};

// The same columns as in SQLite. BIGSERIAL fills the id, which the insert does not name, and
// BIGINT gives the 64 bits that SQLite's INTEGER has anyway.
constexpr std::string_view kPostgresV1[] = {
    "CREATE TABLE sales (id BIGSERIAL PRIMARY KEY, report TEXT, col INTEGER, source TEXT NOT NULL, "
    "added BIGINT NOT NULL, address TEXT, proximity TEXT, price TEXT, sale_date TEXT, year_built TEXT, "
    "u1_units TEXT, u1_rooms TEXT, u1_bedrooms TEXT, u1_baths TEXT, u2_units TEXT, u2_rooms TEXT, "
    "u2_bedrooms TEXT, u2_baths TEXT, u3_units TEXT, u3_rooms TEXT, u3_bedrooms TEXT, u3_baths TEXT, "
    "u4_units TEXT, u4_rooms TEXT, u4_bedrooms TEXT, u4_baths TEXT, compare1 TEXT, compare2 TEXT, "
    "compare3 TEXT, gba TEXT, gross_rent TEXT, price_value BIGINT, sale_day TEXT NOT NULL DEFAULT '', "
    "units_total BIGINT, gba_value BIGINT)",
    "CREATE TABLE indexed_reports (report TEXT PRIMARY KEY, modified BIGINT NOT NULL)",
    "CREATE INDEX sales_report ON sales (report, col)",
};
// PostgreSQL needs no triggers: the generated column is filled for rows already there and kept up
// by the database. Each coalesce matters, as one NULL would make the whole joined text NULL and
// the sale impossible to find by words. The 'simple' configuration has to match the one in
// words_clause.
constexpr std::string_view kPostgresV2[] = {
    "ALTER TABLE sales ADD COLUMN city TEXT",
    "ALTER TABLE sales ADD COLUMN state TEXT",
    "ALTER TABLE sales ADD COLUMN zip TEXT",
    "CREATE INDEX sales_day ON sales (sale_day DESC, id DESC)",
    "ALTER TABLE sales ADD COLUMN search tsvector GENERATED ALWAYS AS (to_tsvector('simple', "
    "coalesce(address, '') || ' ' || coalesce(city, '') || ' ' || coalesce(compare1, '') || ' ' || "
    "coalesce(compare2, '') || ' ' || coalesce(compare3, ''))) STORED",
    "CREATE INDEX sales_search ON sales USING GIN (search)",
};

// From 0 it lists every column, from 1 it leaves out the id, which the database assigns.
std::string column_list(size_t from) {
  std::string out;
  for (size_t i = from; i < std::size(kColumns); ++i) out += (out.empty() ? "" : ", ") + std::string(kColumns[i]);
  return out;
}

// 3 gives "?, ?, ?" and 0 gives an empty text.
std::string placeholders(size_t n) {
  std::string out;
  for (size_t i = 0; i < n; ++i) out += i ? ", ?" : "?";
  return out;
}

// The ranges of a search: each bound is a parameter given twice, NULL for
// none. A sale without a readable date has sale_day '' and meets no date bound.
constexpr std::string_view kRanges =
    "(CAST(? AS TEXT) IS NULL OR sale_day >= CAST(? AS TEXT)) "
    "AND (CAST(? AS TEXT) IS NULL OR (sale_day <> '' AND sale_day <= CAST(? AS TEXT))) "
    "AND (CAST(? AS BIGINT) IS NULL OR price_value >= CAST(? AS BIGINT)) "
    "AND (CAST(? AS BIGINT) IS NULL OR price_value <= CAST(? AS BIGINT)) "
    "AND (CAST(? AS BIGINT) IS NULL OR units_total >= CAST(? AS BIGINT)) "
    "AND (CAST(? AS BIGINT) IS NULL OR units_total <= CAST(? AS BIGINT)) "
    "AND (CAST(? AS BIGINT) IS NULL OR gba_value >= CAST(? AS BIGINT)) "
    "AND (CAST(? AS BIGINT) IS NULL OR gba_value <= CAST(? AS BIGINT))";

// The SQLite index has the sale's id as its rowid, so the subquery yields ids. Triggers fill it on
// insert and delete but not on update, which fits the statements here: they delete and insert
// sales and do not update them.
std::string words_clause(Dialect d) {
  return d == Dialect::sqlite ? "id IN (SELECT rowid FROM sales_fts WHERE sales_fts MATCH ?)"
                              : "search @@ to_tsquery('simple', ?)";
}

// Bytes from 0x80 up count as part of a word, so that a UTF-8 letter of several bytes is not torn
// apart.
bool word_byte(unsigned char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c >= 0x80;
}

}  // namespace

std::span<const std::string_view> sale_columns() { return kColumns; }

// An unknown version gives an empty list, and upgrade would still write that version's number.
// Raising kSchemaVersion therefore goes together with a new branch here.
std::span<const std::string_view> schema_step(Dialect d, int to) {
  const bool lite = d == Dialect::sqlite;
  if (to == 1)
    return lite ? std::span<const std::string_view>(kSqliteV1) : std::span<const std::string_view>(kPostgresV1);
  if (to == 2)
    return lite ? std::span<const std::string_view>(kSqliteV2) : std::span<const std::string_view>(kPostgresV2);
  return {};
}

// Can be run on each upgrade, as an existing table is left alone. It makes no row; upgrade adds
// that.
std::string_view schema_version_table(Dialect) {
  return "CREATE TABLE IF NOT EXISTS schema_version (version INTEGER NOT NULL)";
}

// The lock lasts until the transaction ends, so commit or rollback frees it. Programs exclude each
// other only while they use the same number.
std::string_view schema_lock(Dialect d) {
  return d == Dialect::postgresql ? "SELECT pg_advisory_xact_lock(1025022)" : "";
}

std::string_view statement_name(Statement s) {
  // In the order of the enum, which indexes it. A forgotten name would still compile and leave an
  // empty one at the end.
  static constexpr std::array<std::string_view, kStatementCount> kNames = {
      "read_version", "write_version", "indexed_time", "mark_indexed", "delete_report",
      "insert_sale",  "find_sale",     "search_words", "search_all",   "count_words",
      "count_all",    "count_sales",   "begin_work",   "commit_work",  "rollback_work"};
  return kNames[static_cast<size_t>(s)];
}

std::string statement_text(Dialect d, Statement s) {
  const std::string all = column_list(0);
  // The id settles the order among sales of one day, so that pages cut by OFFSET neither repeat
  // nor miss a row. Undated sales, with sale_day '', come last.
  const std::string order = " ORDER BY sale_day DESC, id DESC LIMIT ? OFFSET ?";
  switch (s) {
    case Statement::read_version: return "SELECT version FROM schema_version";
    // Needs no WHERE because the table holds a single row.
    case Statement::write_version: return "UPDATE schema_version SET version = CAST(? AS INTEGER)";
    case Statement::indexed_time: return "SELECT modified FROM indexed_reports WHERE report = ?";
    // The first indexing inserts the row and later ones overwrite its time; the conflict is found
    // through the primary key.
    case Statement::mark_indexed:
      return "INSERT INTO indexed_reports (report, modified) VALUES (?, CAST(? AS BIGINT)) "
             "ON CONFLICT (report) DO UPDATE SET modified = excluded.modified";
    // The column is given twice; NULL deletes the report's sales in all columns, 2 those of column
    // 2. Sales stored with a NULL report are not touched, since NULL equals nothing.
    case Statement::delete_report:
      return "DELETE FROM sales WHERE report = ? AND (CAST(? AS INTEGER) IS NULL OR col = CAST(? AS INTEGER))";
    // RETURNING makes the insert yield a row, from which add_sale reads the new id.
    case Statement::insert_sale:
      return "INSERT INTO sales (" + column_list(1) + ") VALUES (" + placeholders(std::size(kColumns) - 1) +
             ") RETURNING id";
    case Statement::find_sale: return "SELECT " + all + " FROM sales WHERE id = CAST(? AS BIGINT)";
    // Takes 19 parameters: the word query, the eight bounds twice each, then limit and offset. A
    // sale whose price, units or GBA is NULL fails any bound set on that value.
    case Statement::search_words:
      return "SELECT " + all + " FROM sales WHERE " + words_clause(d) + " AND " + std::string(kRanges) + order;
    case Statement::search_all: return "SELECT " + all + " FROM sales WHERE " + std::string(kRanges) + order;
    case Statement::count_words:
      return "SELECT COUNT(*) FROM sales WHERE " + words_clause(d) + " AND " + std::string(kRanges);
    case Statement::count_all: return "SELECT COUNT(*) FROM sales WHERE " + std::string(kRanges);
    case Statement::count_sales: return "SELECT COUNT(*) FROM sales";
    // A plain BEGIN in SQLite takes the write lock at the first write, so two programs could both
    // read the old version before either changed it.
    case Statement::begin: return d == Dialect::sqlite ? "BEGIN IMMEDIATE" : "BEGIN";
    case Statement::commit: return "COMMIT";
    case Statement::rollback: return "ROLLBACK";
  }
  return {};
}

// For "oak st." SQLite gets "oak"* AND "st"* with the double quotes kept, and PostgreSQL gets
// 'oak':* & 'st':*. The quotes also keep a typed AND or NOT from being read as an operator.
std::string text_query(Dialect d, std::string_view words) {
  std::string out;
  for (size_t i = 0; i < words.size();) {
    if (!word_byte(static_cast<unsigned char>(words[i]))) {
      ++i;
      continue;
    }
    // The byte at i belongs to a word, so end passes i and the outer loop moves on.
    size_t end = i;
    while (end < words.size() && word_byte(static_cast<unsigned char>(words[end]))) ++end;
    const std::string word(words.substr(i, end - i));
    // The word holds letters and digits only, so the quotes cannot be closed early.
    if (d == Dialect::sqlite)
      out += (out.empty() ? "" : " AND ") + ("\"" + word + "\"*");
    else
      out += (out.empty() ? "" : " & ") + ("'" + word + "':*");
    i = end;
  }
  return out;
}

}  // namespace comps
