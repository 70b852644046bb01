/*
 * Copies values from another report's file into the open one, either grid columns or the whole
 * section on screen. Both entry points ask for the report, read the needed values by their
 * position in table order, and change current values once the reading has succeeded. The section
 * copy also runs the after-field work for each field it stores, moving the shared calc position
 * from screen to screen and putting it back at the end. Both end in finish, which turns the
 * display on and runs the display hooks of the current page.
 */
#include "tools/extract.h"

#include <algorithm>

#include "calc/dispatch.h"
#include "calc/field_access.h"
#include "calc/grid_pages.h"
#include "console/keyboard.h"
#include "console/text_utils.h"
#include "form/addendum_fields.h"
#include "form/screen_directory.h"
#include "tools/extract_dialog.h"
#include "tools/report_reader.h"

namespace tools {

namespace {

// A value cut to the field's width: leading blanks go first.
std::string fitted(std::string_view value, size_t width) {
  // A value that fits keeps its leading blanks. A longer one loses them before the cut, so "
  // 12345" in a field of 5 gives "12345" and not "  123".
  if (value.size() > width) value = console::skip_blanks(value);
  return std::string(value.substr(0, width));
}

// The first addendum file of the other report that exists.
std::string other_addendum(ExtractContext& x, std::string_view report) {
  // The path hook may be unset; extract_section takes the empty string as no addendum to read.
  if (!x.addendum_paths) return {};
  for (const std::string& p : x.addendum_paths(report))
    if (!p.empty() && x.fs.exists(p)) return p;
  return {};
}

// Works from c.pos, so a caller that moved the position must restore it first.
void finish(ExtractContext& x) {
  calc::CalcContext& c = x.calc;
  c.display_on = 1;
  calc::refresh_field_access(c);
  calc::run_display_hooks(c, c.pos.page, c.pos.section);
}

}  // namespace

void extract_comps(ExtractContext& x) {
  calc::CalcContext& c = x.calc;
  const calc::GridPage* g = calc::grid_page_of_screen(c.pos.screen);
  if (!g) return;
  const int column = c.pos.grid_column;
  const bool single = column > calc::first_column(*g);
  ExtractDialog d(c.con, single ? kExtractCompTitle : kExtractAllCompsTitle);
  const auto path = ask_report(x, d);
  if (!path) return;
  // column_start[0] belongs to column 1, so these defaults cover columns 2 to 4 as one run, up to
  // but not including column_start[4].
  int from_column = 2, to_first = g->column_start[1], count = g->column_start[4] - g->column_start[1];
  if (single) {
    int n = -1;
    // ask gives nullopt for an empty answer, so a first character exists here. n stays -1 until S
    // or a digit from 0 to 3 arrives, and a bad answer repeats the question.
    for (;;) {
      const auto a = d.ask(kComparablePrompt, 1);
      if (!a) return;
      const char ch = static_cast<char>(console::to_upper(static_cast<uint8_t>((*a)[0])));
      if (ch == 'S')
        n = 0;
      else if (ch >= '0' && ch <= '3')
        n = ch - '0';
      if (n >= 0) break;
      d.error(kInvalidComparable);
    }
    // Answer 2 gives from_column 3, whose values start at column_start[2]. The count is taken from
    // the column being filled, not from the source column.
    from_column = n + 1;
    to_first = g->column_start[static_cast<size_t>(column - 1)];
    count = g->column_start[static_cast<size_t>(column)] - to_first;
    // Answer 0 takes the other report's first column, for the first comparable only.
    if (n == 0 && column != 2) return;
  }
  const int position = form::table_start(g->table) + g->column_start[static_cast<size_t>(from_column - 1)];
  const auto values = read_values(x.fs, *path, position, count);
  if (!values) {
    d.error(kBadReport);
    return;
  }
  for (int k = 0; k < count; ++k) {
    const calc::Field f{g->table, to_first + k};
    // A place without a field record is skipped while k still advances, so later values stay
    // matched to their fields.
    const form::FieldRecord* rec = c.form.field(f);
    if (!rec) continue;
    c.values.set(f, fitted((*values)[static_cast<size_t>(k)], rec->width));
  }
  finish(x);
}

void extract_section(ExtractContext& x) {
  calc::CalcContext& c = x.calc;
  const char section = c.pos.section;
  ExtractDialog d(c.con, kExtractSectionTitle);
  const auto path = ask_report(x, d);
  if (!path) return;
  struct Place {
    int screen;
    int table;
    int first;
    int count;
  };
  // A screen without a table has no values in the report and is left out. The index into places is
  // also the index into read, so both must keep the same order.
  std::vector<Place> places;
  for (int n = 1; n <= form::screen_count_of(section); ++n) {
    const int screen = form::screen_at(section, n);
    const int table = form::table_of(screen);
    if (table >= 0) places.push_back({screen, table, form::table_start(table), form::table_size(table)});
  }
  std::vector<std::vector<std::string>> read;
  for (const Place& p : places) {
    auto v = read_values(x.fs, *path, p.first, p.count);
    if (!v) {
      d.error(kBadReport);
      return;
    }
    read.push_back(std::move(*v));
  }
  // The addendum sections of the section's fields, read before anything changes.
  bool asked = false, with_addendum = false;
  std::vector<std::pair<int, text::LineChain>> chains;
  const std::string other_add = other_addendum(x, *path);
  for (const Place& p : places)
    for (int i = 0; i < p.count; ++i) {
      const int index = form::addendum_index(form::field_id(p.screen, i));
      if (index < 0) continue;
      // The question comes up once, at the first field that has an addendum section; a section
      // without such fields is not asked about. Esc or an empty answer counts as N.
      if (!asked) {
        asked = true;
        for (;;) {
          const auto a = d.ask(kWithAddendumPrompt, 1);
          const char ch = a ? static_cast<char>(console::to_upper(static_cast<uint8_t>((*a)[0]))) : 'N';
          if (ch == 'Y' || ch == 'N') {
            with_addendum = ch == 'Y';
            break;
          }
          d.error(kInvalidResponse);
        }
      }
      if (!with_addendum || other_add.empty()) continue;
      const int s = text::section_of_addendum_field(index);
      auto chain = text::load_other_chain(x.addendum.addendum, x.fs, other_add, s);
      if (chain) {
        // An incomplete chain is still kept: after the message, the lines that were loaded replace
        // the section.
        if (!chain->complete) text::no_free_lines(c.con);
        chains.emplace_back(s, *chain);
      }
    }

  // The loop below overwrites the position for every screen, so it is saved whole.
  const form::EditorPosition kept = c.pos;
  const int shown = c.pos.screen;
  for (size_t k = 0; k < places.size(); ++k) {
    const Place& p = places[k];
    const auto fields = c.form.field_table(p.screen);
    c.pos.screen = p.screen;
    c.pos.section = section;
    c.pos.page = form::screen_number_in_section(p.screen) - 1;
    c.pos.stop_count = form::stop_count(fields);
    // Fields of the other screens are calculated with the display off, so that their output does
    // not land on the screen being shown.
    c.display_on = p.screen == shown ? 1 : 0;
    calc::refresh_field_access(c);
    for (int i = 0; i < p.count && i < static_cast<int>(fields.size()); ++i) {
      const calc::Field f{p.table, i};
      // The old value has to be saved before set replaces it, because the after-field work runs
      // with it as the text from before the edit.
      c.pre_edit_copy = c.values.get(f);
      c.values.set(f, fitted(read[k][static_cast<size_t>(i)], fields[static_cast<size_t>(i)].width));
      if (p.screen == shown) calc::redraw_field(c, f);
      // pos.field counts from 0, while run_after_field is given the number from 1: the first field
      // is 0 here and 1 there.
      c.pos.field = i;
      calc::run_after_field(c, i + 1, 13);
    }
  }
  // The sections are replaced after the last field's calculation, and the position goes back
  // before finish, which reads the page and section from it.
  for (const auto& [s, chain] : chains) text::replace_section(x.addendum.addendum.pool, s, chain);
  c.pos = kept;
  finish(x);
  console::clear_pushed_keys(c.con);
}

}  // namespace tools
