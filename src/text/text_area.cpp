#include "text/text_area.h"

#include <algorithm>
#include <utility>

#include "console/screen_output.h"
#include "platform/video.h"

namespace text {

namespace {

using console::Console;

constexpr int kLastColumn = platform::kColumns - 1;

bool is_break(char c) { return c == ' ' || c == '-'; }

// How one line part takes its share of the text.
struct PartFill {
  int first = 0;        // first text index on the part
  int count = 0;        // characters on the part, run-on included
  bool gap = false;     // word wrap moved the rest of the row down
  bool hyphen = false;  // the row ends inside a word
};

struct Flow {
  std::vector<PartFill> fills;  // one per part, parts in table order
  std::vector<CellPos> cells;   // one per text index, and one for the end
};

// Parts in table order: entry by entry, first part then second.
std::vector<const LinePart*> parts_of(const TextArea& area) {
  std::vector<const LinePart*> parts;
  for (const LineEntry& e : area.lines)
    for (const LinePart& p : e.parts) parts.push_back(&p);
  return parts;
}

std::vector<LinePart*> parts_of(TextArea& area) {
  std::vector<LinePart*> parts;
  for (LineEntry& e : area.lines)
    for (LinePart& p : e.parts) parts.push_back(&p);
  return parts;
}

// The last part that can hold text; -1 for none.
int last_live_part(const std::vector<const LinePart*>& parts) {
  for (int i = static_cast<int>(parts.size()) - 1; i >= 0; --i)
    if (parts[i]->length > 0) return i;
  return -1;
}

Flow flow_text(const TextArea& area) {
  const std::vector<const LinePart*> parts = parts_of(area);
  const std::string& t = area.text;
  const int n = static_cast<int>(t.size());
  const int last = last_live_part(parts);
  const int margin = std::min(area.right_margin, kLastColumn);
  Flow flow;
  flow.fills.resize(parts.size());
  flow.cells.assign(n + 1, CellPos{});
  int k = 0;
  bool end_placed = false;
  for (int i = 0; i < static_cast<int>(parts.size()); ++i) {
    const LinePart& p = *parts[i];
    PartFill& fill = flow.fills[i];
    fill.first = k;
    if (p.length <= 0) continue;
    const int start = k;
    k += std::min(p.length, n - k);
    // The last part neither runs on nor wraps: what does not fit lies beyond the area.
    const bool more = k < n && k - start == p.length && i != last;
    const bool first_kind = (i % 2) == 0;
    if (more && first_kind) {
      // A word crossing the end runs on up to the next blank or hyphen, or the margin.
      while (k < n && !is_break(t[k - 1]) && p.col + (k - start) < margin) ++k;
      fill.hyphen = k < n && !is_break(t[k - 1]) && !is_break(t[k]);
    } else if (more) {
      // The character that would fall past the end takes the text after the
      // nearest blank or hyphen of the last 10 down with it; else the word splits.
      for (int j = k - 1; j >= std::max(start, k - 10); --j) {
        if (is_break(t[j])) {
          fill.gap = j + 1 < k;
          k = j + 1;
          break;
        }
      }
    }
    fill.count = k - start;
    for (int c = start; c < k; ++c) flow.cells[c] = {p.row, p.col + (c - start)};
    if (k == n && !end_placed) {
      // Where the next character would go: here while the part has room (or a
      // word may run on), else at the start of the next part.
      const bool run_on = first_kind && i != last && fill.count >= p.length && n > start && !is_break(t[n - 1]) &&
                          p.col + fill.count < margin;
      if (fill.count < p.length || run_on) {
        flow.cells[n] = {p.row, p.col + fill.count};
        end_placed = true;
      } else {
        for (int j = i + 1; j < static_cast<int>(parts.size()); ++j) {
          if (parts[j]->length > 0) {
            flow.cells[n] = {parts[j]->row, parts[j]->col};
            break;
          }
        }
        end_placed = true;
      }
    }
  }
  return flow;
}

void put_cell(Console& con, int row, int col, unsigned char c, int colour) {
  if (col > kLastColumn) return;
  console::put_char_at(con, row, col, c, colour);
}

int part_holding(const Flow& flow, const std::vector<LinePart*>& parts, int index) {
  int found = 0;
  for (int i = static_cast<int>(parts.size()) - 1; i >= 0; --i)
    if (parts[i]->length > 0 && flow.fills[i].first <= index) {
      found = i;
      break;
    }
  // Parts past the end of a text all start at its end: the first of them is
  // where the text stops, and those before it may still show what was deleted.
  for (int i = found - 1; i >= 0; --i) {
    if (parts[i]->length <= 0) continue;
    if (flow.fills[i].first < flow.fills[found].first) break;
    found = i;
  }
  return found;
}

}  // namespace

void SCREEN_CONVERT(Console& con, TextArea& area, const form::WrapLayout& layout) {
  area.lines.clear();
  area.total = layout.total;
  const int row = layout.first_row;
  LineEntry first;
  int next_row = row + 1;
  if (layout.first_width >= layout.first_part) {
    first.parts[0] = {row, layout.first_col, 0};
    first.parts[1] = {row, layout.first_col, layout.first_part};
  } else {
    first.parts[0] = {row, layout.first_col, layout.first_width};
    first.parts[1] = {row + 1, layout.cont_col, layout.first_part - layout.first_width};
    next_row = row + 2;
  }
  area.lines.push_back(first);
  int left = static_cast<int>(layout.total) - static_cast<int>(layout.first_part);
  // A continuation width of 0 would hold nothing: the area ends with the first entry.
  while (left > 0 && layout.cont_width > 0) {
    if (static_cast<int>(area.lines.size()) > kMaxFurtherEntries) {
      area.lines.clear();
      con.fail(2, std::string(kTooLargeText));
    }
    LineEntry e;
    for (LinePart& p : e.parts) {
      const int len = std::min<int>(left, layout.cont_width);
      p = {next_row++, layout.cont_col, len};
      left -= len;
    }
    area.lines.push_back(e);
  }
  const bool set = layout.cont_col != 0 || layout.cont_width != 0;
  area.right_margin = set ? layout.cont_col + layout.cont_width + kMarginBeyondWidth : kDefaultRightMargin;
}

void INIT_TEXT(Console& con, TextArea& area, std::string_view value) {
  if (value.size() + 1 >= static_cast<size_t>(kBufferBytes)) con.fail(2, std::string(kTooLongText));
  area.text.assign(value);
  if (!area.keep_cursor) area.cursor = 0;
  area.cursor = std::clamp(area.cursor, 0, static_cast<int>(area.text.size()));
  const std::vector<const LinePart*> parts = parts_of(std::as_const(area));
  for (const LinePart* p : parts) {
    if (p->length > 0) {
      console::set_cursor(con, p->row, p->col);
      break;
    }
  }
  redraw_text(con, area, 0, true);
}

bool redraw_text(Console& con, TextArea& area, int from, bool full) {
  if (!full && (con.top >= 0 || con.backend.key_ready())) return true;
  const Flow flow = flow_text(area);
  const std::vector<LinePart*> parts = parts_of(area);
  const std::string& t = area.text;
  const int n = static_cast<int>(t.size());
  const int margin = std::min(area.right_margin, kLastColumn);
  // A change at `from` can move the 10 characters before it to another row:
  // start with the part that holds the character before those.
  const int first_part = part_holding(flow, parts, std::max(0, from - 11));
  auto colour_of = [&](int index) {
    return index == area.marks.start || index == area.marks.end ? kMarkColour : kTextColour;
  };
  for (int i = first_part; i < static_cast<int>(parts.size()); ++i) {
    LinePart& p = *parts[i];
    if (p.length <= 0) continue;
    const PartFill& fill = flow.fills[i];
    for (int c = 0; c < fill.count; ++c) {
      const int index = fill.first + c;
      put_cell(con, p.row, p.col + c, static_cast<unsigned char>(t[index]), colour_of(index));
    }
    int drawn = fill.count;
    if (fill.hyphen) put_cell(con, p.row, p.col + drawn++, '-', kEmptyColour);
    for (int c = fill.count; c < p.length; ++c) {
      if (fill.gap) {
        put_cell(con, p.row, p.col + c, ' ', kGapColour);
      } else {
        const bool mark = fill.first + c == n && (area.marks.start == n || area.marks.end == n);
        put_cell(con, p.row, p.col + c, kEmptyChar, mark ? kMarkColour : kEmptyColour);
      }
    }
    drawn = std::max(drawn, p.length);
    // After a run-on the rest of the row up to the margin is blank; otherwise
    // only what an earlier run-on left there is blanked.
    const int clear_to = std::max(drawn > p.length ? margin + 1 - p.col : 0, p.used);
    for (int c = drawn; c < clear_to; ++c) put_cell(con, p.row, p.col + c, ' ', kGapColour);
    p.used = drawn;
    p.moved = fill.gap ? p.length - fill.count : 0;
    p.hyphen = fill.hyphen;
  }
  return false;
}

void clear_area(Console& con, TextArea& area) {
  bool placed = false;
  for (LinePart* p : parts_of(area)) {
    if (p->length <= 0) continue;
    const int width = std::max(p->length, p->used);
    for (int c = 0; c < width; ++c) put_cell(con, p->row, p->col + c, ' ', kGapColour);
    p->used = 0;
    p->moved = 0;
    p->hyphen = false;
    if (!placed) {
      console::set_cursor(con, p->row, p->col);
      placed = true;
    }
  }
  area.cursor = 0;
}

std::vector<CellPos> place_text(const TextArea& area) { return flow_text(area).cells; }

void place_cursor(Console& con, const TextArea& area) {
  const std::vector<CellPos> cells = place_text(area);
  const int index = std::clamp(area.cursor, 0, static_cast<int>(area.text.size()));
  CellPos at = cells[index];
  if (!at.visible()) {
    const std::vector<const LinePart*> parts = parts_of(area);
    const int last = last_live_part(parts);
    if (last < 0) return;
    at = {parts[last]->row, parts[last]->col + parts[last]->length};
  }
  console::set_cursor(con, at.row, std::min(at.col, kLastColumn));
}

void display_text(Console& con, const form::WrapLayout& layout, std::string_view value) {
  TextArea area;
  SCREEN_CONVERT(con, area, layout);
  area.text.assign(value.substr(0, std::min<size_t>(value.size(), kMaxText)));
  redraw_text(con, area, 0, true);
}

}  // namespace text
