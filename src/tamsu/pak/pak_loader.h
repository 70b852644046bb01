#pragma once
// A PAK file in memory: its title, blocks and commands, and the page order.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tamsu/pak/pak_reader.h"

namespace tamsu {

inline constexpr int kMaxBlocks = 105;
inline constexpr int kMaxCommands = 34;
inline constexpr int kNoMatch = -902;       // no configuration has the PAK's paper
inline constexpr int kPageMenuItem = -901;  // items B and D open a single page menu

struct PakCommand {
  std::string text;  // line type, then its text or bytes
  uint8_t mask1 = 0, mask2 = 0;
  char type() const { return text.empty() ? '\0' : text[0]; }
  std::string_view body() const { return std::string_view(text).substr(text.empty() ? 0 : 1); }
};

struct PakBlock {
  std::string title;
  bool hidden = false;
  int ord = 0, rep = 1, pagetype = 0, draft_ptype = 0, final_ptype = 0;
  int place = 0;  // its place in the file, before the page order moves it
  std::vector<PakCommand> commands;
};

struct Pak {
  std::string title;
  std::vector<PakBlock> blocks;
};

struct PakTitle {
  std::string title;
  int first_final_ptype = -1;
};

// A parse result: the value, or the error with its line.
template <typename T>
struct Parsed {
  std::optional<T> value;
  std::optional<ParseError> error;
  std::string fault;  // a fatal error that is not a parse error ("set_pakorder()")
  bool ok() const { return value.has_value(); }
};

// Reads the whole PAK, then puts its blocks into the page order order_f.
// kinds / feeds bound the modifier masks (the PCD's list counts).
Parsed<Pak> loadpak(std::string_view bytes, char order_f, int kinds, int feeds);
// N keeps file order, I reverses, A sorts blocks with ord > 0 by ord (stably)
// and drops those with ord 0. False for any other letter.
bool set_pakorder(Pak& pak, char order_f);
// The title line and the final paper type of the first block.
Parsed<PakTitle> read_pak_title(std::string_view bytes, int kinds, int feeds);

}  // namespace tamsu
