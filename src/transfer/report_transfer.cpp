/*
 * Runs the export and import commands from the argument list to an exit code: 2 for wrong usage, 1
 * for a failure, 0 for success. parse sorts the arguments, then place_of turns the report name
 * into DOS paths within an installation for both commands. Export loads the report and its
 * addendum, builds the JSON and writes it to standard output or a file. Import reads and checks
 * the JSON first, then takes the claim, prepares the report save, commits the addendum and commits
 * the report last. That order decides what a failure leaves behind.
 */
#include "transfer/report_transfer.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>

#include "form/editor_position.h"
#include "form/field_values.h"
#include "form/form.h"
#include "platform/block.h"
#include "platform/dosfs.h"
#include "platform/safe_writer.h"
#include "report/report_claim.h"
#include "report/report_reader.h"
#include "report/standalone_report.h"
#include "runtime/installation.h"
#include "runtime/paths.h"
#include "transfer/report_json.h"

namespace launcher {

const char* const kTransferUsage =
    "usage: kedge export [--install DIR] REPORT [OUT]\n"
    "       kedge import [--install DIR] IN REPORT [--force]\n";

namespace {

struct Command {
  bool import = false;
  std::string dir;
  bool explicit_install = false;
  // REPORT and perhaps OUT for an export; IN, then REPORT, for an import.
  std::vector<std::string> operands;
  bool force = false;
};

std::optional<Command> parse(const std::vector<std::string>& args) {
  Command c;
  // args must hold at least the command word; any word but import is run as an export.
  c.import = args[0] == "import";
  for (size_t i = 1; i < args.size(); ++i) {
    // With no directory after it, --install falls through to the last branch and is a usage error.
    if (args[i] == "--install" && i + 1 < args.size()) {
      c.dir = args[++i];
      c.explicit_install = true;
    } else if (c.import && args[i] == "--force") {
      c.force = true;
    } else if (!args[i].empty() && (args[i][0] != '-' || args[i] == "-")) {
      // A lone "-" counts as an operand, which export takes as standard output; an empty argument
      // is refused.
      c.operands.push_back(args[i]);
    } else {
      return std::nullopt;
    }
  }
  // Import needs both operands; export needs one and takes a second.
  const size_t need = c.import ? 2 : 1;
  if (c.operands.size() != need && !(!c.import && c.operands.size() == 2)) return std::nullopt;
  return c;
}

int fail(const std::string& message) {
  std::fprintf(stderr, "kedge: %s\n", message.c_str());
  return 1;
}

// The installation's settings and the DOS path of a report in it.
struct Place {
  Installation inst;
  std::unique_ptr<platform::Block> block;
  std::string path;
  std::string addendum_path;  // the report's own addendum file
};

std::optional<Place> place_of(const Command& c, const std::string& name, std::string& error) {
  if (!frame::valid_report_name(name)) {
    error = name + ": " + frame::kBadReportName;
    return std::nullopt;
  }
  auto inst = open_installation(c.explicit_install ? c.dir : default_installation_dir(), error);
  if (!inst) return std::nullopt;
  Place p{std::move(*inst), platform::Block::in_memory(), {}};
  if (!fill_block(p.inst.settings, p.block->settings(), error)) return std::nullopt;
  platform::Settings s = p.block->settings();
  auto path =
      frame::make_path(s, p.inst.fs, frame::report_dir_slot(name), frame::report_file_name(name, s.report_ext()));
  if (!path) {
    error = name + ": no place for it in the installation";
    return std::nullopt;
  }
  p.path = *path;
  const std::string ext = s.report_ext();
  // Having no addendum path is not an error here: it stays empty, export then leaves the addendum
  // out, and import refuses only when it has one to write.
  p.addendum_path = frame::make_path(s, p.inst.fs, platform::PathSlot::add,
                                     report::companion_path(frame::report_file_name(name, ext), ext, 'A'))
                        .value_or(std::string());
  return p;
}

int run_export(const Command& c) {
  const std::string& name = c.operands[0];
  std::string error;
  auto place = place_of(c, name, error);
  if (!place) return fail(error);
  auto loaded = std::make_unique<report::StandaloneReport>();
  report::LoadResult got = report::load_report(loaded->report, place->inst.fs, place->path);
  if (got != report::LoadResult::loaded) {
    std::string why = report::load_failure_text(got);
    if (loaded->report.load_error) why += std::string(" (") + std::strerror(loaded->report.load_error) + ")";
    return fail(name + ": " + why);
  }
  std::string addendum;
  // A report without an addendum file is normal, but one that is there and cannot be read stops
  // the export, so its lines are not lost unnoticed.
  if (!place->addendum_path.empty() && place->inst.fs.exists(place->addendum_path)) {
    auto bytes = platform::read_whole_file(place->inst.fs, place->addendum_path);
    if (!bytes) return fail(name + ": its addendum file cannot be read");
    addendum = std::move(*bytes);
  }
  std::string json;
  if (!report_to_json(loaded->report, addendum, json)) return fail(name + ": its addendum file is damaged");
  if (c.operands.size() < 2 || c.operands[1] == "-") {
    // The flush brings out errors of buffered output while they can still change the exit code.
    if (std::fwrite(json.data(), 1, json.size(), stdout) != json.size() || std::fflush(stdout) != 0)
      return fail("standard output: " + std::string(std::strerror(errno)));
    return 0;
  }
  platform::SafeWriter w(c.operands[1]);
  if (!w.write(json) || !w.commit()) return fail(c.operands[1] + ": " + std::strerror(w.error() ? w.error() : EIO));
  // The commit has succeeded here, so this is a warning and the exit code stays 0.
  if (w.unconfirmed())
    std::fprintf(stderr, "kedge: %s: %s\n", c.operands[1].c_str(), std::string(platform::kUnconfirmedSaveText).c_str());
  return 0;
}

// At most one byte more than an import may hold, so that a huge file (or an
// endless pipe) is refused without being read whole.
bool read_file(const std::string& path, std::string& out, std::string& error) {
  std::error_code ec;
  // A path whose size cannot be told, such as a pipe, goes on to the bounded read.
  const auto size = std::filesystem::file_size(path, ec);
  if (!ec && size > kMaxImportBytes) {
    error = path + ": " + kTooLargeToImport + "; nothing was written";
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = path + ": " + std::strerror(errno);
    return false;
  }
  // Room for 16777217 bytes: filling the last one proves the input is over the limit of 16777216.
  out.assign(kMaxImportBytes + 1, '\0');
  in.read(out.data(), static_cast<std::streamsize>(out.size()));
  // A short input sets only the end and fail flags, so bad alone means a read error.
  if (in.bad()) {
    error = path + ": cannot be read";
    return false;
  }
  out.resize(static_cast<size_t>(in.gcount()));
  if (out.size() > kMaxImportBytes) {
    error = path + ": " + kTooLargeToImport + "; nothing was written";
    return false;
  }
  return true;
}

// An error number of 0 becomes EIO, so that a failure message does not end in the text for
// success.
std::string error_text(int e) { return std::strerror(e ? e : EIO); }

int run_import(const Command& c) {
  const std::string& in = c.operands[0];
  const std::string& name = c.operands[1];
  std::string error;
  auto place = place_of(c, name, error);
  if (!place) return fail(error);
  std::string json;
  if (!read_file(in, json, error)) return fail(error);
  auto loaded = std::make_unique<report::StandaloneReport>();
  std::string addendum;
  if (!report_from_json(json, loaded->report, error, &addendum))
    return fail(in + ": " + error + "; nothing was written");
  if (!addendum.empty() && place->addendum_path.empty()) return fail(name + ": no place for its addendum file");
  const platform::DosFs& fs = place->inst.fs;
  const bool exists = fs.exists(place->path);
  if (exists && !c.force) return fail(name + ": the report exists; give --force to replace it");
  if (exists) {
    // A file there that is not a report is kept aside, as a save keeps it.
    report::ReportReader reader(loaded->form);
    report::LoadResult old = reader.open(fs, place->path);
    if (old == report::LoadResult::foreign || old == report::LoadResult::damaged) {
      // Set before PreparedSave gets the report, so that the save has the old file's path and the
      // name to keep it under.
      loaded->report.damaged_path = place->path;
      loaded->report.keep_damaged_as = report::damaged_keep_name(fs, place->path);
    }
  }
  platform::Settings s = place->block->settings();
  report::SaveOptions options;
  options.backup = exists && s.backup_on_save();
  // The claim is held across both files. Both are written beside their
  // targets first; the addendum goes in place before the report, so that a
  // cut-off import leaves at worst the old report with the new addendum,
  // never the new report with the old one.
  report::ReportClaim claim;
  // Only in_use stops the import; any other claim result goes on.
  if (claim.take(fs, place->path) == report::ClaimResult::in_use)
    return fail(name + ": in use by another program; nothing was written");
  // Prepared before the addendum is committed, so a report that cannot be written fails while both
  // old files are still in place.
  report::PreparedSave report_save(loaded->report, fs, place->path, s.report_ext(), options);
  if (!report_save.ready()) return fail(name + ": " + error_text(loaded->report.save_error) + "; nothing was written");
  std::optional<platform::SafeWriter> addendum_save;
  if (!addendum.empty()) {
    addendum_save.emplace(fs, place->addendum_path);
    if (!addendum_save->write(addendum) || !addendum_save->commit())
      return fail(name + ": its addendum: " + error_text(addendum_save->error()) + "; nothing was written");
  }
  // By now an addendum may be in place, so the message depends on whether there was one.
  if (report_save.commit() != report::SaveResult::saved)
    return fail(name + ": " + error_text(loaded->report.save_error) +
                (addendum_save ? "; its addendum was written, the report not" : "; nothing was written"));
  if (loaded->report.save_unconfirmed || (addendum_save && addendum_save->unconfirmed()))
    std::fprintf(stderr, "kedge: %s: %s\n", name.c_str(), std::string(platform::kUnconfirmedSaveText).c_str());
  // JSON with a null addendum does not delete an existing file, which stays beside the new report;
  // the user is told.
  if (addendum.empty() && fs.exists(place->addendum_path))
    std::fprintf(stderr, "kedge: %s: the addendum file there was kept as it was\n", name.c_str());
  return 0;
}

}  // namespace

int report_transfer_main(const std::vector<std::string>& args) {
  auto c = parse(args);
  if (!c) {
    std::fputs(kTransferUsage, stderr);
    return 2;
  }
  return c->import ? run_import(*c) : run_export(*c);
}

}  // namespace launcher
