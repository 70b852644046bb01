#pragma once
// What the field editor keeps between its calls beside the session's
// form::EditorPosition (where the cursor is and where it starts next). All of
// it survives the return to the section menu.
#include <cstdint>

namespace screens {

struct EditorState {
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
