#include "kedge/report_list.h"

#include <algorithm>
#include <cstdio>

#include "console/text_utils.h"
#include "form/form.h"
#include "runtime/paths.h"
#include "runtime/report_files.h"
#include "platform/clock.h"
#include "report/report_claim.h"
#include "report/report_reader.h"

namespace launcher {

namespace {

// Column widths of a line: name, borrower, address, city, saved, mark; one
// blank between each.
constexpr size_t kName = 8, kBorrower = 15, kAddress = 18, kCity = 10, kSaved = 14;

int sequence_of_id(std::string_view id) {
  auto ref = form::find_field(id);
  return ref ? form::sequence_of(*ref) : -1;
}

struct ShownFields {
  int borrower = sequence_of_id("A-1-2");
  int address = sequence_of_id("A-1-5");
  int city = sequence_of_id("A-1-6");
  int needed() const { return std::max({borrower, address, city}) + 1; }
};

// A stored text as a cell of the list: control bytes would move the cursor
// or go to the terminal, so they show as blanks.
std::string cell(std::string_view text, size_t width) {
  std::string out(text.substr(0, width));
  for (auto& c : out)
    if (static_cast<unsigned char>(c) < 32) c = ' ';
  out.resize(width, ' ');
  return out;
}

std::string saved_text(const std::optional<int64_t>& saved) {
  if (!saved) return {};
  platform::DateTime t = platform::local_time_of(*saved);
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02d/%02d/%02d %02d:%02d", t.date.month, t.date.day, t.date.year % 100,
                t.time.hour, t.time.minute);
  return buf;
}

std::string value_at(const std::vector<std::string>& values, int seq) {
  return seq >= 0 && static_cast<size_t>(seq) < values.size() ? values[static_cast<size_t>(seq)] : std::string();
}

ReportState state_of(report::LoadResult r) {
  switch (r) {
    case report::LoadResult::loaded:
      return ReportState::readable;
    case report::LoadResult::missing:
      return ReportState::none;
    case report::LoadResult::unreadable:
      return ReportState::unreadable;
    default:
      return ReportState::damaged;
  }
}

}  // namespace

namespace {

// The reports of dat_path by name, with the time the listing gives.
struct Found {
  std::string name;
  std::optional<int64_t> saved;
};

std::vector<Found> find_reports(const platform::Settings& settings, const platform::DosFs& fs) {
  std::vector<Found> found{Found{"DEFAULTS", std::nullopt}};
  for (frame::ReportFile& f : frame::find_report_files(settings, fs)) found.push_back({std::move(f.name), f.modified});
  return found;
}

}  // namespace

std::vector<std::string> list_reports(platform::Settings settings, const platform::DosFs& fs) {
  std::vector<std::string> names;
  for (Found& f : find_reports(settings, fs)) names.push_back(std::move(f.name));
  return names;
}

std::optional<std::string> report_path_of(platform::Settings settings, const platform::DosFs& fs,
                                          const std::string& name) {
  return frame::make_path(settings, fs, frame::report_dir_slot(name), frame::report_file_name(name, settings.report_ext()));
}

bool report_now_in_use(platform::Settings settings, const platform::DosFs& fs, const std::string& name) {
  auto path = report_path_of(settings, fs, name);
  return path && report::report_in_use(fs, *path);
}

std::vector<ReportEntry> read_report_entries(platform::Settings settings, const platform::DosFs& fs) {
  const form::Form form;
  const ShownFields shown;
  std::vector<ReportEntry> out;
  for (Found& found : find_reports(settings, fs)) {
    ReportEntry e;
    e.name = std::move(found.name);
    auto path = report_path_of(settings, fs, e.name);
    if (!path) {
      e.state = ReportState::unreadable;
      out.push_back(std::move(e));
      continue;
    }
    report::ReportPeek peek = report::peek_report(form, fs, *path, shown.needed());
    e.state = state_of(peek.result);
    e.borrower = value_at(peek.values, shown.borrower);
    e.address = value_at(peek.values, shown.address);
    e.city = value_at(peek.values, shown.city);
    if (e.state != ReportState::none) e.saved = found.saved ? found.saved : fs.modified(*path);
    e.in_use = report::report_in_use(fs, *path);
    out.push_back(std::move(e));
  }
  return out;
}

void sort_reports(std::vector<ReportEntry>& entries, ReportOrder order) {
  auto rank = [](const ReportEntry& e) { return frame::is_defaults_report(e.name) ? 0 : 1; };
  std::stable_sort(entries.begin(), entries.end(), [&](const ReportEntry& a, const ReportEntry& b) {
    if (rank(a) != rank(b)) return rank(a) < rank(b);
    if (order == ReportOrder::newest_first && a.saved != b.saved) return a.saved > b.saved;
    return a.name < b.name;
  });
}

bool report_matches(const ReportEntry& entry, std::string_view needle) {
  if (needle.empty()) return true;
  const std::string n = console::upper_text(needle);
  for (const std::string* text : {&entry.name, &entry.borrower, &entry.address})
    if (console::upper_text(*text).find(n) != std::string::npos) return true;
  return false;
}

std::string report_line(const ReportEntry& e) {
  std::string line = cell(e.name, kName) + ' ';
  switch (e.state) {
    case ReportState::unreadable:
      line += cell("(unreadable)", kBorrower + kAddress + kCity + 2);
      break;
    case ReportState::damaged:
      line += cell("(damaged)", kBorrower + kAddress + kCity + 2);
      break;
    default:
      line += cell(e.borrower, kBorrower) + ' ' + cell(e.address, kAddress) + ' ' + cell(e.city, kCity);
  }
  line += ' ' + cell(saved_text(e.saved), kSaved) + ' ' + (e.in_use ? "in use" : "");
  line.resize(kReportLineWidth, ' ');
  return line;
}

std::string report_list_heading() {
  std::string line = cell("Name", kName) + ' ' + cell("Borrower", kBorrower) + ' ' + cell("Address", kAddress) + ' ' +
                     cell("City", kCity) + ' ' + cell("Last saved", kSaved);
  line.resize(kReportLineWidth, ' ');
  return line;
}

}  // namespace launcher
