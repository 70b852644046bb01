/*
 * Asks for a target letter and a title on screen rows 21 and 22, then saves the marked blocks of
 * the loaded PAK as a new text file. custom_pak_text() builds the whole text in memory, with one
 * command_line() per command, before write_custom_pak() opens the file. The menu items change only
 * after a successful commit, so cancelling or a failed write leaves them as they were.
 */
#include "print/build_a_pak.h"

#include <cctype>
#include <cstdio>

#include "console/keyboard.h"
#include "console/screen_output.h"
#include "platform/key_codes.h"
#include "platform/safe_writer.h"
#include "print/messages.h"
#include "print/pak_setup.h"

namespace print {

namespace {

constexpr size_t kTitleMax = 40;

// "12,3": the bit numbers of mask1, then of mask2 after a comma.
std::string modifiers(const PakCommand& c) {
  // mask1 = 0x06 and mask2 = 0x08 give "12,3"; with mask1 = 0 the comma comes first, as in ",3".
  std::string out;
  for (int b = 0; b < 8; ++b)
    if (c.mask1 & (1u << b)) out += static_cast<char>('0' + b);
  if (c.mask2) {
    out += ',';
    for (int b = 0; b < 8; ++b)
      if (c.mask2 & (1u << b)) out += static_cast<char>('0' + b);
  }
  return out;
}

std::string numbers(std::string_view bytes, bool zero_for_255_first) {
  std::string out;
  for (size_t i = 0; i < bytes.size(); ++i) {
    unsigned v = static_cast<unsigned char>(bytes[i]);
    // Only the first byte is mapped: 255 10 is written as "0 10 ", while a later 255 stays 255.
    if (i == 0 && zero_for_255_first && v == 255) v = 0;
    out += std::to_string(v) + " ";
  }
  return out + "\n";
}

std::string command_line(const PakCommand& c) {
  const std::string_view body = c.body();
  std::string out(1, c.type());
  out += modifiers(c) + " ";
  if (body.find(kStringJoin) != std::string_view::npos || c.type() == 'I' || c.type() == 'J') {
    bool first = true;
    size_t start = 0;
    for (;;) {
      const size_t at = body.find(kStringJoin, start);
      // For the last string, at is npos and the length is far too large; substr cuts it at the end
      // of the body.
      const std::string_view s = body.substr(start, at - start);
      if (!first) out += ' ';
      first = false;
      out += '"';
      // A quote inside a string is doubled, so that it can be told from the closing one.
      for (char ch : s) out += ch == '"' ? std::string("\"\"") : std::string(1, ch);
      out += '"';
      if (at == std::string_view::npos) break;
      start = at + 1;
    }
    return out + "\n";
  }
  switch (c.type()) {
    case 'C': return out + numbers(body, false);
    case 'X': return out + numbers(body, true);
    case 'A': return out + numbers(body.substr(0, 8), false);
    case 'P':
      // A missing byte is written as 0, so the line has two numbers even for an empty body.
      return out + std::to_string(body.size() > 0 ? static_cast<unsigned char>(body[0]) : 0) + " " +
             std::to_string(body.size() > 1 ? static_cast<unsigned char>(body[1]) : 0) + "\n";
    default: return out + std::string(body) + "\n";
  }
}

}  // namespace

std::string custom_pak_text(const Pak& pak, const std::vector<bool>& marked, char order_f, const std::string& title,
                            const platform::Date& date) {
  char head[96];
  std::snprintf(head, sizeof head, "T [CUSTOM %d-%d-%02d] ", date.month, date.day, date.year % 100);
  std::string out = "V 071387\n\n  THIS CUSTOM PAK MADE BY BUILD-PAK FROM PRINT.\n\n";
  out += head + title + "\n\n";
  const size_t n = pak.blocks.size();
  const bool reverse = order_f == 'I' || order_f == 'i';
  for (size_t k = 0; k < n; ++k) {
    // With three blocks in reverse order, k = 0 takes block 2. The marks go by the block's place
    // in the PAK, not by output order, and a block past the end of marked counts as unmarked.
    const size_t i = reverse ? n - 1 - k : k;
    if (i >= marked.size() || !marked[i]) continue;
    const PakBlock& b = pak.blocks[i];
    out += std::string(b.hidden ? "H " : "T ") + b.title + "\n";
    out += "N " + std::to_string(b.ord) + " " + std::to_string(b.rep) + " " + std::to_string(b.pagetype) + " " +
           std::to_string(b.draft_ptype) + " " + std::to_string(b.final_ptype) + "\n";
    for (const PakCommand& c : b.commands) out += command_line(c);
    out += "*\n\n";
  }
  return out;
}

bool write_custom_pak(PrintContext& ctx, const std::string& dos_path, const std::string& text) {
  platform::SafeWriter w(ctx.program.fs, dos_path);
  // The chain stops at the first failure, so commit() runs only after the whole text was accepted.
  if (!w.ok() || !w.write(text) || !w.commit()) {
    warning(ctx, "build_a_pak() file write error");
    return false;
  }
  return true;
}

bool build_a_pak(PrintContext& ctx, int page_set, const std::vector<bool>& marked) {
  console::Console& con = ctx.con();
  char target = 'C';
  std::string path;
  for (;;) {
    path = pak_file_path(ctx, std::string(kFormBase) + "-" + target + ".PAK");
    console::clear_cells(con, 21, 1, 78);
    console::clear_cells(con, 22, 1, 78);
    console::put_text(con, 21, 3, "BUILD CUSTOM PAK: ", 2);
    console::put_text(con, 21, 21, path, 8);
    console::put_text(con, 22, 1, "  (Y/N) Build custom PAK from selected pages?", 6);
    const uint16_t k = menu_key(ctx);
    // Codes 1 to 9 choose the letters A to I: 3 gives 'C'. The prompt is then redrawn with the new
    // path.
    if (k >= 1 && k <= 9) {
      target = static_cast<char>('A' + k - 1);
      continue;
    }
    if (k == 'Y' || k == 'y') break;
    if (k == 'N' || k == 'n' || k == key::Esc || k == key::F3) return false;
    console::beep(con);
  }
  console::clear_cells(con, 22, 1, 78);
  console::put_text(con, 22, 3, "Enter PAK title: ", 6);
  console::put_text(con, 22, 20, std::string(kTitleMax, '_'), 6);
  std::string title;
  for (;;) {
    console::set_cursor(con, 22, 20 + static_cast<int>(title.size()));
    const uint16_t k = menu_key(ctx);
    if (k == key::Esc || k == key::F3) return false;
    if (k == key::Enter) break;
    if (k == key::Backspace) {
      if (!title.empty()) {
        // Shortened first, so that size() gives the column of the removed character: from five
        // characters to four, the underscore goes to column 24.
        title.pop_back();
        console::put_char_at(con, 22, 20 + static_cast<int>(title.size()), '_', 6);
      }
    } else if (k >= 32 && k <= 126 && title.size() < kTitleMax) {
      // Drawn before the append, while size() is still the offset of the new character. At
      // kTitleMax characters a further one only beeps.
      console::put_char_at(con, 22, 20 + static_cast<int>(title.size()), static_cast<uint8_t>(k), 6);
      title += static_cast<char>(k);
    } else {
      console::beep(con);
    }
  }
  if (ctx.program.fs.exists(path)) {
    console::clear_cells(con, 22, 1, 78);
    console::put_text(con, 22, 1, "  (Y/N) Overwrite existing PAK file?", 6);
    console::beep(con);
    for (;;) {
      const uint16_t k = menu_key(ctx);
      if (k == 'Y' || k == 'y') break;
      if (k == 'N' || k == 'n' || k == key::Esc || k == key::F3) return false;
      console::beep(con);
    }
  }
  const std::string text = custom_pak_text(ctx.pak, marked, ctx.st.order_f, title, platform::today());
  if (!write_custom_pak(ctx, path, text)) return false;
  // target is 'A' to 'I', so the index runs from 0 to 8.
  const size_t t = static_cast<size_t>(target - 'A');
  PakItem& item = ctx.items[t];
  // The heading comes before every block, so the first match is the heading even if a block title
  // holds the same text. The item title starts after "T ", for example "[CUSTOM 7-4-87] My title".
  const size_t at = text.find("T [CUSTOM");
  item.title = text.substr(at + 2, text.find('\n', at) - at - 2);
  item.path = path;
  item.enabled = true;
  item.printer_match = ctx.items[page_set == 0 ? 0 : 2].printer_match;
  // The slot after A or C becomes its single page menu only if it is not enabled, so an entry
  // already in use there is kept.
  if (target == 'A' && !ctx.items[1].enabled) ctx.items[1] = {"Single page menu for above item A.", "", true, kPageMenuItem};
  if (target == 'C' && !ctx.items[3].enabled) ctx.items[3] = {"Single page menu for above item C.", "", true, kPageMenuItem};
  return true;
}

}  // namespace print
