/*
 * Fills the dimension rows of screen N-1 from what a sketch program left on disk, either a picture
 * or an exchange file. Each import returns silently when its file is absent, asks one question in
 * a pop-up window, reads the file and writes rows from the top through fill_row. The number of
 * rows then goes to recalculate, which empties the rest and runs the area calculation. That
 * calculation depends on the position in the calc context, so the position is moved to N-1 for it
 * and restored afterwards.
 */
#include "tools/sketch_import.h"

#include "calc/building_area.h"
#include "calc/field_access.h"
#include "console/keyboard.h"
#include "console/screen_output.h"
#include "console/windows.h"
#include "form/screen_directory.h"
#include "tools/sketch_exchange.h"
#include "tools/sketch_picture.h"

namespace tools {

namespace {

constexpr int kQuestionColour = 9;
// A row is three neighbouring fields, length, width and label: row 2 is fields 6, 7 and 8.
constexpr int kRowFields = 3, kDimensionFields = kAreaRows * kRowFields;

calc::Field n1(int index) { return {form::table_of(form::screen_at('N', 1)), index}; }

// The old label is emptied first and the new one set last, so an old label does not stand beside
// new numbers.
void fill_row(calc::CalcContext& ctx, int row, const AreaRow& r) {
  calc::set_field_text(ctx, n1(row * kRowFields + 2), "");
  calc::set_field_number(ctx, n1(row * kRowFields), r.length);
  calc::set_field_number(ctx, n1(row * kRowFields + 1), r.width);
  calc::set_field_text(ctx, n1(row * kRowFields + 2), r.label);
}

// Empties the rows after those filled, then runs the N-1 calculation on the
// dimension list as if the first field had just changed.
void recalculate(calc::CalcContext& ctx, int rows_filled) {
  // With 4 rows filled this starts at field 12, the length of the fifth row.
  for (int f = rows_filled * kRowFields; f < kDimensionFields; ++f) calc::set_field_text(ctx, n1(f), "");
  ctx.pre_edit_copy = "a";
  const form::EditorPosition kept = ctx.pos;
  ctx.pos.screen = form::screen_at('N', 1);
  ctx.pos.section = 'N';
  ctx.pos.page = 0;
  ctx.pos.field = 0;
  // Field access is refreshed after each move of the position, here for N-1 and below for the
  // restored screen.
  calc::refresh_field_access(ctx);
  calc::area_lines(ctx, 0, calc::kImportRecount);
  ctx.pos = kept;
  calc::refresh_field_access(ctx);
}

// A question window; the key read.
uint16_t ask(calc::CalcContext& ctx, const console::Rect& r, int title_col, std::string_view title, int text_col,
             std::string_view text, int cursor_col) {
  console::Console& con = ctx.con;
  // The saved area reaches one row and one column beyond the window; the same rectangle must be
  // used to restore it.
  const console::Rect saved{r.top, r.left, r.bottom + 1, r.right + 1};
  console::save_window(con, saved);
  console::clear_window(con, kQuestionColour, r.top, r.left, r.bottom, r.right);
  console::draw_box(con, r);
  console::put_text(con, r.top + 1, title_col, title, kQuestionColour);
  console::put_text(con, r.top + 3, text_col, text, kQuestionColour);
  console::set_cursor(con, r.top + 3, cursor_col);
  console::beep(con);
  const uint16_t k = console::get_key(con);
  console::restore_window(con, saved);
  return k;
}

}  // namespace

void load_laser_draw_areas(calc::CalcContext& ctx, const platform::DosFs& fs, std::string_view picture) {
  const auto host = fs.host_path(picture);
  // These checks come before the question, so a missing file or a directory causes no prompt.
  if (picture.empty() || !host || !fs.exists(picture) || fs.is_directory(picture)) return;
  const uint16_t k = ask(ctx, {9, 6, 14, 72}, 34, "LASER DRAW", 9,
                         "Import: D=Dimensions Only    P=Print Controls+Dimensions    <N>", 71);
  const bool controls = k == 'P' || k == 'p';
  if (!controls && k != 'D' && k != 'd') return;

  const auto read = read_picture(ctx.con, *host);
  if (!read) {
    console::message_line(ctx.con, kBadPicture);
    return;
  }
  int rows = 0;
  // The break leaves just the inner loop, but rows stays at kAreaRows, so the remaining records
  // add nothing.
  for (const std::string& record : read->records)
    for (const AreaRow& r : record_rows(ctx.con, read->layers, record)) {
      if (rows >= kAreaRows) break;
      fill_row(ctx, rows++, r);
    }
  // A record that cannot be read ends the import there: the rows filled stay,
  // and the rows after them, the print controls and the totals are not touched.
  if (read->broken) {
    console::message_line(ctx.con, kBadPicture);
    return;
  }
  // Set before the calculation runs, so that it finds the new print controls in place.
  if (controls)
    for (const LayerEntry& e : read->layers)
      calc::set_field_text(ctx, n1(category_field(e.letter)), std::string(1, print_control_letter(e.print_control)));
  recalculate(ctx, rows);
}

void load_apex_areas(calc::CalcContext& ctx, const platform::DosFs& fs, std::string_view xchange) {
  if (xchange.empty() || !fs.exists(xchange) || fs.is_directory(xchange)) return;
  const uint16_t k = ask(ctx, {9, 23, 14, 56}, 36, "APEX II", 25, "Import APEX II Dimensions? <N>", 53);
  if (k != 'Y' && k != 'y') return;
  const auto text = platform::read_whole_file(fs, xchange);
  // Removed as soon as it has been read, even if the reading failed, so the same areas are not
  // offered again. An answer other than Y leaves the file in place.
  fs.remove(xchange);
  if (!text) return;
  int rows = 0;
  const std::vector<double> areas = xchange_areas(*text);
  // An area becomes a row of that length and width 1, so length times width gives it back. Areas
  // 1200, 0 and 300 fill two rows, labelled F and O: the label follows the place in the list, not
  // the row.
  for (size_t i = 0; i < areas.size(); ++i)
    if (areas[i] > 0) fill_row(ctx, rows++, {areas[i], 1, std::string(1, kApexLabels[i])});
  // Also runs when no area is above 0; every dimension field is then emptied and the calculation
  // is not started.
  for (int f = rows * kRowFields; f < kDimensionFields; ++f) calc::set_field_text(ctx, n1(f), "");
  if (rows > 0) recalculate(ctx, rows);
}

}  // namespace tools
