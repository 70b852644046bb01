/*
 * Carries out the comps subcommand, which refreshes the index of reports, imports a CSV of sales
 * or adds a single report. The arguments are first parsed into a Command, and the installation is
 * opened only when they are well formed. Its settings then lead to the sales store, and the chosen
 * action runs on that store. Results go to stdout, while progress, refusals and errors go to
 * stderr. The exit status is 2 for bad usage, 1 for a failure or a skipped report, and 0
 * otherwise.
 */
#include "comps/comps_command.h"

#include <cstdio>
#include <cstring>
#include <optional>

#include "comps/pc_text.h"
#include "comps/report_index.h"
#include "comps/sales_import.h"
#include "comps/store_location.h"
#include "platform/clock.h"
#include "runtime/ini_text.h"
#include "runtime/installation.h"

namespace launcher {

namespace {

constexpr const char* kUsage =
    "usage: kedge comps refresh [--install DIR]\n"
    "       kedge comps import [--install DIR] FILE.csv [--map MAP.ini]\n"
    "       kedge comps add [--install DIR] REPORT [--column N]\n";

struct Command {
  std::string what;
  std::string dir;
  // Kept apart from dir so that an empty directory given with --install is passed on as it stands
  // and not replaced by the default.
  bool explicit_install = false;
  std::vector<std::string> operands;
  std::string map;
  // Stays empty without --column, and add_report receives it that way.
  std::optional<int> column;
};

// Reads the action from args[1] and leaves args[0] unexamined. An option that lacks its value or
// belongs to another action, such as refresh --column 2, matches no option branch and is refused
// for its leading dash. An empty argument is refused too. When an option is repeated, the last
// value wins.
std::optional<Command> parse(const std::vector<std::string>& args) {
  if (args.size() < 2) return std::nullopt;
  Command c;
  c.what = args[1];
  if (c.what != "refresh" && c.what != "import" && c.what != "add") return std::nullopt;
  for (size_t i = 2; i < args.size(); ++i) {
    const bool more = i + 1 < args.size();
    if (args[i] == "--install" && more) {
      c.dir = args[++i];
      c.explicit_install = true;
    } else if (args[i] == "--map" && more && c.what == "import") {
      c.map = args[++i];
    } else if (args[i] == "--column" && more && c.what == "add") {
      const std::string& n = args[++i];
      // The length test comes first, so n[0] is a real character and "12" is refused; "3" becomes
      // 3.
      if (n.size() != 1 || n[0] < '1' || n[0] > '4') return std::nullopt;
      c.column = n[0] - '0';
    } else if (!args[i].empty() && args[i][0] != '-') {
      c.operands.push_back(args[i]);
    } else {
      return std::nullopt;
    }
  }
  const size_t need = c.what == "refresh" ? 0 : 1;
  if (c.operands.size() != need) return std::nullopt;
  return c;
}

// Returns the failure status, so a caller can report and leave in one statement.
int fail(const std::string& message) {
  std::fprintf(stderr, "kedge: %s\n", message.c_str());
  return 1;
}

// What an import reads at most: a sales export of a million sales is far less.
constexpr size_t kMaxExportBytes = size_t{1} << 30;
constexpr size_t kMaxMapBytes = size_t{1} << 20;

// A mapping file: "[columns]" lines "Header Name = field".
bool read_mapping(const std::string& path, comps::SalesMapping& mapping, std::string& error) {
  int e = 0;
  auto text = platform::read_host_file(path, e, kMaxMapBytes);
  if (!text) {
    error = path + ": " + std::strerror(e);
    return false;
  }
  // The callback fills refused and parse_ini fills why; when both could explain the failing line,
  // the callback's reason is shown.
  std::string why, refused;
  const int line = parse_ini(
      *text,
      [&](const IniEntry& entry) {
        if (entry.section != "columns") {
          refused = "the mapping belongs in a [columns] section";
          return false;
        }
        return mapping.add(entry.name, entry.value, refused);
      },
      why);
  if (line > 0) {
    error = path + " line " + std::to_string(line) + ": " + (refused.empty() ? why : refused);
    return false;
  }
  return true;
}

int run(const Command& c, Installation& inst, platform::Settings settings, comps::ComparablesStore& store) {
  // Read once, so everything a run stores is given the same time.
  const int64_t now = platform::wall_seconds();
  if (c.what == "refresh") {
    auto progress = [](int done, int total) {
      // With 250 reports the line is rewritten at 100, 200 and 250; below 50 nothing is shown.
      if (total >= 50 && (done % 100 == 0 || done == total))
        std::fprintf(stderr, "\r%s", comps::indexing_text(done, total).c_str());
    };
    const comps::RefreshResult r = comps::refresh_reports(store, settings, inst.fs, now, progress);
    // Ends the progress line, which has no newline of its own, before other messages follow.
    if (r.reports >= 50) std::fputc('\n', stderr);
    for (const std::string& s : r.skipped) std::fprintf(stderr, "kedge: %s; skipped\n", s.c_str());
    std::printf("%s reports, %s indexed, %s sales stored\n", comps::grouped(r.reports).c_str(),
                comps::grouped(r.indexed).c_str(), comps::grouped(r.sales).c_str());
    return r.skipped.empty() ? 0 : 1;
  }
  if (c.what == "add") {
    std::string message;
    const bool ok = comps::add_report(store, settings, inst.fs, c.operands[0], c.column, now, message);
    std::fprintf(ok ? stdout : stderr, "%s%s\n", ok ? "" : "kedge: ", message.c_str());
    return ok ? 0 : 1;
  }
  const std::string& file = c.operands[0];
  // A mapping file is applied on top of these defaults.
  comps::SalesMapping mapping = comps::SalesMapping::defaults();
  std::string error;
  if (!c.map.empty() && !read_mapping(c.map, mapping, error)) return fail(error);
  int e = 0;
  auto bytes = platform::read_host_file(file, e, kMaxExportBytes);
  if (!bytes) return fail(file + ": " + std::strerror(e));
  // For "/tmp/a.csv" the slash is at 4 and the name is "a.csv"; a path without a slash is used
  // whole.
  const size_t slash = file.find_last_of('/');
  // The sales keep the file's name in the PC's character set, as every text of a report.
  const std::string name = comps::pc_from_utf8(slash == std::string::npos ? file : file.substr(slash + 1));
  try {
    const comps::ImportSummary s = comps::import_sales(store, *bytes, name, mapping, now);
    for (auto& [line, why] : s.refused)
      std::fprintf(stderr, "kedge: %s line %d: %s\n", comps::utf8_from_pc(name).c_str(), line,
                   comps::utf8_from_pc(why).c_str());
    std::printf("%s\n", comps::import_summary_text(s).c_str());
  } catch (const std::invalid_argument& bad) {
    return fail(comps::utf8_from_pc(bad.what()) + "; nothing was imported");
  }
  // Refused lines are listed above but leave the status at 0, unlike skipped reports in a refresh.
  return 0;
}

}  // namespace

int comps_command_main(const std::vector<std::string>& args) {
  auto c = parse(args);
  if (!c) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  std::string error;
  auto inst = open_installation(c->explicit_install ? c->dir : default_installation_dir(), error);
  if (!inst) return fail(error);
  auto record = platform::Block::in_memory();
  if (!fill_block(inst->settings, record->settings(), error)) return fail(error);
  const platform::Settings settings = record->settings();
  auto where = comps::store_location(settings, inst->fs, inst->settings.comps_database, error);
  if (!where) return fail(error);
  // Covers the run as well as the opening, since run catches only invalid_argument and lets a
  // StoreError through to here.
  try {
    auto store = comps::open_store(*where);
    return run(*c, *inst, settings, *store);
  } catch (const comps::StoreError& e) {
    return fail(std::string(e.what()) + "; nothing was changed");
  }
}

}  // namespace launcher
