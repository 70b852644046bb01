// The comparables database: a sales export of 100,000 sales imported, a
// search that matches 1 % drawn as its first page, and a refresh of 1,000
// unchanged reports. Each is also timed as the sqlite3 program running the
// same statements on the same schema, and the ratio reported.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "comps/comps_sql.h"
#include "comps/data_service.h"
#include "comps/report_index.h"
#include "comps/sales_import.h"
#include "comps/sqlite_database.h"
#include "form/field_values.h"
#include "form/form.h"
#include "headless_installation.h"
#include "platform/process.h"
#include "report/report_file.h"

namespace {

namespace fs = std::filesystem;

// Times the comparables store on generated data and sets it against the sqlite3 program. A Folder
// gives each benchmark its own installation, and both sides work on database files in its DATA
// folder. The import, search and refresh benchmarks build an SQL script, time it as a child
// process and pass both times to report_ratio; the list benchmark is timed alone.
constexpr int kSales = 100000;
constexpr int kReports = 1000;

// 1 % of the streets are Zephyr Lane; the rest spread over 99 other names.
std::string sales_export() {
  static const char* const kCities[] = {"Springfield", "Shelbyville", "Ogdenville", "North Haverbrook"};
  std::ostringstream out;
  out << "Address,City,State,Zip,Sale Price,Sale Date,Year Built,Units,GBA,Rooms,Bedrooms,Baths,Gross Rent\n";
  for (int i = 0; i < kSales; ++i) {
    const int street = i % 100;
    // Row 0 reads: 1 Zephyr
    // Lane,Springfield,IL,62700,"$150,000",1/1/2015,1950,2,"2,400",4,2,1,1800. Prices and areas
    // contain commas and so need their quotes, and days stop at 28 to be valid in each month.
    out << (i % 997 + 1) << ' ' << (street == 0 ? std::string("Zephyr") : "Street" + std::to_string(street)) << " Lane,"
        << kCities[i % 4] << ",IL,6270" << i % 10 << ",\"$" << 150 + i % 400 << ",000\"," << 1 + i % 12 << '/'
        << 1 + i % 28 << '/' << 2015 + i % 10 << ',' << 1950 + i % 70 << ',' << 2 + i % 4 << ",\"" << 2 + i % 5
        << ",400\"," << 4 + i % 3 << ',' << 2 << ',' << 1 << ',' << 1800 + i % 900 << '\n';
  }
  return out.str();
}

struct Folder : HeadlessInstallation {
  Folder() : HeadlessInstallation("bench_comps_") {
    block->settings().set_path(platform::PathSlot::dat, "C:", "\\DATA\\");
    // fs:: means the filesystem namespace, although fs is also the inherited drive object used in
    // the next line: lookup before :: ignores objects.
    fs::create_directories(dir / "DATA");
    fs.set_current_drive('C');
  }
  std::string db(const std::string& name) const { return (dir / "DATA" / name).string(); }
  std::unique_ptr<comps::ComparablesStore> open(const std::string& name) const {
    return std::make_unique<comps::ComparablesStore>(std::make_unique<comps::SqliteDatabase>(db(name), name));
  }
};

// The statement with its "?" given as SQL literals, for the sqlite3 program.
std::string with_literals(const std::string& sql, const std::vector<std::string>& literals) {
  std::string out;
  size_t k = 0;
  // Fills the marks from left to right: "a = ? AND b = ?" with 1 and NULL gives "a = 1 AND b =
  // NULL;". Text literals must bring their own quotes, and marks beyond the list stay as they are.
  for (char c : sql) out += c == '?' && k < literals.size() ? literals[k++] : std::string(1, c);
  return out + ";\n";
}

// Seconds the sqlite3 program takes for the script on the database.
double sqlite3_seconds(const std::string& db, const std::string& script, const fs::path& scratch) {
  const fs::path file = scratch / "script.sql";
  // The script is written and closed before the clock starts. The time does include starting the
  // shell and sqlite3.
  std::ofstream(file) << script;
  const auto start = std::chrono::steady_clock::now();
  auto r = platform::run_shell("sqlite3 '" + db + "' < '" + file.string() + "' > /dev/null");
  const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return r.started && r.exit_code == 0 ? s : -1;
}

// Values for the sixteen parameters between the match word and the page size.
std::vector<std::string> null_ranges() { return std::vector<std::string>(16, "NULL"); }

void report_ratio(benchmark::State& state, double ours, double theirs) {
  state.counters["sqlite3_ms"] = theirs * 1000;
  // A ratio above 1 means the store is slower than sqlite3; 0 means the sqlite3 run failed.
  state.counters["ratio"] = theirs > 0 ? ours / theirs : 0;
}

void BM_Import100k(benchmark::State& state) {
  Folder f;
  const std::string csv = sales_export();
  double ours = 0;
  int round = 0;
  for (auto _ : state) {
    // A new file for each round, so an import never meets the sales of an earlier one. The dump
    // below relies on round 0 being COMPS0.DB.
    const std::string name = "COMPS" + std::to_string(round++) + ".DB";
    auto store = f.open(name);
    // The inner clock starts after the store is open, which leaves creating the database out of
    // the ratio.
    const auto start = std::chrono::steady_clock::now();
    auto s = comps::import_sales(*store, csv, "SALES.CSV", comps::SalesMapping::defaults(), 1);
    ours = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (s.imported != kSales) state.SkipWithError("not every sale was imported");
  }
  // The same rows as INSERT statements, in one transaction, into a new database of the same schema.
  const std::string dump = (f.dir / "rows.sql").string();
  platform::run_shell("sqlite3 '" + f.db("COMPS0.DB") + "' '.mode insert sales' 'SELECT * FROM sales' > '" + dump +
                      "'");
  std::ifstream in(dump);
  std::stringstream rows;
  rows << in.rdbuf();
  // The returned store is dropped at once; the call is made only to create the empty database with
  // its tables.
  f.open("PLAIN.DB");
  // One transaction around the rows spares sqlite3 a commit for each INSERT.
  report_ratio(state, ours, sqlite3_seconds(f.db("PLAIN.DB"), "BEGIN;\n" + rows.str() + "COMMIT;\n", f.dir));
}
BENCHMARK(BM_Import100k)->Unit(benchmark::kMillisecond)->Iterations(1);

// Typing a street that 1 % of the sales have: the count, the first page and its lines.
void BM_SearchFirstPage(benchmark::State& state) {
  Folder f;
  auto store = f.open("COMPS.DB");
  comps::import_sales(*store, sales_export(), "SALES.CSV", comps::SalesMapping::defaults(), 1);
  comps::SearchQuery q;
  q.words = "zephyr";
  double ours = 0;
  int64_t runs = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const int64_t matching = store->count(q);
    std::string page;
    for (const comps::SaleRecord& s : store->search(q, 16)) page += comps::sale_line(s);
    benchmark::DoNotOptimize(page);
    ours += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ++runs;
    // Streets repeat every 100 rows, so 100000 sales hold exactly 1000 on Zephyr Lane.
    if (matching != kSales / 100) state.SkipWithError("the search matched another share");
  }
  constexpr int kRepeats = 100;
  // The single quotes make an SQL string; inside it, the double quotes and the star form a
  // full-text prefix query.
  const std::string match = "'\"zephyr\"*'";
  std::vector<std::string> count_args = {match};
  for (auto& n : null_ranges()) count_args.push_back(n);
  std::vector<std::string> page_args = count_args;
  // The order follows the statement's marks: match word, sixteen NULLs, then 16 rows from offset
  // 0.
  page_args.insert(page_args.end(), {"16", "0"});
  std::string script;
  for (int i = 0; i < kRepeats; ++i)
    script += with_literals(comps::statement_text(comps::Dialect::sqlite, comps::Statement::count_words), count_args) +
              with_literals(comps::statement_text(comps::Dialect::sqlite, comps::Statement::search_words), page_args);
  // The script repeats both statements 100 times, so dividing by that leaves only a hundredth of
  // the process start in each search.
  report_ratio(state, ours / static_cast<double>(runs), sqlite3_seconds(f.db("COMPS.DB"), script, f.dir) / kRepeats);
}
BENCHMARK(BM_SearchFirstPage)->Unit(benchmark::kMillisecond);

