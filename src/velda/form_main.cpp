/*
 * Runs one report from start-up to the hand-over to the next program. form_main claims the report
 * file, installs the hooks, loads the report and its addendum, and then moves between form screens
 * and section menu until a key ends the work. final_save must agree before hand_over writes the
 * next command and exits. The steps share the session: menu_round changes the position, the menu's
 * hooks set the save flag, and the editing flag tells the out-of-memory path whether there is work
 * to save.
 */
#include "velda/form_main.h"

#include <new>

#include "console/screen_output.h"
#include "console/status_rows.h"
#include "console/text_utils.h"
#include "console/yes_no.h"
#include "form/screen_directory.h"
#include "platform/key_codes.h"
#include "report/abandoned_saves.h"
#include "report/custom_form.h"
#include "report/help_viewer.h"
#include "report/report_claim.h"
#include "report/report_start.h"
#include "runtime/launcher_block.h"
#include "runtime/paths.h"
#include "runtime/program_start.h"
#include "screens/exit_warning.h"
#include "screens/field_editor.h"
#include "screens/question_windows.h"
#include "tools/calculator.h"
#include "velda/addendum_link.h"
#include "velda/extract_link.h"
#include "velda/handover.h"
#include "velda/section_menu.h"
#include "velda/sketch_launch.h"
#include "velda/velda_session.h"

