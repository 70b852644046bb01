/*
 * Turns a loaded PAK back into PAK text and makes the result a menu item. build_a_pak runs the
 * questions first, and a No or ESC at one of them returns 0 with nothing written. custom_pak_bytes
 * then builds the whole file in memory, with pak_command_line undoing the in-memory form of a
 * command, and write_custom_pak passes the bytes to the safe writer. update_items follows the
 * write and points ctx.items at the new file. The text has to read back through the PAK reader, so
 * a change of syntax here must be matched there.
 */
#include "tamsu/menus/build_a_pak.h"

#include <cstdio>

#include "console/keyboard.h"
#include "console/screen_output.h"
#include "platform/key_codes.h"
#include "platform/safe_writer.h"
#include "tamsu/menus/messages.h"
#include "tamsu/pak/pak_setup.h"

namespace tamsu {

namespace {

constexpr std::string_view kStringTypes = "IJ";  // strings joined by the join byte
constexpr int kPromptRow = 21, kAnswerRow = 22;
constexpr size_t kAlignValues = 8;

// Bit n of the mask becomes the digit n, lowest first: 0x06 gives "12". A zero mask gives the
// empty text.
std::string mask_digits(uint8_t mask) {
  std::string out;
  for (int bit = 0; bit < 8; ++bit)
    if (mask & (1u << bit)) out += static_cast<char>('0' + bit);
  return out;
}

// Bytes are taken as unsigned, so those above 127 come out as 128 to 255 and not as negative
// numbers. A space follows each number, the last one too: 27, 69 gives "27 69 ".
std::string byte_list(std::string_view bytes) {
  std::string out;
  for (unsigned char b : bytes) out += std::to_string(b) + ' ';
  return out;
}

// The bytes as printable runs in quotes and the rest as numbers: never longer
// than the line they were read from, so that the file reads back.
std::string compact_byte_list(std::string_view bytes) {
  std::string out;
  bool quoted = false;
  for (unsigned char b : bytes) {
    const bool printable = b >= 32 && b <= 126;
    // A quote is written only where the kind of byte changes, and a quote inside a run is doubled.
    // The bytes 27, A and a double quote give 27 "A""" with a space after the closing quote.
    if (printable != quoted) {
      out += quoted ? "\" " : "\"";
      quoted = printable;
    }
    if (!printable)
      out += std::to_string(b) + ' ';
    else if (b == '"')
      out += "\"\"";
    else
      out += static_cast<char>(b);
  }
  if (quoted) out += "\" ";
  return out;
}

// A join byte closes one string and opens the next, so an empty body still gives a pair of quotes.
std::string quoted_strings(std::string_view joined) {
  std::string out = "\"";
  for (char c : joined) {
    if (c == kStringJoin)
      out += "\" \"";
    else if (c == '"')
      out += "\"\"";
    else
      out += c;
  }
  return out + '"';
}

// build_a_pak tests this result for an empty path before it uses it.
std::string item_file(const PrintContext& ctx, char letter) {
  return pak_file_path(ctx, std::string(kFormBase) + "-" + letter + ".PAK");
}

void clear_rows(console::Console& con) {
  console::clear_cells(con, kPromptRow, 1, 78);
  console::clear_cells(con, kAnswerRow, 1, 78);
}

// Y, or N / ESC; F3 (a headless run's last key) counts as ESC.
bool ask_yes(PrintContext& ctx, char& target, bool choose_target) {
  console::Console& con = ctx.con();
  for (;;) {
    if (choose_target) {
      console::clear_cells(con, kPromptRow, 1, 78);
      console::put_text(con, kPromptRow, 3, "BUILD CUSTOM PAK: ", 2);
      console::put_text_n(con, kPromptRow, 21, item_file(ctx, target), 8, 57);
    }
    const uint16_t k = menu_key(ctx);
    if (k == 'Y' || k == 'y') return true;
    if (k == 'N' || k == 'n' || k == key::Esc || k == key::F3) return false;
    // Control letters arrive as 1 to 9, so 3 gives 'A' + 2 = 'C'. Going round the loop again
    // redraws the path for the new letter.
    if (choose_target && k >= 1 && k <= 9) {
      target = static_cast<char>('A' + k - 1);  // Ctrl-A .. Ctrl-I
      continue;
    }
    console::beep(con);
  }
}

// Up to 40 printable characters; false on ESC.
bool read_title(PrintContext& ctx, std::string& title) {
  console::Console& con = ctx.con();
  console::clear_cells(con, kAnswerRow, 1, 78);
  console::put_text(con, kAnswerRow, 3, "Enter PAK title: ", 6);
  for (;;) {
    // The underscores fill the field to its full width and so wipe a character that Backspace
    // removed. The subtraction can't wrap, because the title starts empty and grows only while it
    // is below kCustomTitleMax.
    console::put_text(con, kAnswerRow, 20, title + std::string(kCustomTitleMax - title.size(), '_'), 7);
    console::set_cursor(con, kAnswerRow, 20 + static_cast<int>(title.size()));
    const uint16_t k = menu_key(ctx);
    // Enter is taken at any length, so an empty title is accepted.
    if (k == key::Enter) return true;
    if (k == key::Esc || k == key::F3) return false;
    if (k == key::Backspace) {
      if (!title.empty()) title.pop_back();
    } else if (k >= 32 && k <= 126 && title.size() < kCustomTitleMax) {
      title += static_cast<char>(k);
    } else {
      console::beep(con);
    }
  }
}

void update_items(PrintContext& ctx, char target, const std::string& path, const std::string& title_line) {
  // Index 2 is item C and index 0 is item A. The new item takes its printer_match from one of
  // these two, by the page set in use.
  const size_t source = ctx.st.page_set == 1 ? 2 : 0;
  PakItem& item = ctx.items[static_cast<size_t>(target - 'A')];
  // Drops the leading "T " that custom_title_line puts in front, which is the title mark of the
  // file and not part of the menu text.
  item.title = title_line.substr(2);
  item.path = path;
  item.enabled = true;
  item.printer_match = ctx.items[source].printer_match;
  // Items B and D get a page menu for the new A or C only when they are not enabled yet, so an
  // enabled one keeps its contents.
  if (target == 'A' && !ctx.items[1].enabled)
    ctx.items[1] = {"Single page menu for above item A.", "", true, kPageMenuItem};
  if (target == 'C' && !ctx.items[3].enabled)
    ctx.items[3] = {"Single page menu for above item C.", "", true, kPageMenuItem};
}

}  // namespace

std::string custom_title_line(const platform::Date& date, std::string_view title) {
  char head[40];
  // The year is reduced to two digits: 2025 gives 125, then 25.
  std::snprintf(head, sizeof head, "T [CUSTOM %d-%d-%02d] ", date.month, date.day, (date.year - 1900) % 100);
  return head + std::string(title);
}

std::string pak_command_line(const PakCommand& command) {
  const char type = command.type();
  std::string out(1, type);
  // With both masks zero the type stands alone. Type B with masks 0x06 and 0x08 gives "B12,3 ",
  // and with the first mask empty the comma still marks the second: "B,3 ".
  if (command.mask1 || command.mask2) {
    out += mask_digits(command.mask1);
    if (command.mask2) out += ',' + mask_digits(command.mask2);
  }
  out += ' ';
  const std::string_view body = command.body();
  if (kStringTypes.find(type) != std::string_view::npos) {
    out += quoted_strings(body);
  } else if (type == 'A') {
    // The eight alignment values; a line of seven had no line feeds after alignment.
    std::string values(body.substr(0, kAlignValues));
    values.resize(kAlignValues, '\0');
    out += byte_list(values);
  } else if (type == 'C') {
    // The length test below counts the prefix already in out, the list and the line end. As
    // numbers a byte takes up to four characters, while plain text in quotes takes one.
    const std::string list = byte_list(body);
    // A C line of text would outgrow the reader's line limit as numbers.
    out += out.size() + list.size() + 1 > kLineMax ? compact_byte_list(body) : list;
  } else if (type == 'X') {
    if (!body.empty()) {
      const auto first = static_cast<unsigned char>(body[0]);
      // A first byte of 255 is written as 0 and the rest unchanged, so a body of 255, 65 gives "0
      // 65 ".
      out += std::to_string(first == 255 ? 0 : first) + ' ' + byte_list(body.substr(1));
    }
  } else if (type == 'P') {
    // Bytes the body lacks read as 0, so a P line has two numbers even for a short body.
    const auto at = [&](size_t i) { return i < body.size() ? static_cast<unsigned char>(body[i]) : 0u; };
    out += std::to_string(at(0)) + ' ' + std::to_string(at(1));
  } else {
    out += body;
  }
  return out + '\n';
}

std::string custom_pak_bytes(const Pak& pak, const std::vector<bool>& to_print, bool reversed,
                             std::string_view title_line) {
  std::string out = "V 071387\n\n  THIS CUSTOM PAK MADE BY BUILD-PAK FROM PRINT.\n\n";
  out += title_line;
  out += "\n\n";
  const size_t n = pak.blocks.size();
  for (size_t k = 0; k < n; ++k) {
    const size_t i = reversed ? n - 1 - k : k;
    // Blocks past the end of to_print count as not selected.
    if (i >= to_print.size() || !to_print[i]) continue;
    const PakBlock& b = pak.blocks[i];
    out += (b.hidden ? "H " : "T ") + b.title + '\n';
    char numbers[80];
    std::snprintf(numbers, sizeof numbers, "N %d %d %d %d %d\n", b.ord, b.rep, b.pagetype, b.draft_ptype,
                  b.final_ptype);
    out += numbers;
    for (const PakCommand& c : b.commands) out += pak_command_line(c);
    out += "*\n\n";
  }
  return out;
}

Fault write_custom_pak(const platform::DosFs& fs, std::string_view dos_path, std::string_view bytes,
                       bool* unconfirmed) {
  platform::SafeWriter w(fs, dos_path);
  if (!w.ok()) return "build_a_pak() file open error";
  if (!w.write(bytes) || !w.commit()) return "build_a_pak() file write error";
  // Read only after a successful commit; on a fault the caller's flag keeps its value.
  if (unconfirmed) *unconfirmed = w.unconfirmed();
  return std::nullopt;
}

char build_a_pak(PrintContext& ctx, const std::vector<bool>& to_print) {
  console::Console& con = ctx.con();
  // Item C is offered first; ask_yes changes the letter when a control key picks another.
  char target = 'C';
  clear_rows(con);
  console::put_text(con, kAnswerRow, 1, "  (Y/N) Build custom PAK from selected pages?", 6);
  const bool go = ask_yes(ctx, target, true);
  std::string title;
  if (!go || !read_title(ctx, title)) return 0;
  const std::string path = item_file(ctx, target);
  if (path.empty()) error(ctx, "build_a_pak() file open error");
  if (ctx.program.fs.exists(path)) {
    console::clear_cells(con, kAnswerRow, 1, 78);
    console::put_text(con, kAnswerRow, 1, "  (Y/N) Overwrite existing PAK file?", 6);
    console::beep(con);
    // The letter can't change here, because the path has been made from it already.
    if (!ask_yes(ctx, target, false)) return 0;
  }
  const std::string title_line = custom_title_line(platform::today(), title);
  const bool reversed = (ctx.st.order_f == 'I' || ctx.st.order_f == 'i');
  bool unconfirmed = false;
  if (Fault f = write_custom_pak(ctx.program.fs, path, custom_pak_bytes(ctx.pak, to_print, reversed, title_line),
                                 &unconfirmed))
    error(ctx, *f);
  update_items(ctx, target, path, title_line);
  // The new file is in place at this point, so the user is only warned and the letter is still
  // returned.
  if (unconfirmed) warning(ctx, platform::kUnconfirmedSaveText);
  return target;
}

}  // namespace tamsu
