/*
 * Turns a key pressed in a form into the next program's command line, its loading message and, in
 * most cases, the command that leads back to the form. compose_handover builds the way back first,
 * then the key picks a case that fills in the rest from the settings and the report. Small header
 * tables supply what depends on the form type. Nothing is started here; the caller receives only
 * text and flags.
 */
#include "frame/handover.h"

#include <cstdio>

#include "platform/key_codes.h"

namespace frame {

namespace {

struct HeaderText {
  const char* header;
  const char* text;
};

constexpr HeaderText kScanDefinitions[] = {{"URA:", "URAR.SCF"}};
constexpr HeaderText kAnalysisCommands[] = {
    {"URA:", "QV_&LTYPE&.COM &DATPATH&&FILE& QVURR.TXT &PP3& VIEW"},
    {"1073:", "QV73_&LTYPE&.COM &DATPATH&&FILE& QVCNR.TXT &PP3& VIEW"},
};

// Headers must match exactly, colon included, and an unknown one gives null. The rows point at
// literals, so the result stays valid for the whole run.
template <size_t N>
const char* lookup(const HeaderText (&table)[N], const std::string& header) {
  for (const HeaderText& row : table)
    if (header == row.header) return row.text;
  return nullptr;
}

std::string location(platform::Settings s, platform::PathSlot slot) { return s.path_drive(slot) + s.path_dir(slot); }

// A dot starts the extension only after the last backslash or colon: C:\DAT\AB.URA gives
// C:\DAT\AB.$R$, but C:\D.X\AB keeps its whole path and gives C:\D.X\AB.$R$.
std::string review_file(const std::string& report_path) {
  size_t dot = report_path.rfind('.');
  size_t slash = report_path.find_last_of("\\:");
  std::string base = (dot == std::string::npos || (slash != std::string::npos && dot < slash))
                         ? report_path
                         : report_path.substr(0, dot);
  return base + ".$R$";
}

}  // namespace

const char* scan_definition_for(const std::string& header) { return lookup(kScanDefinitions, header); }
const char* analysis_command_for(const std::string& header) { return lookup(kAnalysisCommands, header); }

std::optional<Handover> compose_handover(platform::Settings s, const HandoverInput& in) {
  using platform::PathSlot;
  const std::string form_dir = location(s, PathSlot::form_program);
  const std::string way_back = form_dir + s.program_file(PathSlot::form_program) + " " + in.report;
  Handover h;
  h.return_command = way_back;
  switch (in.key) {
    case key::AltP:
      h.next_command = location(s, PathSlot::print_program) + s.program_file(PathSlot::print_program) + " " + in.report;
      h.message = "Loading Print Program...";
      return h;
    case key::AltM:
      h.next_command = form_dir + "ZUN.EXE " + in.report + " " + std::string(1, in.section);
      h.message = "Loading Data Service Program...";
      return h;
    case key::AltC:
    case key::AltE:
      h.next_command = form_dir + "KORDA.EXE " + in.report + (in.key == key::AltE ? " -A" : "");
      h.message = in.key == key::AltE ? "Loading Comps Export Program..." : "Loading Comps Import Program...";
      return h;
    case key::AltI: {
      const char* scf = scan_definition_for(in.form_header);
      // A header without a scan definition yields no handover at all, so callers must test the
      // result.
      if (!scf) return std::nullopt;
      h.next_command = form_dir + "SKENDA.EXE /i:" + scf + " /o:" + in.report_path;
      h.message = "Loading ScanForm Program...";
      return h;
    }
    case key::AltR: {
      char text[128];
      std::snprintf(text, sizeof text, "PELO.EXE %s /S:3 /B /A1:%d /A2:%d /A3:%d", review_file(in.report_path).c_str(),
                    s.colour(7), s.colour(2), s.colour(5));
      h.next_command = text;
      h.message = "On-Screen Quilvane...Please Wait...";
      // The command above names the review file, so this case asks for it to be kept.
      h.keep_review_file = true;
      return h;
    }
    default:
      h.next_command = s.use_tandel() ? "tandel.exe" : "kx.exe";
      // The file selector is the one destination with no way back, so the command set before the
      // switch is dropped.
      h.return_command.reset();
      h.message = "Loading File Selector...";
      return h;
  }
}

}  // namespace frame
