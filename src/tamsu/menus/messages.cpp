/*
 * Builds the text of warnings, errors and notices, shows them as boxes, and asks the one-line
 * questions on row 24. warning, info and error pass through show_box, which completes the text and
 * gives it to ctx.dialogue.message; with the screen dialogue that comes back here to
 * show_message_box. parse_error and pak_error add a position and end in error, which leaves the
 * program. What a box or ask_stop covers is put back or cleared, and the cursor returns to where
 * it was.
 */
#include "tamsu/menus/messages.h"

#include <cstdio>

#include "console/keyboard.h"
#include "console/screen_output.h"
#include "console/windows.h"
#include "platform/key_codes.h"

namespace tamsu {

namespace {

struct Kind {
  const char* prefix;
  int colour;
  const char* title;
  bool ctrl_v_closes;
};

// The enum value is the index, unchecked, so the rows must stay in the order of MessageKind.
const Kind& kind_of(MessageKind k) {
  static const Kind kinds[] = {
      {"WARNING: ", 9, " Warning Message ", true},
      {"ERROR: ", 10, " Error Message ", true},
      {"INFORMATIONAL: ", 7, " Informational Message ", false},
  };
  return kinds[static_cast<int>(k)];
}

constexpr uint16_t kCtrlV = 22;
constexpr int kBoxTop = 10, kBoxLeft = 5, kBoxRight = 74;

// scroll_window takes column before row, unlike the row-first Rect of the boxes.
void clear_row(console::Console& con, int row) {
  console::scroll_window(con, {0, row, 79, row}, 0, console::attribute(con, console::colour::background));
}

// Keys typed before a question are not its answer.
void drop_typed_keys(console::Console& con) {
  while (con.backend.key_ready()) con.backend.read_key();
}

void show_box(PrintContext& ctx, MessageKind kind, std::string_view message) {
  ctx.dialogue.message(kind, message_text(kind, message));
}

}  // namespace

// Takes the finished text of message_text and only wraps it. The area under the box is saved
// before drawing and restored after the closing key.
void show_message_box(PrintContext& ctx, MessageKind kind, const std::string& text) {
  const Kind& k = kind_of(kind);
  console::Console& con = ctx.con();
  const console::Cursor cursor = console::read_cursor(con);
  const std::vector<std::string> lines = wrap_message(text);
  // One row for each line plus the two borders: two lines give rows 10 to 13, with the text on
  // rows 11 and 12.
  const console::Rect box{kBoxTop, kBoxLeft, kBoxTop + 1 + static_cast<int>(lines.size()), kBoxRight};
  console::save_window(con, box);
  console::scroll_window(con, {box.left, box.top, box.right, box.bottom}, 0, console::attribute(con, k.colour));
  console::draw_box(con, box);
  const int width = box.right - box.left + 1;
  // The box is 70 columns wide, so the 15 characters of " Error Message " start at 5 + (70 - 15) /
  // 2 = column 32.
  auto centre = [&](int row, std::string_view t, int colour) {
    console::put_text(con, row, box.left + (width - static_cast<int>(t.size())) / 2, t, colour);
  };
  centre(box.top, k.title, console::colour::title);
  centre(box.bottom, " Press RETURN to continue ", 8);
  for (size_t i = 0; i < lines.size(); ++i)
    console::put_text(con, kBoxTop + 1 + static_cast<int>(i), kBoxLeft + 1, lines[i], k.colour);
  console::beep(con);
  for (;;) {
    const uint16_t key = console::get_key(con);
    // Ctrl-V closes warnings and errors too, but an informational box waits for RETURN.
    if (key == key::Enter || (k.ctrl_v_closes && key == kCtrlV)) break;
    if ((key & 0xFF) != 0) console::beep(con);  // extended keys are passed over
  }
  console::restore_window(con, box);
  console::set_cursor(con, cursor.row, cursor.col);
}

std::string message_text(MessageKind kind, std::string_view message) {
  std::string text = kind_of(kind).prefix;
  // One place is kept for the final stop. "ERROR: " takes 7, leaving 292 for the message, so the
  // whole is at most 300 characters.
  const size_t room = kMessageMax - text.size() - 1;
  text += message.substr(0, room);
  text += '.';
  return text;
}

std::vector<std::string> wrap_message(std::string_view text) {
  std::vector<std::string> lines;
  const size_t width = kBoxWidth;
  while (!text.empty() && lines.size() < 99) {
    if (text.size() <= width) {
      lines.emplace_back(text);
      break;
    }
    // Looks at 69 characters, so that a blank just after a full line of 68 still counts as the
    // break.
    size_t cut = text.substr(0, width + 1).rfind(' ');
    if (cut == std::string_view::npos || cut == 0) {
      // No usable blank: a long word is split at 68. A blank at position 0 is treated the same
      // way, as breaking there would give an empty line.
      lines.emplace_back(text.substr(0, width));
      text.remove_prefix(width);
    } else {
      lines.emplace_back(text.substr(0, cut));
      text.remove_prefix(cut + 1);  // the blank at the break is dropped
    }
  }
  return lines;
}

void warning(PrintContext& ctx, std::string_view message) { show_box(ctx, MessageKind::warning, message); }

void info(PrintContext& ctx, std::string_view message) { show_box(ctx, MessageKind::info, message); }

// Callers put no return after this call and rely on its not coming back. The flag is therefore set
// before exit_program.
void error(PrintContext& ctx, std::string_view message) {
  show_box(ctx, MessageKind::error, message);
  ctx.nothing_failed = false;
  frame::exit_program(ctx.program, ctx.options.headless ? 1 : 0, "");
}

// The list of accepted versions must be printed first, because error does not return.
void parse_error(PrintContext& ctx, const ParseError& e, std::string_view file) {
  if (e.show_versions) {
    ctx.dialogue.clear_screen();
    std::string list =
        "Print version: " + std::string(kPrintVersion) + "\n\nPAK/PCD files. Version numbers that will work:\n";
    for (std::string_view v : kAcceptedVersions) list += "    " + std::string(v) + "\n";
    print_text(ctx, list);
  }
  error(ctx, std::string(parse_message(e.code)) + ". {L" + std::to_string(e.line) + " [" + std::string(file) + "]}");
}

void pak_error(PrintContext& ctx, std::string_view message, int block, int command, std::string_view file) {
  error(ctx, std::string(message) + ". {B" + std::to_string(block) + " C" + std::to_string(command) + " [" +
                 std::string(file) + "]}");
}

// RETURN and F3 count as yes, so a second F3 confirms the first. A headless run gets yes at once
// without touching the console, which lets the menus end.
bool ask_stop(PrintContext& ctx) {
  if (ctx.options.headless) return true;
  console::Console& con = ctx.con();
  const console::Cursor cursor = console::read_cursor(con);
  console::put_text(con, 24, 0, "Do you want to stop. Y/N <Y> _", console::colour::prompt);
  console::set_cursor(con, 24, 29);
  // Empties the backend's keyboard only; a key pushed on the console stays and can still answer.
  drop_typed_keys(con);
  bool yes = true;
  for (;;) {
    const uint16_t key = console::get_key(con);
    if (key == key::Enter || key == 'Y' || key == 'y' || key == key::F3) break;
    if (key == 'N' || key == 'n') {
      yes = false;
      break;
    }
    console::beep(con);
  }
  clear_row(con, 24);
  console::set_cursor(con, cursor.row, cursor.col);
  return yes;
}

void hit_return(PrintContext& ctx) { ctx.dialogue.hit_return(); }

// The 14 characters from column 65 end at 78, which puts the cursor in the last column, 79.
void hit_return_on_screen(PrintContext& ctx) {
  console::Console& con = ctx.con();
  constexpr std::string_view text = "* Hit RETURN *";
  console::put_text(con, 24, 65, text, 10);
  console::set_cursor(con, 24, 65 + static_cast<int>(text.size()));
  drop_typed_keys(con);
  while (console::get_key(con) != key::Enter) console::beep(con);
  clear_row(con, 24);
}

uint16_t menu_key(PrintContext& ctx) {
  console::Console& con = ctx.con();
  // The F3 leads to ask_stop, which says yes in a headless run, so a menu loop cannot spin without
  // input.
  if (ctx.options.headless && con.top < 0) return key::F3;
  return console::get_key(con);
}

void print_text(PrintContext& ctx, std::string_view text) { ctx.dialogue.listing(text); }

// Interprets the control characters itself and follows the position in at; the real cursor is set
// once, after the last character.
void print_text_on_screen(PrintContext& ctx, std::string_view text) {
  console::Console& con = ctx.con();
  console::Cursor at = console::get_logical_cursor(con);
  for (char c : text) {
    if (c == '\a') {
      console::beep(con);
      continue;
    }
    if (c == '\r') {
      at.col = 0;
    } else if (c == '\n') {
      at.col = 0;
      ++at.row;
    } else if (c == '\t') {
      // Moves to the next multiple of 8, at least one column on: 10 goes to 16, 16 to 24, and 79
      // to 80, which wraps below.
      at.col = (at.col / 8 + 1) * 8;
    } else {
      console::put_char_at(con, at.row, at.col, static_cast<uint8_t>(c), console::colour::background);
      ++at.col;
    }
    if (at.col >= 80) {
      at.col = 0;
      ++at.row;
    }
    // Row 24 is the last one. The screen moves up a line and writing goes on in the freed row.
    if (at.row > 24) {
      console::scroll_window(con, {0, 0, 79, 24}, 1, console::attribute(con, console::colour::background));
      at.row = 24;
    }
  }
  console::set_cursor(con, at.row, at.col);
}

}  // namespace tamsu
