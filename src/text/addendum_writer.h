#pragma once
// The addendum writer: the sections menu, the link between a form field and
// its section, and the section editor. The frame builds one for the run and
// installs what lives above the text layer (the saves, the extraction, the
// zap question).
#include <functional>
#include <string>
#include <string_view>

#include "console/console.h"
#include "form/field_values.h"
#include "form/form.h"
#include "platform/dosfs.h"
#include "report/addendum_file.h"
#include "text/store_session.h"
#include "text/text_area.h"
#include "text/text_editor.h"

namespace text {

inline constexpr std::string_view kImportQuestion = "Import Addendum Field?";
inline constexpr std::string_view kNoFreeLines = "Error...No Free Addendum Lines!";
inline constexpr std::string_view kSectionsTitle = "ADDENDUM WRITER SECTIONS";

struct AddendumWriter {
  AddendumWriter(console::Console& c, const platform::DosFs& f, StoreSession& s) : con(c), fs(f), stores(s) {}
  AddendumWriter(const AddendumWriter&) = delete;
  AddendumWriter& operator=(const AddendumWriter&) = delete;

  console::Console& con;
  const platform::DosFs& fs;
  StoreSession& stores;
  Addendum addendum;
  Editor editor;                     // the current line's; the form's own editor keeps the field
  const form::Form* form = nullptr;  // the browse window lays documents out like their field

  // F2 in the section editor: the report and the addendum file; what went
  // wrong, empty when both were saved.
  std::function<std::string()> save;
  // Alt-X: extract a section from another report into this one; true when
  // the section changed. Line and column are the cursor's, updated.
  std::function<bool(int section, int& line, int& col)> extract;
  // Alt-Z: "ZAP Addendum <Y/N>? N"; true for yes.
  std::function<bool()> zap_question;
  // The program that prints a block file (PRTDX.COM beside the print program).
  std::function<std::optional<std::string>()> print_program;
  // A section chosen in the menu selects its field as the current field.
  std::function<void(int section)> select_field;
};

// The field a section is opened from.
struct FieldOpen {
  TextArea& area;  // the field's edit buffer
  form::FieldValues& values;
  form::FieldRef ref;
  int width = 0;           // the field's total length
  uint16_t typed_key = 0;  // the printable key that overflowed; 0 for Alt-A
};

// Beeps and says on line 24 that no line is free.
void no_free_lines(console::Console& con);

// The field's text in lines for its empty section: 78 characters each, the
// break at the last blank (dropped) or hyphen (kept) among the 78th back to
// the 68th; a word without one breaks after 77.
std::vector<std::string> split_field_text(std::string_view text);

// Opens the section from a field (`from` set) or from the menu, runs the
// section editor, and settles the field's text on the way back. False when
// the window could not be opened (no line free for the section's head).
bool open_section(AddendumWriter& w, int section, FieldOpen* from);

// The ADDENDUM WRITER SECTIONS menu until Esc or F3.
void sections_menu(AddendumWriter& w);

// Edits the section from the line and column until F3 or Esc.
void edit_section(AddendumWriter& w, int section, int line, int col);

// Whether a field's section may take the field's overflowing text.
bool can_overflow(AddendumWriter& w, int section);

}  // namespace text
