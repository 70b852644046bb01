#include "kedge/report_list.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <unordered_map>
#include <unordered_set>

#include "console/text_utils.h"
#include "form/form.h"
#include "platform/clock.h"
#include "platform/folder_scan.h"
#include "report/report_claim.h"
#include "report/report_reader.h"
#include "runtime/paths.h"
#include "runtime/report_files.h"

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
  std::snprintf(buf, sizeof buf, "%02d/%02d/%02d %02d:%02d", t.date.month, t.date.day, t.date.year % 100, t.time.hour,
                t.time.minute);
  return buf;
}

std::string value_at(const std::vector<std::string>& values, int seq) {
  return seq >= 0 && static_cast<size_t>(seq) < values.size() ? values[static_cast<size_t>(seq)] : std::string();
}

ReportState state_of(report::LoadResult r) {
  switch (r) {
    case report::LoadResult::loaded: return ReportState::readable;
    case report::LoadResult::missing: return ReportState::none;
    case report::LoadResult::unreadable: return ReportState::unreadable;
    default: return ReportState::damaged;
  }
}

}  // namespace

namespace {

// The reports of dat_path by name, with the time the listing gives.
struct Found {
  std::string name;
  std::optional<int64_t> saved;
};

// The reports of dat_path by name. Among files the folder's one pass
// listed, the time comes later from the open file.
std::vector<Found> find_reports(const platform::Settings& settings, const platform::DosFs& fs,
                                const std::vector<std::string>* listed_files) {
  std::vector<Found> found{Found{"DEFAULTS", std::nullopt}};
  if (listed_files) {
    for (frame::ReportFile& f : frame::report_files_among(settings, *listed_files))
      found.push_back({std::move(f.name), {}});
  } else {
    for (frame::ReportFile& f : frame::find_report_files(settings, fs))
      found.push_back({std::move(f.name), f.modified});
  }
  return found;
}

}  // namespace

std::vector<std::string> list_reports(platform::Settings settings, const platform::DosFs& fs) {
  std::vector<std::string> names;
  for (Found& f : find_reports(settings, fs, nullptr)) names.push_back(std::move(f.name));
  return names;
}

std::optional<std::string> report_path_of(platform::Settings settings, const platform::DosFs& fs,
                                          const std::string& name) {
  return frame::make_path(settings, fs, frame::report_dir_slot(name),
                          frame::report_file_name(name, settings.report_ext()));
}

bool report_now_in_use(platform::Settings settings, const platform::DosFs& fs, const std::string& name) {
  auto path = report_path_of(settings, fs, name);
  return path && report::report_in_use(fs, *path);
}

namespace {

// The header and the first six fields as VELDA writes them (at most 51 bytes
// each) with room to spare; a file whose shown fields go further is read the
// long way.
constexpr size_t kHeadBytes = 1024;
constexpr size_t kManyLocks = 4000;

// The data folder read in one pass: the report files by their DOS name, the
// lock files beside them, and which of those are held right now.
class DataFolder {
 public:
  DataFolder(const platform::Settings& settings, const std::string& host_dir)
      : folder_(host_dir), ext_(console::upper_text(settings.report_ext())) {
    if (!folder_.ok()) return;
    for (platform::FolderItem& item : folder_.items()) {
      if (item.name.size() > 5 && item.name.front() == '.' && item.name.ends_with(".lock")) {
        locks_.emplace(item.name, item.inode);
      } else if (!item.directory) {
        files_.emplace(console::upper_text(item.name), item.name);
        file_names_.push_back(std::move(item.name));
      }
    }
    // Each lock file tried costs an open, a lock and a close; the kernel's
    // list costs one long read, cheaper only for a great many.
    if (locks_.size() >= kManyLocks) held_ = platform::whole_file_locked_inodes();
  }
  bool ok() const { return folder_.ok(); }
  const platform::HostFolder& folder() const { return folder_; }
  const std::vector<std::string>& file_names() const { return file_names_; }

