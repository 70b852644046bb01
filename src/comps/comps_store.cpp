/*
 * Stores sales through an SqlDatabase and reads them back by id, words or ranges. Records hold PC
 * text and the database UTF-8, so sale_values and sale_of convert on the way in and out, both in
 * the order of sale_columns(). The constructor brings the schema up to date before any other call,
 * and run prepares a statement at its first use. Apart from the upgrade, no method opens a
 * transaction: callers wrap replace_report and add_sale in in_transaction when changes must land
 * together.
 */
#include "comps/comps_store.h"

#include "comps/comps_sql.h"
#include "comps/pc_text.h"

namespace comps {

namespace {

// Numbers arrive as text. NULL, an empty text, one that does not start with a number and one too
// large for 64 bits all give nullopt.
std::optional<int64_t> number(const std::optional<std::string>& v) {
  if (!v || v->empty()) return std::nullopt;
  try {
    return std::stoll(*v);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// NULL and an empty text both read back as an empty string.
std::string pc(const std::optional<std::string>& v) { return v ? pc_from_utf8(*v) : std::string(); }

// The row of a sale in the order of sale_columns(), without the id.
std::vector<SqlValue> sale_values(const SaleRecord& r) {
  // Makes 37 values, one for each placeholder of the insert. A line moved here without the same
  // move in kColumns would put texts into the wrong columns.
  std::vector<SqlValue> v;
  auto text = [&](const std::string& t) { v.push_back(SqlValue::of(utf8_from_pc(t))); };
  // An empty report is stored as NULL, so that delete_report cannot match the sale.
  v.push_back(r.report.empty() ? SqlValue::null() : SqlValue::of(utf8_from_pc(r.report)));
  v.push_back(r.column > 0 ? SqlValue::of(std::optional<int64_t>(r.column)) : SqlValue::null());
  text(r.source);
  v.push_back(SqlValue::of(std::optional<int64_t>(r.added)));
  text(r.address);
  text(r.proximity);
  text(r.price);
  text(r.sale_date);
  text(r.year_built);
  for (const UnitLine& u : r.unit_lines) {
    text(u.units);
    text(u.rooms);
    text(u.bedrooms);
    text(u.baths);
  }
  for (const std::string& c : r.compare) text(c);
  text(r.gba);
  text(r.gross_rent);
  text(r.city);
  text(r.state);
  text(r.zip);
  v.push_back(SqlValue::of(r.price_value));
  // Goes in unconverted, as YYYY-MM-DD, whose order as text is the order of the days; the range
  // clauses compare it so.
  v.push_back(SqlValue::of(r.sale_day));
  v.push_back(SqlValue::of(r.units_total));
  v.push_back(SqlValue::of(r.gba_value));
  return v;
}

SaleRecord sale_of(const SqlRow& row) {
  SaleRecord r;
  size_t i = 0;
  // Each call moves one column on, so the reads below have to stay in the order of kColumns, with
  // one call for each column.
  auto next = [&]() -> const std::optional<std::string>& { return row.at(i++); };
  r.id = number(next()).value_or(0);
  r.report = pc(next());
  r.column = static_cast<int>(number(next()).value_or(0));
  r.source = pc(next());
  r.added = number(next()).value_or(0);
  r.address = pc(next());
  r.proximity = pc(next());
  r.price = pc(next());
  r.sale_date = pc(next());
  r.year_built = pc(next());
  for (UnitLine& u : r.unit_lines) {
    u.units = pc(next());
    u.rooms = pc(next());
    u.bedrooms = pc(next());
    u.baths = pc(next());
  }
  for (std::string& c : r.compare) c = pc(next());
  r.gba = pc(next());
  r.gross_rent = pc(next());
  r.city = pc(next());
  r.state = pc(next());
  r.zip = pc(next());
  r.price_value = number(next());
  r.sale_day = next().value_or("");
  r.units_total = number(next());
  r.gba_value = number(next());
  return r;
}

// The bound fills both "?" of its clause: the test for NULL and the comparison.
void add_range(std::vector<SqlValue>& p, const SqlValue& v) {
  p.push_back(v);
  p.push_back(v);
}

// No day must become NULL: an empty text as the upper bound would shut out every sale.
SqlValue day_bound(const std::string& day) { return day.empty() ? SqlValue::null() : SqlValue::of(day); }

}  // namespace

// A store whose upgrade throws is not constructed, so no caller gets one with an old schema.
ComparablesStore::ComparablesStore(std::unique_ptr<SqlDatabase> db) : db_(std::move(db)) { upgrade(); }

void ComparablesStore::run(Statement s, const std::vector<SqlValue>& params,
                           const std::function<bool(const SqlRow&)>& on_row) {
  const std::string name(statement_name(s));
  // The text is made once: an import runs the insert for every line.
  bool& prepared = prepared_[static_cast<size_t>(s)];
  // The flag is set after prepare has succeeded, so a statement that failed is prepared again at
  // its next use. The upgrade needs this when the version table does not exist yet.
  if (!prepared) {
    db_->prepare(name, statement_text(db_->dialect(), s));
    prepared = true;
  }
  db_->run(name, params, on_row);
}

void ComparablesStore::begin() { db_->execute(statement_text(db_->dialect(), Statement::begin)); }
void ComparablesStore::commit() { db_->execute(statement_text(db_->dialect(), Statement::commit)); }
void ComparablesStore::rollback() { db_->execute(statement_text(db_->dialect(), Statement::rollback)); }

// Stays nullopt when there is no row or when the value is not a number.
std::optional<int64_t> ComparablesStore::first_number(Statement s, const std::vector<SqlValue>& params) {
  std::optional<int64_t> n;
  run(s, params, [&](const SqlRow& row) {
    n = number(row[0]);
    return false;
  });
  return n;
}

int ComparablesStore::schema_version() {
  return static_cast<int>(first_number(Statement::read_version, {}).value_or(0));
}

void ComparablesStore::upgrade() {
  const Dialect d = db_->dialect();
  // A current database is only read: opening it waits for no writer.
  try {
    if (schema_version() == kSchemaVersion) return;
  } catch (const StoreError& e) {
    // Other errors, such as a missing version table in a new database, lead on to the upgrade.
    // Damage and a lock go to the caller, which has its own answer to damage.
    if (e.kind() == StoreError::Kind::damaged || e.kind() == StoreError::Kind::locked) throw;
  }
  // The version is read again inside the transaction, because another program may have upgraded
  // the database while this one waited.
  in_transaction(*this, [&] {
    if (!schema_lock(d).empty()) db_->execute(std::string(schema_lock(d)));
    db_->execute(std::string(schema_version_table(d)));
    bool have_row = false;
    int version = 0;
    run(Statement::read_version, {}, [&](const SqlRow& row) {
      have_row = true;
      version = static_cast<int>(number(row[0]).value_or(0));
      return false;
    });
    // The version is written with UPDATE, which needs a row to change.
    if (!have_row) db_->execute("INSERT INTO schema_version (version) VALUES (0)");
    if (version > kSchemaVersion)
      throw StoreError(StoreError::Kind::failed, db_->where() + " is of a newer version (" + std::to_string(version) +
                                                     ") than this program knows");
    // A new database runs steps 1 and 2, one of version 1 runs step 2, and one that another
    // program has just finished runs none.
    for (int to = version + 1; to <= kSchemaVersion; ++to) {
      for (std::string_view sql : schema_step(d, to)) db_->execute(std::string(sql));
      run(Statement::write_version, {SqlValue::of(std::optional<int64_t>(to))});
    }
  });
}

std::optional<int64_t> ComparablesStore::indexed_time(const std::string& report) {
  return first_number(Statement::indexed_time, {SqlValue::of(utf8_from_pc(report))});
}

void ComparablesStore::replace_report(const std::string& report, std::optional<int> column, int64_t modified,
                                      const std::vector<SaleRecord>& sales) {
  // NULL stands for the whole report, and the statement takes the value twice.
  const SqlValue col = column ? SqlValue::of(std::optional<int64_t>(*column)) : SqlValue::null();
  run(Statement::delete_report, {SqlValue::of(utf8_from_pc(report)), col, col});
  for (const SaleRecord& s : sales) add_sale(s);
  // With one column given, the others have not been read again, so the indexing time stays as it
  // was and `modified` is not used.
  if (!column)
    run(Statement::mark_indexed, {SqlValue::of(utf8_from_pc(report)), SqlValue::of(std::optional<int64_t>(modified))});
}

int64_t ComparablesStore::add_sale(const SaleRecord& sale) {
  return first_number(Statement::insert_sale, sale_values(sale)).value_or(0);
}

// The order follows the statement text: the word query first if there is one, then the bounds as
// kRanges lists them. Words such as "--" give an empty query; with_words is then false and the
// caller must take the statement without the word clause, or the parameters would not fit.
std::vector<SqlValue> ComparablesStore::search_params(const SearchQuery& q, bool& with_words) {
  std::vector<SqlValue> p;
  const std::string match = text_query(db_->dialect(), utf8_from_pc(q.words));
  with_words = !match.empty();
  if (with_words) p.push_back(SqlValue::of(match));
  add_range(p, day_bound(q.date_from));
  add_range(p, day_bound(q.date_to));
  add_range(p, SqlValue::of(q.price_min));
  add_range(p, SqlValue::of(q.price_max));
  add_range(p, SqlValue::of(q.units_min));
  add_range(p, SqlValue::of(q.units_max));
  add_range(p, SqlValue::of(q.gba_min));
  add_range(p, SqlValue::of(q.gba_max));
  return p;
}

std::vector<SaleRecord> ComparablesStore::search(const SearchQuery& q, int limit, int offset) {
  bool words = false;
  std::vector<SqlValue> p = search_params(q, words);
  p.push_back(SqlValue::of(std::optional<int64_t>(limit)));
  p.push_back(SqlValue::of(std::optional<int64_t>(offset)));
  std::vector<SaleRecord> out;
  run(words ? Statement::search_words : Statement::search_all, p, [&](const SqlRow& row) {
    out.push_back(sale_of(row));
    return true;
  });
  return out;
}

// Takes the same conditions as search, without limit and offset, so the count fits the list being
// paged.
int64_t ComparablesStore::count(const SearchQuery& q) {
  bool words = false;
  const std::vector<SqlValue> p = search_params(q, words);
  return first_number(words ? Statement::count_words : Statement::count_all, p).value_or(0);
}

int64_t ComparablesStore::count_all() { return first_number(Statement::count_sales, {}).value_or(0); }

std::optional<SaleRecord> ComparablesStore::find(int64_t id) {
  std::optional<SaleRecord> out;
  run(Statement::find_sale, {SqlValue::of(std::optional<int64_t>(id))}, [&](const SqlRow& row) {
    out = sale_of(row);
    return false;
  });
  return out;
}

}  // namespace comps
