/*
 * Parses the text of a pak into blocks of commands and puts the blocks in the wanted order.
 * loadpak checks the version and the title line, then reads blocks until the end of the file: a T
 * or H line, a line of five numbers, and commands up to a * line. A ParseFailure is caught and
 * returned as error, while an order letter that set_pakorder does not know becomes fault; the pak
 * is handed over only when both steps succeed.
 */
#include "tamsu/pak/pak_loader.h"

#include <algorithm>
#include <cctype>

#include "tamsu/pak/text_case.h"

namespace tamsu {

namespace {

constexpr std::string_view kCommandTypes = ":ABCDEGIJKLOPRSWXZ{";
constexpr int kCommandLinesMax = 36;  // commands and the end line, counted as read

void read_block_numbers(LineReader& r, PakBlock& b) {
  const std::vector<int> n = r.read_number_line(5);
  b.ord = n[0];
  b.rep = n[1];
  b.pagetype = n[2];
  b.draft_ptype = n[3];
  b.final_ptype = n[4];
  if (b.rep <= 0) r.fail(ParseCode::copies_range);
}

}  // namespace

bool set_pakorder(Pak& pak, char order_f) {
  switch (upper(order_f)) {
    case 'N': return true;
    case 'I': std::reverse(pak.blocks.begin(), pak.blocks.end()); return true;
    case 'A':
      // Every block with an ord keeps its place among equals; ord 0 is not printed.
      std::erase_if(pak.blocks, [](const PakBlock& b) { return b.ord == 0; });
      // Blocks with ords 2, 0, 1, 2 in the file come out as the third, the first, then the fourth;
      // the second is gone.
      std::stable_sort(pak.blocks.begin(), pak.blocks.end(),
                       [](const PakBlock& a, const PakBlock& b) { return a.ord < b.ord; });
      return true;
    default: return false;
  }
}

Parsed<Pak> loadpak(std::string_view bytes, char order_f, int kinds, int feeds) {
  Parsed<Pak> out;
  LineReader r(bytes, kinds, feeds);
  Pak pak;
  try {
    r.check_version();
    const char title = r.skip_to_line();
    if (title == 0) r.fail(ParseCode::premature_eof);
    if (title != 'T') r.fail(ParseCode::wrong_line_type);
    for (;;) {
      PakLine head = r.read_pak_line(false);
      if (head.type == kEndOfFile) break;
      if (static_cast<int>(pak.blocks.size()) >= kMaxBlocks) r.fail(ParseCode::too_many_blocks);
      if (head.type != 'T' && head.type != 'H') r.fail(ParseCode::wrong_line_type);
      PakBlock& b = pak.blocks.emplace_back();
      // Taken before set_pakorder runs, so place keeps the block's position in the file.
      b.place = static_cast<int>(pak.blocks.size()) - 1;
      b.title = head.text;
      b.hidden = head.type == 'H';
      read_block_numbers(r, b);
      int lines = 0;
      for (;;) {
        PakLine c = r.read_pak_line(true);
        if (c.type == kEndOfFile) r.fail(ParseCode::premature_eof);
        // The 36th line fails before its type is looked at, so a block holds at most 34 commands
        // plus its * line.
        if (++lines >= kCommandLinesMax) r.fail(ParseCode::too_many_commands);
        if (c.type == '*') break;
        if (kCommandTypes.find(c.type) == std::string_view::npos) r.fail(ParseCode::wrong_line_type);
        if (c.type == 'A' && c.text.size() < 1 + 7) r.fail(ParseCode::a_line_args);
        b.commands.push_back({std::move(c.text), c.mask1, c.mask2});
      }
    }
  } catch (const ParseFailure& f) {
    out.error = f.error;
    return out;
  }
  if (!set_pakorder(pak, order_f)) {
    out.fault = "set_pakorder()";
    return out;
  }
  out.value = std::move(pak);
  return out;
}

Parsed<PakTitle> read_pak_title(std::string_view bytes, int kinds, int feeds) {
  Parsed<PakTitle> out;
  LineReader r(bytes, kinds, feeds);
  PakTitle t;
  try {
    r.check_version();
    PakLine title = r.read_pak_line(false);
    if (title.type == kEndOfFile) r.fail(ParseCode::premature_eof);
    if (title.type != 'T') r.fail(ParseCode::wrong_line_type);
    t.title = title.text;
    const char first = r.skip_to_line();
    if (first == 0) r.fail(ParseCode::premature_eof);
    if (first != 'T' && first != 'H') r.fail(ParseCode::wrong_line_type);
    PakBlock b;
    // Reading stops after the first block's numbers, so faults further down the pak do not show
    // here.
    read_block_numbers(r, b);
    t.first_final_ptype = b.final_ptype;
  } catch (const ParseFailure& f) {
    out.error = f.error;
    return out;
  }
  out.value = std::move(t);
  return out;
}

}  // namespace tamsu