// The list as the screen opens: every sale counted, the newest page drawn.
void BM_OpenListFirstPage(benchmark::State& state) {
  Folder f;
  auto store = f.open("COMPS.DB");
  comps::import_sales(*store, sales_export(), "SALES.CSV", comps::SalesMapping::defaults(), 1);
  for (auto _ : state) {
    benchmark::DoNotOptimize(store->count_all() + store->count({}));
    std::string page;
    for (const comps::SaleRecord& s : store->search({}, 16)) page += comps::sale_line(s);
    benchmark::DoNotOptimize(page);
  }
}
BENCHMARK(BM_OpenListFirstPage)->Unit(benchmark::kMillisecond);

// The start of the data service when no report changed.
void BM_Refresh1000Unchanged(benchmark::State& state) {
  Folder f;
  {
    form::Form form;
    form::FieldValues values(form);
    values.allocate_values();
    form::EditorPosition position;
    report::Report r(values, position);
    report::SaveOptions quick;
    // Syncing a thousand files would only slow the untimed setup.
    quick.sync = false;
    for (int i = 0; i < kReports; ++i) {
      values.set_by_id("I-1-34", std::to_string(i) + " Oak Lane");
      values.set_by_id("I-1-36", "240000");
      report::write_report(r, f.fs, "C:\\DATA\\R" + std::to_string(i) + ".RPT", "RPT", quick);
    }
  }
  auto store = f.open("COMPS.DB");
  // Indexes all reports before the clock runs; otherwise the first timed refresh would read them
  // and trip the check below.
  comps::refresh_reports(*store, f.block->settings(), f.fs, 1);
  double ours = 0;
  int64_t runs = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    auto r = comps::refresh_reports(*store, f.block->settings(), f.fs, 2);
    ours += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ++runs;
    if (r.indexed != 0) state.SkipWithError("an unchanged report was read again");
  }
  std::string script;
  // One lookup per report, 'R0' to 'R999', makes up one refresh, so the time is not divided. The
  // script asks only the database and opens no report file.
  for (int i = 0; i < kReports; ++i)
    script += with_literals(comps::statement_text(comps::Dialect::sqlite, comps::Statement::indexed_time),
                            {"'R" + std::to_string(i) + "'"});
  report_ratio(state, ours / static_cast<double>(runs), sqlite3_seconds(f.db("COMPS.DB"), script, f.dir));
}
BENCHMARK(BM_Refresh1000Unchanged)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
