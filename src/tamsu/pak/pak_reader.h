#pragma once
// The line reader that PAK and PCD files share: line types, modifiers, tokens
// and the version line. It reads bytes; errors carry the physical line number.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tamsu {

enum class ParseCode {
  premature_eof = 1,
  wrong_line_type,
  line_too_long,
  syntax_bad,
  token_conflict,
  premature_eol,
  expected_end,
  copies_range,
  too_many_blocks,
  too_many_commands,
  a_line_args,
  number_range,
  too_many_numbers,
  wrong_number_count,
  need_version,
  wrong_version,
  no_find_a,
  too_many_printers,
  modifier_invalid,
  modifier_range,
  r_line,
};

// The text of a parse error ("Syntax bad").
std::string_view parse_message(ParseCode code);

struct ParseError {
  ParseCode code;
  int line = 0;
  bool show_versions = false;  // "Wrong file version" lists the accepted versions first
};

// Thrown inside the readers; the loaders turn it into a result.
struct ParseFailure {
  ParseError error;
};

inline constexpr char kEndOfFile = 26;
inline constexpr size_t kLineMax = 120;  // characters, the line end counted as one
inline constexpr char kStringJoin = 0x7F;

extern const std::vector<std::string_view> kAcceptedVersions;
inline constexpr std::string_view kPrintVersion = "102688";

struct PakLine {
  char type = kEndOfFile;
  std::string text;          // text, bytes or joined strings (type in front when asked)
  std::vector<int> numbers;  // N lines
  uint8_t mask1 = 0, mask2 = 0;
};

class LineReader {
 public:
  // kinds / feeds: counts of the PCD's name lists, which bound the modifier masks.
  explicit LineReader(std::string_view bytes, int kinds = 0, int feeds = 0)
      : bytes_(bytes), kinds_(kinds), feeds_(feeds) {}

  int line() const { return line_; }

  // The next line that is not a comment; type kEndOfFile at the end.
  PakLine read_pak_line(bool type_in_front);
  // Passes lines up to one whose first character starts a record; returns it (0 at the end).
  char skip_to_line();
  // The first significant line must be V with an accepted version.
  void check_version();
  // The next line must be an N line of exactly `count` numbers.
  std::vector<int> read_number_line(size_t count);

  [[noreturn]] void fail(ParseCode code) const { throw ParseFailure{{code, line_}}; }

 private:
  std::optional<std::string> next_raw();
  void read_modifiers(std::string& s, PakLine& out);
  void read_bytes(std::string_view rest, char type, std::string& out);
  void read_strings(std::string_view rest, std::string& out);
  void read_numbers(std::string_view rest, std::vector<int>& out);

  std::string_view bytes_;
  size_t pos_ = 0;
  int line_ = 0;
  int kinds_, feeds_;
};

}  // namespace tamsu
