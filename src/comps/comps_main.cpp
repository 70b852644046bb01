/*
 * Runs one session of the comparables screen for a report: it notes the way back, checks the
 * arguments, works out the report's path, opens the store, indexes changed reports and hands over
 * to run_data_service. Problems end in frame::exit_program with a message, and the code after such
 * a call relies on it not returning. Store errors are met in three places: damage in open_or_end,
 * a lock during the refresh in bring_up_to_date, and the rest in comps_main.
 */
#include "comps/comps_main.h"

#include <cctype>
#include <chrono>

#include "comps/data_service.h"
#include "comps/report_index.h"
#include "comps/store_location.h"
#include "console/screen_output.h"
#include "console/status_rows.h"
#include "console/windows.h"
#include "console/yes_no.h"
#include "platform/clock.h"
#include "runtime/launcher_block.h"
#include "runtime/paths.h"
#include "runtime/program_start.h"

namespace comps {

namespace {

constexpr const char* kBack = "Loading Previous Program...";

// Opens the store; a damaged file is moved aside and a new one started, but
// only when the user says so. Ends the program on any other failure.
std::unique_ptr<ComparablesStore> open_or_end(frame::Program& p, const StoreLocation& where) {
  // Each pass returns an open store, ends the program, or moves the damaged file aside and goes
  // round to open the same place again.
  console::Console& con = *p.con;
  for (;;) {
    try {
      return open_store(where);
    } catch (const StoreError& e) {
      // Only damage to a store with a dos_path can be mended here; other errors end the program
      // with their own text.
      if (e.kind() != StoreError::Kind::damaged || where.dos_path.empty()) frame::exit_program(p, 1, e.what());
      // The damage is named first; the file is moved only when the user says so.
      console::clear_cells(con, console::kMessageRow - 1, 0, 80);
      // Cut to 78 characters, so that the text started in column 1 stays on the 80-column row.
      console::put_text(con, console::kMessageRow - 1, 1, std::string(e.what()).substr(0, 78),
                        console::colour::message);
      console::set_cursor_shape(con, 6, 7);
      const uint16_t a =
          console::ask_yes_no(con, console::kMessageRow, 1, "Keep it as COMPS.BAD and start a new one <Y/N>? N",
                              console::colour::prompt, false);
      console::clear_cells(con, console::kMessageRow - 1, 0, 80);
      console::clear_cells(con, console::kMessageRow, 0, 80);
      // Anything but a clear yes leaves the file untouched and ends with code 1.
      if (a != console::kYes) frame::exit_program(p, 1, "COMPS.DB was left as it is; nothing was posted.");
      const std::string kept = keep_damaged_database(p.fs, where);
      if (kept.empty()) frame::exit_program(p, 1, "COMPS.DB could not be moved aside; nothing was posted.");
      console::message_line(con, where.dos_path + " was kept as " + kept + " and a new one started.  Press any key.");
    }
  }
}

// The reports that changed since the last start, with a progress line.
std::string bring_up_to_date(frame::Program& p, ComparablesStore& store) {
  console::Console& con = *p.con;
  int64_t last_drawn = -1;
  auto progress = [&](int done, int total) {
    // The steady clock is used so that a change of the wall clock cannot stall or flood the
    // progress line.
    const int64_t now =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
    // Fewer than 50 reports draw nothing. Above that, calls less than 100 ms after the last
    // drawing are dropped, except the final one: 400 of 1200 after 30 ms is skipped, 1200 of 1200
    // is drawn.
    if (total < 50 || (done != total && now - last_drawn < 100)) return;
    last_drawn = now;
    console::clear_cells(con, 12, 0, 80);
    console::put_centered(con, 12, indexing_text(done, total), console::colour::message);
    con.backend.present();
  };
  RefreshResult r;
  try {
    r = refresh_reports(store, p.settings(), p.fs, platform::wall_seconds(), progress);
  } catch (const StoreError& e) {
    // Another program writing a long while (an import): the sales stored so
    // far can still be searched and posted.
    if (e.kind() != StoreError::Kind::locked) throw;
    console::clear_cells(con, 12, 0, 80);
    return "COMPS.DB is busy: reports saved lately are not listed yet.";
  }
  console::clear_cells(con, 12, 0, 80);
  // An empty notice means nothing to tell, and run_data_service then shows no message.
  if (r.skipped.empty()) return {};
  std::string names;
  for (const std::string& s : r.skipped) names += (names.empty() ? "" : ", ") + s;
  return "Not indexed: " + names;
}

}  // namespace

void comps_main(frame::Program& p, const std::vector<std::string>& args) {
  frame::start_program(p);
  const std::string way_back = frame::read_return_command(p.block_ptr());
  // The way back is captured by value, since the hook later writes to the block it was read from.
  p.before_exit = [&p, way_back] {
    frame::set_program_id(p.block_ptr(), platform::kProgramId);
    frame::write_next_command(p.block_ptr(), way_back);
  };
  console::Console& con = *p.con;
  console::clear_screen(con, console::colour::background);
  if (args.empty()) frame::exit_program(p, 1, "usage: ZUN.EXE REPORT SECTION");
  const std::string report = args[0];
  frame::check_report_name(p, report);
  // One letter in either case is taken; a missing or longer argument falls back to 'H'. So "f"
  // gives 'F' and "FK" gives 'H'.
  const char section = args.size() > 1 && args[1].size() == 1 ? static_cast<char>(std::toupper(args[1][0])) : 'H';
  const platform::Settings s = p.settings();
  auto path =
      frame::make_path(s, p.fs, frame::report_dir_slot(report), frame::report_file_name(report, s.report_ext()));
  if (!path) frame::exit_program(p, 1, "Report " + report + ": the name does not fit its path");
  std::string error;
  auto where = store_location(s, p.fs, database_setting_from_environment(), error);
  if (!where) frame::exit_program(p, 1, error);
  console::put_centered(con, 12, "Opening the comparables database...", console::colour::message);
  con.backend.present();
  std::unique_ptr<ComparablesStore> store = open_or_end(p, *where);
  // The data service works on the store by reference, so the store is declared first and outlives
  // it.
  DataService ds(con, p.fs, *store);
  ds.report = report;
  ds.report_path = *path;
  ds.section = section;
  // Covers the screen as well as the refresh: a store error in a later search ends the program
  // with its text.
  try {
    const std::string notice = bring_up_to_date(p, *store);
    run_data_service(ds, notice);
  } catch (const StoreError& e) {
    frame::exit_program(p, 1, e.what());
  }
  frame::exit_program(p, 0, kBack);
}

}  // namespace comps
