/*
 * Turns the bytes of a PAK or PCD file into typed lines, one call at a time. read_pak_line takes a
 * physical line from next_raw, moves its modifiers into masks, then lets the first character pick
 * how the rest is read. read_number_line and check_version put stricter demands on its result,
 * while skip_to_line looks at raw lines and parses nothing. They share one position and one line
 * counter, so calls must follow the order of the file. A line that breaks the rules throws
 * ParseFailure with the number of the line last read.
 */
#include "tamsu/pak/pak_reader.h"

#include <cctype>

#include "tamsu/pak/text_case.h"

namespace tamsu {

// check_version compares the whole text literally after upper-casing the file's side, so the
// question marks are no wildcard and an entry with lower case letters could not match.
const std::vector<std::string_view> kAcceptedVersions = {"??????", "071387", "091687", "092687", "100787", "110787"};

std::string_view parse_message(ParseCode code) {
  switch (code) {
    case ParseCode::premature_eof: return "Premature end of file";
    case ParseCode::wrong_line_type: return "Wrong line type";
    case ParseCode::line_too_long: return "Line to long";
    case ParseCode::syntax_bad: return "Syntax bad";
    case ParseCode::token_conflict: return "Token type conflict with line type";
    case ParseCode::premature_eol: return "Premature end of line";
    case ParseCode::expected_end: return "Expected end of data block";
    case ParseCode::copies_range: return "PAK copies out of range";
    case ParseCode::too_many_blocks: return "Too many PAK blocks";
    case ParseCode::too_many_commands: return "Too many commands in PAK block";
    case ParseCode::a_line_args: return "PAK Type A line # of agrs wrong";
    case ParseCode::number_range: return "Number value out of range";
    case ParseCode::too_many_numbers: return "Too many number tokens";
    case ParseCode::wrong_number_count: return "Wrong number of number tokens";
    case ParseCode::need_version: return "Need version line";
    case ParseCode::wrong_version: return "Wrong file version";
    case ParseCode::no_find_a: return "No find ?0.PAK or ?-A.PAK";
    case ParseCode::too_many_printers: return "To many printers defined";
    case ParseCode::modifier_invalid: return "Modifier on invalid line type";
    case ParseCode::modifier_range: return "Line type modifier out of range";
    case ParseCode::r_line: return "R line not allowed in non-paging/expando PAK files";
  }
  return "errmsg()";
}

namespace {

// Types that may have mask digits directly after the letter; on a line of another type a non-blank
// second character is an error.
constexpr std::string_view kModifierTypes = "ABCDEKOPRSWZ{";
constexpr std::string_view kRestTypes = "BDEKORSWZHTV{";
constexpr std::string_view kRecordStarts = "*:ABCDEGHIJKLNOPRSTVWXZ{";

enum class TokenKind { none, number, character, string };

struct Token {
  TokenKind kind = TokenKind::none;
  uint64_t value = 0;    // numbers: wraps, so the low bits stay exact
  bool too_big = false;  // does not fit 16 bits
  std::string text;      // characters and strings
};

bool is_octal(char c) { return c >= '0' && c <= '7'; }
bool is_hex(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

// One token from pos; pos ends after it. kind none at the end of the line.
Token next_token(std::string_view s, size_t& pos, const LineReader& r) {
  while (pos < s.size() && s[pos] == ' ') ++pos;
  Token t;
  if (pos >= s.size()) return t;
  const char c = s[pos];
  // A word that starts with a digit is a number and runs to the next blank. An X anywhere, or an H
  // at the end, makes it hexadecimal: 0x1F and 1FH both give 31.
  if (std::isdigit(static_cast<unsigned char>(c))) {
    size_t end = pos;
    while (end < s.size() && s[end] != ' ') ++end;
    std::string word(s.substr(pos, end - pos));
    for (char& ch : word) ch = upper(ch);
    for (char ch : word)
      if (!is_hex(ch) && ch != 'X' && ch != 'H') r.fail(ParseCode::syntax_bad);
    unsigned base = 10;
    std::string digits;
    if (word.find('X') != std::string::npos) {
      base = 16;
      // X counts as a zero digit, so 0X1F is read as 001F and the prefix needs no separate
      // handling.
      for (char ch : word) digits += ch == 'X' ? '0' : ch;
      if (digits.find('H') != std::string::npos) r.fail(ParseCode::syntax_bad);
    } else if (word.back() == 'H') {
      base = 16;
      digits = word.substr(0, word.size() - 1);
      if (digits.find('H') != std::string::npos) r.fail(ParseCode::syntax_bad);
    } else {
      // Without X or H the decimal value ends at the first letter, so 12AB gives 12 and the rest
      // of the word is dropped.
      for (char ch : word) {
        if (!std::isdigit(static_cast<unsigned char>(ch))) break;
        digits += ch;
      }
    }
    t.kind = TokenKind::number;
    for (char ch : digits) {
      unsigned d = std::isdigit(static_cast<unsigned char>(ch)) ? unsigned(ch - '0') : unsigned(ch - 'A' + 10);
      t.value = t.value * base + d;
      // Once set, the flag stays set even if later digits wrap the value back below the limit.
      // read_numbers refuses such a token; read_bytes ignores the flag and takes the low byte.
      if (t.value > 0xFFFF) t.too_big = true;
    }
    pos = end;
    return t;
  }
  if (c == '\'') {
    if (pos + 1 >= s.size()) r.fail(ParseCode::premature_eol);
    // Exactly one character stands between the quotes, and it may itself be a quote: ''' is a
    // valid token.
    if (pos + 2 >= s.size() || s[pos + 2] != '\'') r.fail(ParseCode::syntax_bad);
    t.kind = TokenKind::character;
    t.text = std::string(1, s[pos + 1]);
    pos += 3;
    return t;
  }
  if (c == '"') {
    size_t i = pos + 1;
    for (;;) {
      if (i >= s.size()) r.fail(ParseCode::premature_eol);
      if (s[i] == '"') {
        // A doubled quote stands for one quote inside the string, so "a""b" yields a"b; a single
        // one ends it.
        if (i + 1 < s.size() && s[i + 1] == '"') {
          t.text += '"';
          i += 2;
          continue;
        }
        break;
      }
      t.text += s[i++];
    }
    t.kind = TokenKind::string;
    pos = i + 1;
    return t;
  }
  r.fail(ParseCode::syntax_bad);
}

}  // namespace

std::optional<std::string> LineReader::next_raw() {
  if (pos_ >= bytes_.size()) return std::nullopt;
  size_t end = bytes_.find('\n', pos_);
  size_t stop = end == std::string_view::npos ? bytes_.size() : end;
  std::string line(bytes_.substr(pos_, stop - pos_));
  // Stepping past the line feed means that a file ending in one gives no extra empty line, while a
  // last line without one is still returned.
  pos_ = end == std::string_view::npos ? bytes_.size() : end + 1;
  if (!line.empty() && line.back() == '\r') line.pop_back();  // CR LF is one line end
  ++line_;
  return line;
}

// Reads up to two groups of octal digits after the type letter, each digit setting one bit. B13,2
// gives mask1 0x0A (bits 1 and 3) and mask2 0x04 (bit 2). Any non-octal character ends a group,
// and either group may be empty.
void LineReader::read_modifiers(std::string& s, PakLine& out) {
  if (s.size() < 2 || s[1] == ' ') return;
  if (kModifierTypes.find(s[0]) == std::string_view::npos) fail(ParseCode::modifier_invalid);
  size_t end = s.find(' ', 1);
  if (end == std::string::npos) end = s.size();
  uint8_t masks[2] = {0, 0};
  size_t i = 1;
  for (int group = 0; group < 2 && i < end; ++group) {
    while (i < end && is_octal(s[i])) masks[group] |= static_cast<uint8_t>(1u << (s[i++] - '0'));
    ++i;  // the character that ends a group
  }
  // The highest bit must lie below the list count: with three kinds, digits 0 to 2 pass. With a
  // count of 0, the constructor's default, any digit in that group fails.
  if (masks[0] && static_cast<unsigned>(masks[0]) >= (1u << kinds_)) fail(ParseCode::modifier_range);
  if (masks[1] && static_cast<unsigned>(masks[1]) >= (1u << feeds_)) fail(ParseCode::modifier_range);
  out.mask1 = masks[0];
  out.mask2 = masks[1];
  // The modifiers become blanks so that read_pak_line, which skips blanks after the type, finds
  // the text next.
  for (size_t k = 1; k < end; ++k) s[k] = ' ';
}

void LineReader::read_bytes(std::string_view rest, char type, std::string& out) {
  size_t pos = 0;
  for (;;) {
    Token t = next_token(rest, pos, *this);
    if (t.kind == TokenKind::none) return;
    if (t.kind != TokenKind::number) {
      out += t.text;
      continue;
    }
    // Only the low byte is kept: 257 is stored as 1, and 256 is treated as a zero below.
    const auto low = static_cast<uint8_t>(t.value & 0xFF);
    if (low != 0 || type == 'A' || type == 'P')
      out += static_cast<char>(low);  // A and P keep each value at its position
    else if (type == 'X')
      out += static_cast<char>(0xFF);  // read back as exit code 0
  }
}

// Joins the strings with kStringJoin. The flag, not an empty out, decides about the separator,
// because out may already hold the type letter and the first string may be empty.
void LineReader::read_strings(std::string_view rest, std::string& out) {
  size_t pos = 0;
  bool first = true;
  for (;;) {
    Token t = next_token(rest, pos, *this);
    if (t.kind == TokenKind::none) return;
    if (t.kind != TokenKind::string) fail(ParseCode::token_conflict);
    if (!first) out += kStringJoin;
    out += t.text;
    first = false;
  }
}

void LineReader::read_numbers(std::string_view rest, std::vector<int>& out) {
  size_t pos = 0;
  for (;;) {
    size_t before = pos;
    while (before < rest.size() && rest[before] == ' ') ++before;
    // The list ends at the first word that does not start with a digit, so a remark may follow the
    // numbers without being parsed.
    if (before >= rest.size() || !std::isdigit(static_cast<unsigned char>(rest[before]))) return;
    Token t = next_token(rest, pos, *this);
    // Checked before the push: ten numbers are accepted and an eleventh fails.
    if (out.size() == 10) fail(ParseCode::too_many_numbers);
    if (t.too_big) fail(ParseCode::number_range);
    out.push_back(static_cast<int>(t.value));
  }
}

PakLine LineReader::read_pak_line(bool type_in_front) {
  for (;;) {
    std::optional<std::string> raw = next_raw();
    if (!raw) return PakLine{};
    std::string s = std::move(*raw);
    // The added one is the line end, so a line holds at most 119 characters. Comment lines are
    // measured too.
    if (s.size() + 1 > kLineMax) fail(ParseCode::line_too_long);
    // This runs before the line is split into tokens, so a tab inside a quoted string also becomes
    // a blank.
    for (char& c : s)
      if (c == '\t' || c == '\r' || c == '\n') c = ' ';
    while (!s.empty() && s.back() == ' ') s.pop_back();
    PakLine out;
    read_modifiers(s, out);
    if (s.empty()) continue;
    const char type = s[0];
    size_t start = 1;
    while (start < s.size() && s[start] == ' ') ++start;
    std::string_view rest = std::string_view(s).substr(start);
    out.type = type;
    // The letter in front is the form PakCommand expects, where type() is the first character and
    // body() the rest.
    if (type_in_front) out.text = std::string(1, type);
    if (type == 'R') fail(ParseCode::r_line);
    if (type == '*') return out;
    if (type == ':' || type == 'G' || type == 'L') {
      // Only the first word counts; what follows it on the line is dropped.
      out.text += std::string(rest.substr(0, rest.find(' ')));
    } else if (type == 'A' || type == 'C' || type == 'P' || type == 'X') {
      read_bytes(rest, type, out.text);
    } else if (type == 'I' || type == 'J') {
      read_strings(rest, out.text);
    } else if (type == 'N') {
      read_numbers(rest, out.numbers);
    } else if (kRestTypes.find(type) != std::string_view::npos) {
      std::string text(rest);
      // One trailing colon is dropped, so LPT1: and LPT1 name the same device.
      if (type == 'D' && !text.empty() && text.back() == ':') text.pop_back();
      out.text += text;
    } else {
      continue;  // a comment
    }
    return out;
  }
}

// The line it returns for is already consumed. Because nothing is parsed, length, modifiers and
// tokens of the lines passed are not checked, and the type must stand in the very first column.
char LineReader::skip_to_line() {
  for (;;) {
    std::optional<std::string> raw = next_raw();
    if (!raw) return 0;
    if (!raw->empty() && kRecordStarts.find((*raw)[0]) != std::string_view::npos) return (*raw)[0];
  }
}

std::vector<int> LineReader::read_number_line(size_t count) {
  PakLine n = read_pak_line(false);
  if (n.type == kEndOfFile) fail(ParseCode::premature_eof);
  if (n.type != 'N') fail(ParseCode::wrong_line_type);
  if (n.numbers.size() != count) fail(ParseCode::wrong_number_count);
  return n.numbers;
}

void LineReader::check_version() {
  PakLine v = read_pak_line(false);
  // An empty file is reported as a wrong line type here, not as a premature end as in
  // read_number_line.
  if (v.type == kEndOfFile) fail(ParseCode::wrong_line_type);
  if (v.type != 'V') fail(ParseCode::need_version);
  for (char& c : v.text) c = upper(c);
  for (std::string_view ok : kAcceptedVersions)
    if (v.text == ok) return;
  // Thrown directly because fail() leaves show_versions false, and this error has to list the
  // accepted versions.
  throw ParseFailure{{ParseCode::wrong_version, line_, true}};
}

}  // namespace tamsu
