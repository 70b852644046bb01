#pragma once
// The state the calculations work on: the report's fields, the editor's
// position, the copies taken before an edit, the screen switch and the scratch
// buffer. The program owns one CalcContext and passes it down; nothing of it
// is global. The position is the session's, shared with the report and the
// field editor.
//
// What the field editor must do around every dispatcher call (it works in the
// shared position itself, so there is nothing to copy back):
//  - keep pos current: screen, section, page, field and stop_count (and
//    grid_column on the grid screens). During run_field_entry, pos.field is
//    still the field the cursor comes from (-1 when none); during
//    run_after_field it is the field being left.
//  - take pre_edit_copy (and, for a choice group, the other options' texts
//    into pre_edit_group) when editing of a field begins.
//  - expect pos changed afterwards: the grid column focus moves section,
//    page, screen (the position in the screen list), stop_count, grid_column,
//    column_first_field, resume_field and start_field.
//  - in a grid, propose the next stop of the whole table even when it lies
//    past the column: the column focus decides whether the cursor goes on
//    into the next column or the screen ends (-1).
//  - after run_after_field returns -2 from a grid, enter the previous screen
//    on pos.stop_count (the last reachable field of the column moved to).
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "calc/scratch_buffer.h"
#include "console/console.h"
#include "form/editor_position.h"
#include "form/field_values.h"
#include "form/form.h"

namespace calc {

struct CalcContext {
  CalcContext(console::Console& c, const form::Form& f, form::FieldValues& v, form::EditorPosition& p)
      : con(c), form(f), values(v), pos(p) {}

  console::Console& con;
  const form::Form& form;
  form::FieldValues& values;
  form::EditorPosition& pos;  // the session's

  // A handler tells that the field changed by comparing its text with this.
  std::string pre_edit_copy;
  // The other options of a choice group; [0] is the second option's copy.
  std::array<std::string, 9> pre_edit_group;

  // While 0, no handler writes to the screen; values are still stored.
  uint16_t display_on = 1;
  // Set by beep_once; cleared after every after-field pass.
  bool one_beep = false;
  // The client address of Q-1 between entering and leaving its lines
  // (client_letter.cpp).
  uint8_t client_address_flags = 0;

  ScratchBuffer scratch;
  // Called before the program ends for want of scratch space, so the report
  // and its addendum file are saved first. The frame installs it.
  std::function<void()> save_before_fatal;

  // Draws the value part of a field of the screen on show, exactly as the
  // screen draws it. The screens install it; redraw_field calls it.
  std::function<void(form::FieldRef)> paint_field;

  // Field-access state: the field table of the screen on show. The
  // dispatchers refresh it from pos.screen before every handler.
  int shown_table = -1;
};

}  // namespace calc
