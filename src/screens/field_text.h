#pragma once
// A text-like field (TEXT, NUMBER, ADJUST, CODE, RTEXT) edited by the text
// editor through its wrap layout, and what is kept of the typing: numbers are
// read and formatted again, right texts moved to the right.
#include <span>

#include "form/screen_records.h"
#include "screens/form_session.h"

namespace screens {

inline constexpr int kModeCells = 8;  // " INSERT " / "OVERTYPE" at line 24, column 1

// Edits field i of the table on show (pos.screen) from the kept text cursor
// and stores the result, cut to the field width. The key that ended the edit
// is left for get_key.
void edit_text_field(FormSession& s, std::span<const form::FieldRecord> fields, std::span<const form::WrapLayout> wraps,
                     int i);

// The head of a choice group that may hold a text, as a free text of the
// head's width on its row.
void edit_head_text(FormSession& s, std::span<const form::FieldRecord> fields, int head);

// The text as stored, at most the field width, after the edit of a field of
// this record ended with `ended`; `text` is the whole of what was typed. Types
// 5 and 9 are read whole as a number (or as the zero text, in any case) and
// formatted into the width when left with Enter, Tab or Shift-Tab, or when
// the number is longer than the width; ADJUST shows its sign exactly when
// signed_adjustments is set. Type 13 is moved to the right end of its width.
// Any other text stays as typed, cut to the width. True when a number was
// formatted.
bool finish_text(console::Console& con, const form::FieldRecord& f, std::string& text, int ended);

}  // namespace screens