namespace frame {

namespace {

// Keys that take the main loop on to final_save and hand_over. F1, Shift-F1 and F4 are not among
// them, as they lead to the menu or back to editing.
bool ends_work(uint16_t k) {
  switch (k) {
    case key::F3:
    case key::AltC:
    case key::AltM:
    case key::AltI:
    case key::AltR:
    case key::AltE:
    case key::AltP:
    case key::Esc: return true;
    default: return false;
  }
}

void install_hooks(VeldaSession& v) {
  console::Console& con = *v.program.con;
  screens::FormHooks& h = v.session.hooks;
  h.save_report_now = [&v] { return v.save_report_now(); };
  h.save_report_retry = [&v] { return v.save_report_with_retry(false); };
  h.help = [&v, &con](int page) { report::show_help(con, v.program.fs, report::kHelpFile, page); };
  h.calculator = [&con](std::string& text, int& cursor) { return tools::calculator(con, text, cursor); };
  v.calc.save_before_fatal = [&v] { v.save_report_now(); };
}

SectionMenuHooks menu_hooks(VeldaSession& v) {
  console::Console& con = *v.program.con;
  SectionMenuHooks hooks;
  hooks.save_now = [&v] { return std::string(screens::save_failure_text(screens::save_now(v.session))); };
  // Only the answer 1 counts as leaving. section_menu then turns the save flag off and returns F3,
  // so final_save writes nothing.
  hooks.exit_warning = [&v, &con] {
    return screens::exit_warning(con, [&v] { return screens::save_now(v.session).overall(); }) == 1;
  };
  hooks.help = [&v, &con] { report::show_help(con, v.program.fs, report::kHelpFile, report::help_page::section_menu); };
  hooks.set_save_flag = [&v](bool on) { v.editor.save_flag = on; };
  hooks.addendum_writer = [&v] { text::sections_menu(v.addendum); };
  hooks.draw_menu = [&v] { draw_menu(v); };
  return hooks;
}

// The section menu after F1 or Shift-F1, until a key that the main loop acts on.
uint16_t menu_round(VeldaSession& v, uint16_t key_in, bool& menu_first) {
  form::EditorPosition& pos = v.position;
  bool shifted = key_in == key::ShiftF1;
  // Sections edited from the menu move the position, so the place where F1 was pressed is kept
  // here for F4.
  struct Remembered {
    char section;
    int page, field;
  } remembered{pos.section, pos.page, pos.field};
  // From a section past O, a report section chosen next is started by the main loop instead of
  // being edited inside this one. If C is chosen, the remembered place becomes section C, page 0,
  // field 0, and the key becomes F4.
  if (pos.section > 'O') menu_first = true;
  const SectionMenuHooks hooks = menu_hooks(v);
  uint16_t k;
  for (;;) {
    k = section_menu(*v.program.con, v.version_stamp, hooks);
    if (menu_first && form::in_sections(form::kReportSections, k)) {
      // The chosen section from its first screen and field.
      remembered = {static_cast<char>(k), 0, 0};
      pos.field = -1;
      k = key::F4;
      menu_first = false;
    } else if (form::in_sections(form::kReportSections, k) || form::in_sections(form::kExtraSections, k)) {
      pos.field = -1;
      pos.resume_screen = 0;
      pos.resume_field = 0;
      pos.resume_flag = true;
      // Shift-F1 passes the section as extra even when its letter is a report section.
      bool extra = shifted || form::in_sections(form::kExtraSections, k);
      v.editing = true;
      k = static_cast<uint16_t>(screens::edit_form_section(v.session, static_cast<char>(k), extra, true));
    }
    // Any other result, such as Esc from the form screens, shows the menu again.
    if (k == key::AltR || k == key::AltE || k == key::AltI || k == key::AltC || k == key::AltM || k == key::AltP ||
        k == key::F3 || k == key::F4)
      break;
  }
  // Only F4 edits on, from where F1 was pressed. Every other key ends the
  // work where it was last done: the save records that place and Alt-M names
  // that section.
  if (k != key::F4) return k;
  pos.resume_screen = remembered.page;
  // A negative field stands for no field yet and resumes at field 0.
  pos.resume_field = remembered.field < 0 ? 0 : remembered.field;
  pos.section = remembered.section;
  pos.page = remembered.page;
  pos.field = remembered.field;
  return k;
}

// The save at the end of the work. False when it did not happen and the user
// chose to go back to the report rather than leave it unsaved.
bool final_save(VeldaSession& v) {
  Program& program = v.program;
  // Cleared before the save, so that running out of memory during it does not make form_main's
  // handler start a second one.
  v.editing = false;
  // The flag is off after a confirmed exit warning: nothing is written and nothing is asked.
  if (!v.editor.save_flag) return true;
  // A lost addendum is a failed save too: the user is asked before it goes.
  const bool addendum_saved = v.session.hooks.save_addendum();
  // A backup is requested only when the report file already exists, since a new report has nothing
  // to back up. The test must come before the save, which creates the file.
  const bool backup = program.settings().backup_on_save() && program.fs.exists(v.report_path);
  const bool report_saved = v.save_report_with_retry(backup) == report::SaveResult::saved;
  if (report_saved && addendum_saved) return true;
  uint16_t answer = console::ask_yes_no(
      *program.con, console::kMessageRow, 0,
      report_saved ? "Addendum NOT saved - leave it anyway <Y/N>? N" : "Report NOT saved - leave it anyway <Y/N>? N",
      console::colour::prompt, false);
  console::clear_cells(*program.con, console::kMessageRow, 0, 79);
  return answer == console::kYes;
}

[[noreturn]] void hand_over(VeldaSession& v, uint16_t last_key) {
  Program& program = v.program;
  HandoverInput in{
      last_key,          v.report_name, v.report_path, v.session.review_path, std::string(v.session.form_header),
      v.position.section};
  // Only Alt-I can give nullopt, when the form has no scan definition. F3 then stands in for it,
  // and as that case always returns a hand-over, the value used below is there.
  auto handover = compose_handover(program.settings(), in);
  if (!handover) {
    in.key = key::F3;
    handover = compose_handover(program.settings(), in);
  }
  // The next command may already be written when the return command is refused, so the failure
  // path writes that slot again with the file selector. Without a return command, only the first
  // write is made.
  if (!write_next_command(program.block_ptr(), handover->next_command) ||
      (handover->return_command && !write_return_command(program.block_ptr(), *handover->return_command))) {
    write_next_command(program.block_ptr(), program.settings().use_tandel() ? "tandel.exe" : "kx.exe");
    exit_program(program, 1, "Command line too long for the launcher: " + handover->next_command);
  }
  if (!handover->keep_review_file && !v.session.review_path.empty()) program.fs.remove(v.session.review_path);
  if (last_key == key::AltR) {
    console::put_text(*program.con, console::kStatusRow, 0, handover->message, console::colour::message);
    console::set_cursor(*program.con, console::kStatusRow, 40);
    exit_program(program, 0, "");
  }
  exit_program(program, 0, handover->message);
}

}  // namespace

void form_main(Program& program, const std::vector<std::string>& args) {
  program.restore_cursor_on_exit = true;
  StartState start = start_program(program);
  console::Console& con = *program.con;
  VeldaSession v(program);
  v.version_stamp = start.version_stamp;
  form::EditorPosition& pos = v.position;  // starts with no resume place
  screens::EditorState& ed = v.editor;
  ed.autosave_counter = program.settings().autosave_screens();
  ed.save_flag = true;

  if (args.empty()) exit_program(program, 0, "Loading Previous Program...");
  v.report_name = args[0];
  check_report_name(program, v.report_name);
  const std::string mode = args.size() > 1 ? console::upper_text(args[1]) : "";
  v.session.screen.report_name = v.report_name;
  if (auto review =
          make_path(program.settings(), program.fs, platform::PathSlot::dat, screens::review_file_name(v.report_name)))
    v.session.review_path = *review;
  report::load_custom_form(v.form, program.fs);
  auto path = make_path(program.settings(), program.fs, report_dir_slot(v.report_name),
                        report_file_name(v.report_name, program.settings().report_ext()));
  if (!path) exit_program(program, 1, "Report path too long: " + v.report_name);
  v.report_path = *path;
  // Two programs on one report would undo each other's saves: the second
  // goes back to the file selector without touching it.
  if (v.claim.take(program.fs, v.report_path) == report::ClaimResult::in_use) {
    write_next_command(program.block_ptr(), program.settings().use_tandel() ? "tandel.exe" : "kx.exe");
    exit_program(program, 1, "Report " + v.report_name + " is in use");
  }
  install_hooks(v);
  install_addendum_hooks(v);
  install_extract_hooks(v);
  // Must run before the sketch import below, which passes over an empty hook without a word.
  install_sketch_hooks(v);

  const bool existing =
      report::open_report_at_start(v.report, con, program.fs, v.report_path) != report::StartResult::created;
  load_report_addendum(v);
  text::remove_dead_store_temporaries(v.stores);
  if (const std::string picture = picture_path(v, v.report_name); !picture.empty())
    report::remove_abandoned_saves_beside(program.fs, picture, program.settings().report_ext(), v.report_name);
  bool menu_first = false;
  uint16_t start_key = 'A';
  // CREATE is treated as a new report even when the file exists: start_key stays 'A' and the saved
  // place is not used.
  if (existing && mode != "CREATE") {
    start_key = key::Enter;
    menu_first = !v.report.resume.has_value();
  }
  // The load put the file's place into the position. When the menu comes
  // first it stays there, so a run that visits no screen saves it back.
  if (!menu_first) {
    // start_key differs from 'A' only for an existing report, and menu_first is off here, so the
    // saved place is known to be present where it is dereferenced.
    const bool resume = start_key != 'A';
    pos.section = resume ? v.report.resume->section : 'A';
    pos.page = 0;
    pos.field = -1;
    if (resume) {
      pos.resume_screen = v.report.resume->screen;
      pos.resume_field = v.report.resume->field;
      pos.resume_flag = true;
    }
  }

  // The return command written for a sketch program ends in DRAW or APEX, so this is the run that
  // follows it. The import comes after the report's load, so the areas are added to the loaded
  // report.
  if ((mode == "DRAW" || mode == "APEX") && v.sketch_import) v.sketch_import(mode);

  uint16_t last = 0;
  try {
    for (;;) {
      while (!ends_work(last)) {
        v.editing = true;
        // Shift-F1 stands in for a key press and sends the loop straight to menu_round. A key from
        // the form screens that neither ends the work nor opens the menu goes round to pos.section
        // again.
        last = menu_first ? key::ShiftF1
                          : static_cast<uint16_t>(screens::edit_form_section(v.session, pos.section, false, false));
        if (last == key::F1 || last == key::ShiftF1) last = menu_round(v, last, menu_first);
        if (last == key::F4) pos.resume_flag = true;
      }
      if (final_save(v)) break;
      // Without this reset the ending key would still be in last, and the inner loop would be
      // skipped.
      last = 0;
      menu_first = true;
    }
  } catch (const std::bad_alloc&) {
    // Out of memory: keep the report, then end with code 8.
    if (v.editing) {
      v.session.hooks.save_addendum();
      v.save_report_with_retry(false);
    }
    exit_program(program, 8, "\a\r\nMemory allocation error.\r\nmalloc()=0, size=0\n");
  } catch (const platform::InputClosed&) {
    // The terminal is gone: keep the work, as the memory-failure path does.
    v.editing = false;
    v.session.hooks.save_addendum();
    // Unlike the path above, this writes without the retry, as no key can come in any more. The
    // exception then goes on to the caller.
    v.write_report_now();
    throw;
  }
  hand_over(v, last);
}

}  // namespace frame
