/*
 * Starts the two sketch programs from VELDA and takes their areas in when VELDA is started again.
 * Each start saves the report first, checks that the program exists, and builds its command;
 * hand_over_to then fills both command slots and ends the run. The return command carries the word
 * DRAW or APEX, which form_main passes to the import hook in the next run. When a check fails, an
 * error window is shown and VELDA goes on.
 */
#include "velda/sketch_launch.h"

#include "console/keyboard.h"
#include "console/list_menu.h"
#include "console/screen_output.h"
#include "console/windows.h"
#include "platform/drive_environment.h"
#include "platform/safe_writer.h"
#include "report/abandoned_saves.h"
#include "report/report_file.h"
#include "runtime/launcher_block.h"
#include "runtime/paths.h"
#include "screens/form_session.h"
#include "tools/sketch_exchange.h"
#include "tools/sketch_import.h"

namespace frame {

namespace {

constexpr int kErrorColour = 9;

// A window of error lines; beep, a key, closed again.
void error_window(console::Console& con, const console::Rect& r, std::initializer_list<std::string_view> lines) {
  // The saved area reaches one row and one column past the box, held to the last row 24 and column
  // 79. A box ending at row 15, column 67 saves up to row 16, column 68.
  const console::Rect saved{r.top, r.left, std::min(r.bottom + 1, 24), std::min(r.right + 1, 79)};
  console::save_window(con, saved);
  console::clear_window(con, kErrorColour, r.top, r.left, r.bottom, r.right);
  console::draw_box(con, r);
  int row = r.top + 2;
  // Lines start two columns inside the box and are cut to fit. A box from column 20 to 59 takes 36
  // characters, columns 22 to 57, which leaves a blank before the border.
  for (std::string_view l : lines)
    console::put_text(con, row++, r.left + 2, l.substr(0, r.right - r.left - 3), kErrorColour);
  console::beep(con);
  console::get_key(con);
  console::restore_window(con, saved);
}

std::string companion(VeldaSession& v, std::string_view name, char last) {
  const std::string ext(v.program.settings().report_ext());
  return report::companion_path(report_file_name(name, ext), ext, last);
}

// The report and its addendum, before the sketch program takes over.
void save_for_sketch(VeldaSession& v) {
  screens::show_save_result(v.session, screens::save_now(v.session));
  // Blanks the bottom row once the result has been shown.
  console::put_text(*v.program.con, 24, 0, std::string(80, ' '), console::colour::background);
}

// The word becomes the second argument of the next run, and form_main compares it with DRAW and
// APEX to decide on the import.
std::string way_back(VeldaSession& v, std::string_view word) {
  const platform::Settings s = v.program.settings();
  using platform::PathSlot;
  return s.path_drive(PathSlot::form_program) + s.path_dir(PathSlot::form_program) +
         s.program_file(PathSlot::form_program) + " " + v.report_name + " " + std::string(word);
}

// Both commands into the block and the end of VELDA; a command too long for
// its slot stays here with the error.
void hand_over_to(VeldaSession& v, const std::string& next, std::string_view word, std::string_view message) {
  const std::string back = way_back(v, word);
  console::Console& con = *v.program.con;
  // Both lengths are checked before either slot is written, so a refusal leaves the block as it
  // was. The function returns only in that case.
  if (next.size() > kCommandMax || back.size() > kCommandMax) {
    error_window(con, {10, 20, 14, 59}, {kCommandTooLong});
    return;
  }
  write_next_command(v.program.block_ptr(), next);
  write_return_command(v.program.block_ptr(), back);
  exit_program(v.program, 0, std::string(message));
}

std::string apex_program_path(VeldaSession& v, const std::string& dir) {
  return dir.size() > 1 && dir[1] == ':'
             ? dir + std::string(tools::kApexProgram)
             : std::string(1, v.program.fs.current_drive()) + ":" + dir + std::string(tools::kApexProgram);
}

}  // namespace

std::string picture_path(VeldaSession& v, std::string_view report_name) {
  Program& p = v.program;
  const std::string name = companion(v, report_name, 'P');
  // The defaults report takes its picture from the def directory when there is one, and otherwise
  // from the pim directory like other reports. The result is empty when no path can be made, so
  // callers must allow for that.
  if (is_defaults_report(report_name)) {
    auto in_def = make_path(p.settings(), p.fs, platform::PathSlot::def, name);
    if (in_def && p.fs.exists(*in_def)) return *in_def;
  }
  return make_path(p.settings(), p.fs, platform::PathSlot::pim, name).value_or(std::string());
}

void draw_menu(VeldaSession& v) {
  console::ListMenu menu{31, 9, 48, 15, "DRAW MENU", {"11. Laser Draw", "22. Apex II"}, 0};
  // Any result other than 0 or 1 starts nothing.
  const int chosen = console::run_list_menu(*v.program.con, menu);
  if (chosen == 0) start_laser_draw(v);
  if (chosen == 1) start_apex(v);
}

void start_laser_draw(VeldaSession& v) {
  Program& p = v.program;
  // The save comes before the search for the program, so it stands even when the start fails.
  save_for_sketch(v);
  const auto draw = make_path(p.settings(), p.fs, platform::PathSlot::sketch, "DRAW.EXE");
  if (!draw || !p.fs.exists(*draw)) {
    error_window(*p.con, {10, 22, 14, 58}, {"Error...Cannot find Draw program"});
    return;
  }
  // The command names the report's own picture first and the DEFAULTS picture second, followed by
  // the draw option from the settings.
  const std::string next = *draw + " " + picture_path(v, v.report_name) + " " + picture_path(v, "DEFAULTS") + " " +
                           p.settings().draw_option();
  hand_over_to(v, next, "DRAW", "Loading Draw Program...");
}

void start_apex(VeldaSession& v) {
  Program& p = v.program;
  save_for_sketch(v);
  const std::string dir = tools::apex_directory(v.program.host.apex3);
  const std::string program = apex_program_path(v, dir);
  if (!p.fs.exists(program)) {
    error_window(*p.con, {10, 20, 15, 59}, {"Error...Cannot find APEX II program", program});
    return;
  }
  std::array<std::string, 9> texts;
  // The order of kApexDataFields fixes which value lands in which place of the data text.
  for (size_t i = 0; i < texts.size(); ++i) texts[i] = v.values.get_by_id(tools::kApexDataFields[i]);
  const std::string data = tools::apex_data_text(texts);
  // A data file that cannot be written is told and skipped: APEX II starts anyway.
  {
    const std::string api = program.substr(0, program.size() - tools::kApexProgram.size()) + v.report_name + ".API";
    report::remove_abandoned_saves_beside(p.fs, api, p.settings().report_ext(), v.report_name);
    platform::SafeWriter w(p.fs, api);
    const console::Rect wide{10, 12, 15, 67};  // room for the unconfirmed-save text
    // The tests stop at the first failure, so commit runs only after a complete write.
    if (!w.ok() || !w.write(data.data(), data.size()) || !w.commit())
      error_window(*p.con, wide, {kCannotWriteApexData, api});
    else if (w.unconfirmed())
      error_window(*p.con, wide, {platform::kUnconfirmedSaveText, api});
  }
  const std::string ext(p.settings().report_ext());
  // The extension is an underscore and the first two letters of the report extension, so SMITH
  // with RPT gives SMITH._RP. The current directory goes into the command here, before it is
  // changed below.
  std::string next = program + " " + v.report_name + "._" + ext.substr(0, 2) + " -x " +
                     platform::current_dir_text(p.fs) + " NUL " + v.report_name;
  // Tested before the drive and directory change, so that a refusal here leaves VELDA where it
  // was.
  if (next.size() > kCommandMax) {
    error_window(*p.con, {10, 20, 14, 59}, {kCommandTooLong});
    return;
  }
  // APEX II starts in its own directory, where it leaves XCHANGE.API.
  if (program.size() > 3 && program[1] == ':' && program[2] == '\\') {
    std::string dir_part = program.substr(3, program.size() - 3 - tools::kApexProgram.size());
    if (!dir_part.empty()) dir_part.pop_back();
    p.fs.set_current_drive(program[0]);
    p.fs.set_current_dir(program[0], dir_part);
  }
  hand_over_to(v, next, "APEX", "Loading APEX II Program...");
}

void install_sketch_hooks(VeldaSession& v) {
  v.sketch_import = [&v](const std::string& mode) {
    calc::CalcContext& c = v.calc;
    // The display switch is off only while the areas are loaded; form_main runs this before the
    // first form screen is edited. The mode must be in upper case, as form_main makes it, and any
    // other word loads nothing.
    c.display_on = 0;
    if (mode == "DRAW")
      tools::load_laser_draw_areas(c, v.program.fs, picture_path(v, v.report_name));
    else if (mode == "APEX")
      tools::load_apex_areas(c, v.program.fs,
                             tools::xchange_path(v.program.host.apex3, platform::current_dir_text(v.program.fs)));
    c.display_on = 1;
  };
}

}  // namespace frame
