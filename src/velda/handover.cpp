/*
 * Builds the command lines and the message that end a run, from the key, the report's names and
 * the settings. It only composes text; the caller writes the commands and exits. Each key sets its
 * next command over a default return command that starts this form program again.
 */
#include "velda/handover.h"

#include <cstdio>

#include "platform/key_codes.h"
#include "screens/form_capabilities.h"

namespace frame {

namespace {

std::string location(platform::Settings s, platform::PathSlot slot) { return s.path_drive(slot) + s.path_dir(slot); }

}  // namespace

std::optional<Handover> compose_handover(platform::Settings s, const HandoverInput& in) {
  using platform::PathSlot;
  const std::string form_dir = location(s, PathSlot::form_program);
  // Drive, directory and program are joined without separators, so the directory must end in a
  // backslash. Drive C:, directory \F\, program X.EXE and report SMITH give C:\F\X.EXE SMITH.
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
      // A form without a scan definition has no command to offer, and the caller must choose
      // another key.
      auto scf = screens::scan_definition(in.form_header);
      if (!scf) return std::nullopt;
      h.next_command = form_dir + "SKENDA.EXE /i:" + std::string(*scf) + " /o:" + in.report_path;
      h.message = "Loading ScanForm Program...";
      return h;
    }
    case key::AltR: {
      char text[128];
      std::snprintf(text, sizeof text, "PELO.EXE %s /S:3 /B /A1:%d /A2:%d /A3:%d", in.review_path.c_str(), s.colour(7),
                    s.colour(2), s.colour(5));
      h.next_command = text;
      h.message = "On-Screen Quilvane...Please Wait...";
      h.keep_review_file = true;
      return h;
    }
    default:
      h.next_command = s.use_tandel() ? "tandel.exe" : "kx.exe";
      // The file selector does not come back to this report, so the default way back is dropped.
      h.return_command.reset();
      h.message = "Loading File Selector...";
      return h;
  }
}

}  // namespace frame
