#pragma once
// Where the user is in the form, and where the editor starts next. One of
// these lives in the program's session; the report (whose saves write section,
// page and field into the header), the calculations and the field editor all
// refer to that one, so no copy can fall behind.
namespace form {

struct EditorPosition {
  int screen = 0;       // position in the screen list (directory index 0-28)
  char section = 0;     // current section letter; in the market grid that of the column
  int page = 0;         // screen number within the section, from 0
  int field = -1;       // field being left (or come from); -1 when none
  int stop_count = 0;   // of the screen; in a grid narrowed to the column
  int grid_column = 0;  // 1-4 in the market grid, 2-4 in the rental grid, else 0
  // First field of the grid column, for the digit jump and the "N" answer of
  // the end-of-screen question; the editor resets it to 0 after using it.
  int column_first_field = 0;

  // Where the next call of the section editor starts: with resume_flag set
  // on screen resume_screen of the section; the field editor then enters
  // resume_field (-1 = not set) or start_field.
  bool resume_flag = false;
  int resume_screen = 0;
  int resume_field = -1;
  int start_field = -1;
};

}  // namespace form
