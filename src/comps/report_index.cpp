/*
 * Turns the market grids of stored reports into sale records and puts them in the store, either
 * for the reports whose file time changed or for one report asked for by name. Both ways build the
 * report's path, read its grid through read_sales and pass the records to replace_report inside a
 * transaction. A report that cannot be read becomes a reason text for the caller, while a database
 * exception passes straight through.
 */
#include "comps/report_index.h"

#include "comps/grid_column.h"
#include "comps/sales_import.h"
#include "form/form.h"
#include "report/report_reader.h"
#include "runtime/paths.h"
#include "runtime/report_files.h"

namespace comps {

namespace {

// An unknown id gives -1, which the lookup in read_sales turns into an empty text.
int sequence_of_id(std::string_view id) {
  auto ref = form::find_field(id);
  return ref ? form::sequence_of(*ref) : -1;
}

// The sales of a report's market grid: the subject (column 1, with the city,
// state and zip of A-1) and the comparables, empty columns left out.
std::optional<std::vector<SaleRecord>> read_sales(const form::Form& form, const platform::DosFs& fs,
                                                  const std::string& path, const std::string& name,
                                                  std::optional<int> only, int64_t now, std::string& why) {
  const int grid_start = form::table_start(form::kGridTable);
  // The peek is asked for values only up to the end of the grid table, so a field with a higher
  // sequence number would come back empty from the lookup below.
  const report::ReportPeek peek = report::peek_report(form, fs, path, grid_start + form::table_size(form::kGridTable));
  if (peek.result != report::LoadResult::loaded) {
    why = report::load_failure_text(peek.result);
    return std::nullopt;
  }
  // A sequence that is negative or past the values read gives an empty text, so a short report
  // yields blank fields and no access out of range.
  auto at = [&](int seq) {
    return seq >= 0 && static_cast<size_t>(seq) < peek.values.size() ? peek.values[static_cast<size_t>(seq)]
                                                                     : std::string();
  };
  std::vector<SaleRecord> sales;
  for (int column = 1; column <= 4; ++column) {
    if (only && *only != column) continue;
    const auto c = market_column(column);
    SaleRecord s = sale_from_market_column([&](int r) { return at(grid_start + c->first + r); });
    // A skipped column does not renumber the others: with comparable #1 blank, comparable #2 is
    // still stored as column 3.
    if (is_empty_sale(s)) continue;
    if (column == 1) {
      s.city = at(sequence_of_id("A-1-6"));
      s.state = at(sequence_of_id("A-1-8"));
      s.zip = at(sequence_of_id("A-1-9"));
    }
    s.report = name;
    s.column = column;
    // Comparable numbers run one behind the columns: column 3 of report R1 becomes "R1 comp 2".
    s.source = name + (column == 1 ? " subject" : " comp " + std::to_string(column - 1));
    s.added = now;
    // Has to follow the copying of the grid texts, since the price, day, units and area values are
    // derived from them.
    fill_search_values(s);
    sales.push_back(std::move(s));
  }
  return sales;
}

std::optional<std::string> report_path(const platform::Settings& settings, const platform::DosFs& fs,
                                       const std::string& name) {
  return frame::make_path(settings, fs, platform::PathSlot::dat, frame::report_file_name(name, settings.report_ext()));
}

}  // namespace

std::string indexing_text(int done, int total) {
  return "Indexing " + grouped(done) + " of " + grouped(total) + " reports";
}

RefreshResult refresh_reports(ComparablesStore& store, const platform::Settings& settings, const platform::DosFs& fs,
                              int64_t now, const RefreshProgress& progress) {
  RefreshResult result;
  const std::vector<frame::ReportFile> files = frame::find_report_files(settings, fs);
  result.reports = static_cast<int>(files.size());
  const form::Form form;
  int done = 0;
  for (const frame::ReportFile& f : files) {
    // Runs before the count goes up, so three reports give 0, 1 and 2 here and the call after the
    // loop gives 3.
    if (progress) progress(done, result.reports);
    ++done;
    // A file put back from a copy may be older than its last indexing: any
    // change of its time counts.
    const auto last = store.indexed_time(f.name);
    if (last && *last == f.modified) continue;
    auto path = report_path(settings, fs, f.name);
    // This reason stands when no path could be made; read_sales replaces it when the load fails.
    std::string why = "no path";
    auto sales = path ? read_sales(form, fs, *path, f.name, std::nullopt, now, why) : std::nullopt;
    if (!sales) {
      // Nothing is written for a skipped report, so its file time is not recorded and the next
      // refresh tries it again.
      result.skipped.push_back(f.name + ": " + why);
      continue;
    }
    // Each report has its own transaction, so a failure further on keeps the reports already
    // stored. An empty grid is passed on too, with its file time.
    in_transaction(store, [&] { store.replace_report(f.name, std::nullopt, f.modified, *sales); });
    ++result.indexed;
    result.sales += static_cast<int>(sales->size());
  }
  if (progress) progress(done, result.reports);
  return result;
}

bool add_report(ComparablesStore& store, const platform::Settings& settings, const platform::DosFs& fs,
                const std::string& name, std::optional<int> column, int64_t now, std::string& message) {
  if (!frame::valid_report_name(name)) {
    message = name + ": " + frame::kBadReportName;
    return false;
  }
  if (column && (*column < 1 || *column > 4)) {
    message = "the column is 1 (subject) to 4 (comparable #3)";
    return false;
  }
  auto path = report_path(settings, fs, name);
  const auto modified = path ? fs.modified(*path) : std::nullopt;
  // Covers both a missing path and a file without a modification time, the two cases in which
  // read_sales is not called.
  std::string why = "no such report";
  const form::Form form;
  auto sales = path && modified ? read_sales(form, fs, *path, name, column, now, why) : std::nullopt;
  if (!sales) {
    message = name + ": " + why;
    return false;
  }
  // Unlike a refresh, a request by hand refuses an empty result, and the store is left untouched.
  if (sales->empty()) {
    message = name + ": " + (column ? "column " + std::to_string(*column) + " is empty" : "its grid is empty");
    return false;
  }
  // The column goes along so that a request for one column replaces that column alone; `modified`
  // is set here because `sales` would be empty without it.
  in_transaction(store, [&] { store.replace_report(name, column, *modified, *sales); });
  message =
      name + ": " + grouped(static_cast<int64_t>(sales->size())) + " sale" + (sales->size() > 1 ? "s" : "") + " stored";
  return true;
}

}  // namespace comps
