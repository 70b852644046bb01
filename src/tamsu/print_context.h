#pragma once
// Everything TAMSU owns for its run: the print state `st`, the report being
// printed, the PCD and PAK tables, the way back, and the call points that the
// page maps, output devices and menus fill in.
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "form/editor_position.h"
#include "form/field_values.h"
#include "form/form.h"
#include "platform/safe_writer.h"
#include "report/report_file.h"
#include "runtime/program.h"
#include "tamsu/interpreter/print_dialogue.h"
#include "tamsu/output/printer_port.h"
#include "tamsu/pak/pak_loader.h"
#include "tamsu/pak/printer_config.h"
#include "tamsu/print_state.h"

namespace tamsu {

struct PrintContext;

// Items A-I of the main print menu, and the one more slot of the table.
struct PakItem {
  std::string title;
  std::string path;  // full DOS path; empty for the single page menu items
  bool enabled = false;
  int printer_match = kNoMatch;
};
inline constexpr size_t kPakItems = 10;

// What the headless command line sets for a run.
struct RunOptions {
  bool headless = false;      // no keyboard: boxes go to stderr, prompts take RETURN
  std::optional<int> config;  // printer configuration picked for the run
  std::string out_file;       // host file that replaces every printer's device
  // A headless run without a stateline: the item and copies of the job that
  // a C stateline starts, on the configuration the report starts on.
  struct DefaultJob {
    char item = 'A';
    char copies = '1';
  };
  std::optional<DefaultJob> default_job;
};

// Call points that the printing layer installs at start-up.
struct PrintHooks {
  // Writes the field export file beside the report; false when it cannot.
  std::function<bool(PrintContext&)> write_field_export;
  // The main menu loop of one print run (it reads the pushed keys first).
  std::function<void(PrintContext&)> menu_loop;
  // The critical-error screen of the output devices.
  std::function<void(PrintContext&)> install_critical_error;
  // One copy of the loaded PAK from a menu (mode n > 0: block n-1; -2: all),
  // from the interpreter; ESC (27) when printing is to stop.
  std::function<int(PrintContext&, int row, int col, int mode)> run_job;
  std::unique_ptr<PrinterPort> port = std::make_unique<NoPrinter>();
  // The P command: lays form page `page` out and prints it with `extra_left`
  // more columns; false when the stop key ended it.
  std::function<bool(PrintContext&, int page, int extra_left)> print_form_page;
};

struct PrintContext {
  explicit PrintContext(frame::Program& p) : program(p) {}
  PrintContext(const PrintContext&) = delete;
  PrintContext& operator=(const PrintContext&) = delete;

  frame::Program& program;
  console::Console& con() { return *program.con; }
  PrintState st;
  RunOptions options;
  PrintHooks hooks;
  PrintDialogue dialogue;

  // The report of the current print run.
  form::Form form;
  form::FieldValues values{form};
  form::EditorPosition position;
  report::Report report{values, position};
  std::string report_name;  // as given: base name
  std::string report_path;  // full DOS path by the DEFAULTS rule
  std::string export_path;  // the field export file beside it
  int client = 0, appraiser = 0, review_appraiser = 0;
  std::string saved_stateline;  // from the report header
  uint64_t report_size = 0, addendum_size = 0;

  // PAKs and printers, per report.
  PcdHeader pcd;
  PrinterDef printer;
  Pak pak;
  std::string pak_path;  // where `pak` was read from
  std::array<PakItem, kPakItems> items{};
  char remembered_order = 'N';

  // The way back to the program that started TAMSU.
  std::string way_back;
  bool queue_run = false;
  std::string queue_name;
  bool nothing_failed = true;  // headless exit code: 0 only when all was printed
  bool expando_mark = false;   // the diagnostic "X" on the status line
  bool chained = false;        // a chain out wrote both command slots

  // The output and the job in progress.
  // The --out file of the whole run, written beside it and put in place only
  // when the run ends well; a failed run leaves the old file.
  std::unique_ptr<platform::SafeWriter> out_file;
  std::string device_override;     // set by a D command; empty: the printer's device
  bool stop_printing = false;      // the stop flag
  bool queue_pak_running = false;  // the queue PAK runs although queuing is on
};

}  // namespace tamsu