  // The one host file of a report, as the path look-up would find it; empty
  // when several names differ only in case (the long way decides those).
  std::string host_name(const std::string& name) const {
    const std::string dos = frame::report_file_name(name, ext_);
    auto [first, last] = files_.equal_range(dos);
    if (first == last || std::next(first) != last) return {};
    return first->second;
  }

  // Whether the claim's lock file is held: tried for real, after the kernel's
  // list (when read) shows its inode (which may repeat on another disk).
  bool in_use(const std::string& host_name) const {
    auto lock = locks_.find("." + console::upper_text(host_name) + ".lock");
    if (lock == locks_.end()) return false;  // never claimed
    if (held_ && held_->count(lock->second) == 0) return false;
    return folder_.lock_busy(lock->first);
  }

 private:
  platform::HostFolder folder_;
  std::string ext_;
  std::vector<std::string> file_names_;                      // every entry that is no folder, as listed
  std::unordered_multimap<std::string, std::string> files_;  // DOS name to host name
  std::unordered_map<std::string, uint64_t> locks_;
  std::optional<std::unordered_set<uint64_t>> held_;
};

ReportEntry entry_the_long_way(const platform::Settings& settings, const platform::DosFs& fs, const form::Form& form,
                               const ShownFields& shown, Found found) {
  ReportEntry e;
  e.name = std::move(found.name);
  auto path = report_path_of(settings, fs, e.name);
  if (!path) {
    e.state = ReportState::unreadable;
    return e;
  }
  report::ReportPeek peek = report::peek_report(form, fs, *path, shown.needed());
  e.state = state_of(peek.result);
  e.borrower = value_at(peek.values, shown.borrower);
  e.address = value_at(peek.values, shown.address);
  e.city = value_at(peek.values, shown.city);
  if (e.state != ReportState::none) e.saved = found.saved ? found.saved : fs.modified(*path);
  e.in_use = report::report_in_use(fs, *path);
  return e;
}

// The same from the one pass; nullopt where only the long way can tell.
std::optional<ReportEntry> entry_from_folder(const DataFolder& data, const form::Form& form, const ShownFields& shown,
                                             const Found& found) {
  const std::string host_name = data.host_name(found.name);
  if (host_name.empty()) return std::nullopt;
  const platform::FileHead head = data.folder().read_head(host_name, kHeadBytes);
  if (head.directory) return std::nullopt;
  ReportEntry e;
  e.name = found.name;
  if (head.error != 0) {
    e.state = ReportState::unreadable;
  } else {
    auto peek = report::peek_report_head(form, head.bytes, head.size, shown.needed());
    if (!peek) return std::nullopt;
    e.state = state_of(peek->result);
    e.borrower = value_at(peek->values, shown.borrower);
    e.address = value_at(peek->values, shown.address);
    e.city = value_at(peek->values, shown.city);
  }
  e.saved = head.modified;
  e.in_use = data.in_use(host_name);
  return e;
}

}  // namespace

std::vector<ReportEntry> read_report_entries(platform::Settings settings, const platform::DosFs& fs) {
  const form::Form form;
  const ShownFields shown;
  std::vector<ReportEntry> out;
  auto folder_path = frame::make_path(settings, fs, platform::PathSlot::dat, "");
  auto host_dir = folder_path ? fs.host_path(*folder_path) : std::nullopt;
  const DataFolder data(settings, host_dir.value_or(""));
  for (Found& found : find_reports(settings, fs, data.ok() ? &data.file_names() : nullptr)) {
    // A path too long for DOS is unreadable the long way.
    if (!frame::is_defaults_report(found.name) && data.ok() && report_path_of(settings, fs, found.name)) {
      if (auto e = entry_from_folder(data, form, shown, found)) {
        out.push_back(std::move(*e));
        continue;
      }
    }
    out.push_back(entry_the_long_way(settings, fs, form, shown, std::move(found)));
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
    case ReportState::unreadable: line += cell("(unreadable)", kBorrower + kAddress + kCity + 2); break;
    case ReportState::damaged: line += cell("(damaged)", kBorrower + kAddress + kCity + 2); break;
    default: line += cell(e.borrower, kBorrower) + ' ' + cell(e.address, kAddress) + ' ' + cell(e.city, kCity);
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
