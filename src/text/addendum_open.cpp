// The link between a form field and its addendum section.
#include <algorithm>

#include "console/keyboard.h"
#include "console/screen_output.h"
#include "console/status_rows.h"
#include "console/text_utils.h"
#include "text/addendum_writer.h"

namespace text {

namespace {

constexpr int kQuestionRow = console::kStatusRow, kQuestionCol = 1, kQuestionColour = 9;
constexpr int kErrorRow = console::kStatusRow, kErrorCol = 1, kErrorColour = 9;
constexpr size_t kPiece = kEditWidth;  // taken at a time
constexpr size_t kLookBack = 10;

std::string placeholder(const console::Console& con) {
  std::string p(kPlaceholder);
  return con.settings.upper_case() != 0 ? console::upper_text(p) : p;
}

// Case is ignored because placeholder() may have upper-cased the text. The length test comes first
// so that one index serves both strings.
bool is_placeholder(std::string_view text) {
  if (text.size() != kPlaceholder.size()) return false;
  for (size_t i = 0; i < text.size(); ++i)
    if (console::to_upper(static_cast<uint8_t>(text[i])) != console::to_upper(static_cast<uint8_t>(kPlaceholder[i])))
      return false;
  return true;
}

// Moves the field's text into the section from its empty line on; false (and
// nothing moved) when the lines would not fit.
bool move_field_text(AddendumWriter& w, int section, int at, std::string_view text) {
  const std::vector<std::string> pieces = split_field_text(text);
  AddendumPool& pool = w.addendum.pool;
  if (pieces.empty()) return true;
  // The first piece reuses the empty line `at`, so 200 characters without a blank or hyphen, cut
  // into 77, 77 and 46, need two free lines. Testing this before the first write keeps a refusal
  // from leaving half of the text behind.
  if (static_cast<int>(pieces.size()) - 1 > pool.free_count()) {
    no_free_lines(w.con);
    return false;
  }
  pool.line(at).text = pieces[0];
  int last = at;
  for (size_t k = 1; k < pieces.size(); ++k) {
    last = pool.insert_after(section, last);
    pool.line(last).text = pieces[k];
  }
  return true;
}

struct Counted {
  int start = -1;
  int chars = 0;
  int lines = 0;
};

// Rulers count neither as characters nor as lines, in step with import_lines, which skips them
// too.
Counted count_own_text(AddendumPool& pool, int section) {
  Counted c;
  c.start = section_head(pool, section, true);
  for (int i = c.start; i >= 0; i = pool.next(i)) {
    if (pool.line(i).ruler()) continue;
    c.chars += static_cast<int>(pool.line(i).text.size());
    ++c.lines;
  }
  return c;
}

// Answers yes at once when automatic import is set. Otherwise it waits for Y or N in either case;
// other keys, Esc included, are passed over.
bool ask_import(console::Console& con) {
  if (con.settings.auto_import_addendum() != 0) return true;
  console::put_text(con, kQuestionRow, kQuestionCol, kImportQuestion, kQuestionColour);
  console::set_cursor(con, kQuestionRow, kQuestionCol + static_cast<int>(kImportQuestion.size()) + 1);
  uint16_t k;
  do k = console::get_key(con);
  while (k != 'Y' && k != 'y' && k != 'N' && k != 'n');
  console::put_text(con, kQuestionRow, kQuestionCol, std::string(kImportQuestion.size() + 1, ' '),
                    console::colour::background);
  return k == 'Y' || k == 'y';
}

// The section's own text back into the field; its lines are freed.
std::string import_lines(AddendumPool& pool, int section, int start) {
  std::string joined;
  for (int i = start; i >= 0; i = pool.next(i)) {
    const AddendumLine& l = pool.line(i);
    if (l.ruler()) continue;
    // Empty lines in the middle add no second blank: "A", "" and "B" join to "A B".
    if (!joined.empty() && joined.back() != ' ') joined += ' ';
    joined += l.text;
  }
  const int before = pool.prev(start);
  for (int i = start; i >= 0;) {
    // The successor is read first, because remove() takes the line out of the chain.
    const int n = pool.next(i);
    pool.remove(section, i);
    i = n;
  }
  // When nothing stood before the freed lines, the section may have lost its head; an empty line
  // gives it one again.
  if (before < 0 && pool.head(section) < 0) pool.insert_after(section, -1);
  return joined;
}

void settle_field(AddendumWriter& w, int section, FieldOpen& f, bool moved) {
  AddendumPool& pool = w.addendum.pool;
  const std::string current = f.values.get(f.ref);
  // The field stands for the section when its text was moved there, or when it is empty or shows
  // the placeholder, and the section holds something. Other field text is left as it is.
  const bool linked = (moved || current.empty() || is_placeholder(current)) && !section_is_empty(pool, section);
  std::string text = current;
  if (linked) {
    const Counted c = count_own_text(pool, section);
    // Joining adds at most one blank between two lines, so the sum is an upper bound. Lines of 10
    // and 12 characters count as 22 + 2 = 24, which is under a field width of 30, and join to at
    // most 23.
    if (c.chars > 0 && c.chars + c.lines < f.width && ask_import(w.con))
      text = import_lines(pool, section, c.start);
    else
      text = placeholder(w.con);
  } else if (is_placeholder(current)) {
    // The section is empty here, so the placeholder would stand for nothing.
    text.clear();
  }
  if (static_cast<int>(text.size()) > f.width) text.resize(static_cast<size_t>(f.width));
  f.values.set(f.ref, text);
  f.area.text = text;
  f.area.cursor = 0;
}

}  // namespace

void no_free_lines(console::Console& con) {
  console::beep(con);
  console::put_text(con, kErrorRow, kErrorCol, kNoFreeLines, kErrorColour);
}

std::vector<std::string> split_field_text(std::string_view text) {
  std::vector<std::string> out;
  while (text.size() > kPiece) {
    size_t cut = std::string_view::npos, next = 0;
    // Runs from index 77 down to 67. A blank at 77 gives a piece of 77 characters, and the next
    // piece starts at 78. The rightmost break wins, which keeps the pieces as full as possible.
    for (size_t k = kPiece - 1; k + kLookBack >= kPiece - 1; --k) {
      if (text[k] == ' ') {
        cut = k;
        next = k + 1;
        break;
      }
      // A hyphen stays at the line's end, so it must fit there.
      if (text[k] == '-' && k + 1 <= static_cast<size_t>(kLineWidth)) {
        cut = k + 1;
        next = k + 1;
        break;
      }
    }
    if (cut == std::string_view::npos) {
      cut = kLineWidth;
      next = kLineWidth;
    }
    out.emplace_back(text.substr(0, cut));
    text.remove_prefix(next);
  }
  if (!text.empty()) out.emplace_back(text);
  return out;
}

// Overflowing text may go only to a section without text, so that it does not mix with what was
// written there.
bool can_overflow(AddendumWriter& w, int section) {
  return is_field_section(section) && !section_has_text(w.addendum.pool, section);
}

bool open_section(AddendumWriter& w, int section, FieldOpen* from) {
  AddendumPool& pool = w.addendum.pool;
  std::string moving;
  if (from) {
    // The whole text and the key that did not fit are gathered before the field's stored value is
    // cut to its width, so nothing typed is lost to the cut.
    moving = from->area.text;
    if (from->typed_key != 0) moving += static_cast<char>(from->typed_key);
    std::string kept = from->area.text;
    if (static_cast<int>(kept.size()) > from->width) kept.resize(static_cast<size_t>(from->width));
    from->values.set(from->ref, kept);
  }
  if (pool.head(section) < 0 && pool.insert_after(section, -1) < 0) {
    no_free_lines(w.con);
    return false;
  }
  int start = section_head(pool, section, false);
  if (start < 0) {
    no_free_lines(w.con);
    return false;
  }
  bool moved = false;
  int line = start, col = 0;
  // Text moves only into a section that is a single empty line. The placeholder is no text of the
  // user's and stays out.
  if (from && pool.line(start).text.empty() && pool.next(start) < 0 && !moving.empty() && !is_placeholder(moving)) {
    moved = move_field_text(w, section, start, moving);
    // After an overflow the cursor goes behind the moved text, so typing carries on where it was;
    // otherwise editing starts at the section's first line.
    if (moved && from->typed_key != 0) {
      line = pool.last_line(section);
      col = static_cast<int>(pool.line(line).text.size());
    }
  }
  edit_section(w, section, line, col);
  // Must follow the editing, since what the section holds now decides what the field shows.
  if (from) settle_field(w, section, *from, moved);
  return true;
}

}  // namespace text
