#pragma once
// Where the field editor stands between its calls, beyond what the
// calculations keep in calc::EditorPosition (screen, section letter, page,
// current field, stop count, grid column, resume and start field). All of it
// survives the return to the section menu, so F4 there comes back to the very
// field the user left.
#include <cstdint>

namespace screens {

struct EditorState {
  // Where the next call of the editor starts when resume_flag is set
  // (resume_section 0 = not set); the field is calc's pos.resume_field.
  char resume_section = 0;
  int resume_screen = 0;
  bool resume_flag = false;

  // The report is saved when the work ends; cleared only by an exit without
  // saving.
  bool save_flag = true;
  // Screens left until the next automatic save; the program starts it at
  // autosave_screens.
  int autosave_counter = 0;

  // Where the text editor puts its cursor when the field is entered again; a
  // newly entered field starts at 0.
  int text_cursor = 0;
  int cursor_table = -1;  // the field (table and index) text_cursor belongs to
  int cursor_field = -1;

  // The message area of line 24 survives the next key once: a screen that
  // opens on its question reads a key the user never typed.
  bool keep_message = false;

  // The user chose to view a finished review analysis (the review hand-over).
  bool view_review = false;
};

}  // namespace screens
