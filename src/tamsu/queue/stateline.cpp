/*
 * Turns the print state into one line of printable text and back. The line is a function letter,
 * the menu keys and then fields at fixed offsets from the second "~", closed by a version.
 * build_stateline writes the fields in the order in which get_stateline_data reads them by offset,
 * and default_stateline spells out the same layout as literals, so a change of layout must reach
 * all three and pick_stateline_config. Parsing changes the caller's state only when the whole line
 * passes.
 */
#include "tamsu/queue/stateline.h"

#include <algorithm>
#include <cctype>

#include "tamsu/pak/text_case.h"

namespace tamsu {

namespace {

constexpr char kSep = '~';

// Upper case only, which is what to_hex writes; "a" to "f" give -1.
int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Reads the fixed fields after the second "~"; pos counts from it.
class Fields {
 public:
  Fields(std::string_view s, size_t base) : s_(s), base_(base) {}

  bool ok() const { return !bad_; }
  size_t bad_at() const { return bad_pos_; }

  char ch(size_t off) {
    if (base_ + off >= s_.size()) return fail(off), '\0';
    return s_[base_ + off];
  }
  int hex(size_t off) {
    int hi = hex_digit(ch(off)), lo = hex_digit(ch(off + 1));
    if (hi < 0 || lo < 0) return fail(off), 0;
    return hi * 16 + lo;
  }
  void sep(size_t off) {
    if (ch(off) != kSep) fail(off);
  }
  char one_of(size_t off, std::string_view letters) {
    char c = ch(off);
    if (letters.find(upper(c)) == std::string_view::npos) fail(off);
    // Returned in its own case, because a lower-case letter means a locked setting.
    return c;
  }
  bool truth(size_t off) { return upper(one_of(off, "TF")) == 'T'; }
  // With or_none the value 255 passes as well: for 0 to 104, "68" (104) and "FF" are accepted and
  // "69" is not.
  int ranged(size_t off, int lo, int hi, bool or_none = false) {
    int v = hex(off);
    if (!(v >= lo && v <= hi) && !(or_none && v == kNoBlock)) fail(off);
    return v;
  }
  int digit(size_t off, int lo, int hi) {
    char c = ch(off);
    if (c < '0' + lo || c > '0' + hi) fail(off);
    return c - '0';
  }
  void fail(size_t off) {
    // The first failure is kept and later reads simply go on, so the caller tests ok() once at the
    // end. The position is capped at the line's length because bad_data passes it to substr, which
    // throws beyond that.
    if (!bad_) bad_pos_ = std::min(base_ + off, s_.size());
    bad_ = true;
  }

 private:
  std::string_view s_;
  size_t base_;
  bool bad_ = false;
  size_t bad_pos_ = 0;
};

std::string bad_data(std::string_view s, size_t from) {
  return "get_stateline_data() bad <" + std::string(s.substr(from)) + ">";
}

}  // namespace

// Configuration 3 becomes "03"; one outside 1-9 becomes "01", as there is room for a single digit.
// The "30" in the literal is page_index 48 in hex.
std::string default_stateline(char function, char item, char copies, int config) {
  std::string s(1, function);
  s += '~';
  s += item;
  s += copies;
  s += "~0101NF1F0";
  s += static_cast<char>('0' + (config >= 1 && config <= 9 ? config : 1));
  s += "TN0000FFFF~1~130~F000100~FF~01";
  s += std::string(26, '@');
  s += "~4";
  return s;
}

// Two digits for 0 to 255, so 48 appends "30"; on a fault nothing is appended.
Fault to_hex(int value, std::string& out) {
  if (value < 0 || value > 255) return "to_hex()";
  static constexpr char digits[] = "0123456789ABCDEF";
  out += digits[value >> 4];
  out += digits[value & 15];
  return std::nullopt;
}

// Overwrites cur_config (offsets 9 and 10) and config_check (offset 12) in place, so that the
// later offsets hold. A line too short for them, or a config that does not fit two hex digits,
// leaves the line as it was.
void pick_stateline_config(std::string& s, int config) {
  const size_t first = s.find(kSep);
  const size_t second = first == std::string::npos ? first : s.find(kSep, first + 1);
  std::string hex;
  if (second == std::string::npos || second + 12 >= s.size() || to_hex(config, hex)) return;
  s.replace(second + 9, 2, hex);
  s[second + 12] = 'F';
}

Fault ck_stateline(std::string_view s) {
  if (s.size() > kStatelineMax) return "ck_stateline() oversized";
  for (size_t i = 0; i < s.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    if (c < 33 || c > 126) return "ck_stateline() bad char/s <" + std::string(s.substr(i)) + ">";
  }
  const size_t seps = static_cast<size_t>(std::count(s.begin(), s.end(), kSep));
  if (!s.empty() && upper(s[0]) == 'K') {
    // A K stateline is only typed; it still needs the "~" that ends its keys.
    if (seps < 2) return "ck_stateline # of ~ <" + std::string(s) + ">";
    return std::nullopt;
  }
  if (seps < 8) return "ck_stateline # of ~ <" + std::string(s) + ">";
  size_t pos = 0;
  // Ends just behind the eighth "~". The count above guarantees that each find succeeds; the rest
  // of the line must equal the version exactly, so trailing text is refused too.
  for (int n = 0; n < 8; ++n) pos = s.find(kSep, pos) + 1;
  if (s.substr(pos) != kStatelineVersion) return "ck_stateline() bad ver <" + std::string(s.substr(pos)) + ">";
  return std::nullopt;
}

Fault stateline_menu_keys(std::string_view s, std::string& keys) {
  if (Fault f = ck_stateline(s)) return f;
  const size_t first = s.find(kSep);
  const size_t second = s.find(kSep, first + 1);
  keys = std::string(s.substr(first + 1, second - first - 1));
  return std::nullopt;
}

Fault get_stateline_data(std::string_view s, int configs, PrintState& st) {
  if (Fault f = ck_stateline(s)) return f;
  const size_t first = s.find(kSep);
  const size_t second = s.find(kSep, first + 1);
  if (first != 1 || second == std::string_view::npos) return bad_data(s, 0);

  // Work goes on in a copy: a bad line leaves st untouched, and settings the line does not carry,
  // such as queue_f and spawn_f, keep their values.
  PrintState n = st;
  // The menu keys: item letter, "^" for the single page menu, copies digit.
  std::string_view keys = s.substr(first + 1, second - first - 1);
  // "A1" is item A with one copy from the main menu, "A^1" the same from the single page menu.
  if (keys.size() < 2 || keys.size() > 3 || upper(keys[0]) < 'A' || upper(keys[0]) > 'I' ||
      (keys.size() == 3 && keys[1] != '^') || keys.back() < '1' || keys.back() > '9')
    return bad_data(s, first + 1);
  n.menu_item = upper(keys[0]);
  n.menu = keys.size() == 3 ? 2 : 1;
  n.copies_key = keys.back();

  Fields f(s, second);
  n.carry_value = f.hex(1);
  n.prt_line = f.hex(3);
  n.order_f = f.one_of(5, "NIA");
  n.infinite_copies = upper(f.one_of(6, "NF"));
  n.default_copies = static_cast<char>('0' + f.digit(7, 1, 9));
  n.stage_f = f.one_of(8, "DF");
  n.cur_config = f.ranged(9, 1, configs);
  n.align_prompt = f.truth(11);
  n.config_check = upper(f.one_of(12, "NF"));
  n.cur_block = f.ranged(13, 0, 104, true);
  n.cur_command = f.ranged(15, 0, 35, true);
  n.dev_block = f.ranged(17, 0, 104, true);
  n.dev_command = f.ranged(19, 0, 35, true);
  f.sep(21);
  n.main_copy = static_cast<char>('0' + f.digit(22, 1, 9));
  f.sep(23);
  n.page_copy = static_cast<char>('0' + f.digit(24, 1, 9));
  n.page_index = f.ranged(25, 0, 104, true);
  f.sep(27);
  n.loop_active = f.truth(28);
  n.loop_count = f.hex(29);
  n.repeat_left = f.hex(31);
  n.loop_block = f.ranged(33, 0, 104, true);
  f.sep(35);
  n.diag_mode = f.truth(36);
  n.trace = f.truth(37);
  f.sep(38);
  n.page_set = f.digit(39, 0, 1);
  n.page_screen = f.digit(40, 1, 9);
  n.page_bits.clear();
  for (size_t i = 0; i < 26; ++i) {
    char c = f.ch(41 + i);
    // Bit 0x40 keeps each character printable: "@" is no screen, "C" (0x43) is screens 1 and 2.
    // "~" has that bit too but is the separator, so it is refused.
    if (!(static_cast<unsigned char>(c) & 0x40) || c == kSep) f.fail(41 + i);
    n.page_bits += c;
  }
  f.sep(67);
  if (!f.ok()) return bad_data(s, f.bad_at());
  const bool diag_before = st.diag_mode;
  n.stateline = std::string(s);
  st = n;
  // Diagnostic mode that is already on stays on, even when the line says "F".
  st.diag_mode = st.diag_mode || diag_before;
  return std::nullopt;
}

// The copy counter of the menu not in use goes back to its start value in st itself, even if
// building fails later. Only menus 1 and 2 have a stateline.
Fault build_stateline(PrintState& st, char function) {
  if (st.menu == 1) {
    st.page_copy = '1';
    st.page_index = 48;
  } else if (st.menu == 2) {
    st.main_copy = '1';
  } else {
    return "build_stateline() st.menu bad";
  }
  std::string s(1, function);
  s += kSep;
  s += st.menu_item;
  if (st.menu != 1) s += '^';
  s += st.copies_key;
  s += kSep;
  Fault f;
  auto hex = [&](int v) {
    // After the first fault nothing more is converted; the half-built line is dropped below.
    if (!f) f = to_hex(v, s);
  };
  hex(st.carry_value);
  hex(st.prt_line);
  s += st.order_f;
  s += st.infinite_copies == 'N' ? 'N' : 'F';
  s += st.default_copies;
  s += st.stage_f;
  hex(st.cur_config);
  s += st.align_prompt ? 'T' : 'F';
  s += upper(st.config_check) == 'N' ? 'N' : 'F';
  hex(st.cur_block);
  hex(st.cur_command);
  hex(st.dev_block);
  hex(st.dev_command);
  s += kSep;
  s += st.main_copy;
  s += kSep;
  s += st.page_copy;
  hex(st.page_index);
  s += kSep;
  s += st.loop_active ? 'T' : 'F';
  hex(st.loop_count);
  hex(st.repeat_left);
  hex(st.loop_block);
  s += kSep;
  s += st.diag_mode ? 'T' : 'F';
  s += st.trace ? 'T' : 'F';
  s += kSep;
  // Held to one digit each, since a second character would shift the fields behind it.
  s += static_cast<char>('0' + std::clamp(st.page_set, 0, 9));
  s += static_cast<char>('0' + std::clamp(st.page_screen, 0, 9));
  std::string bits = st.page_bits;
  // Padded or cut to 26 characters, which keeps the last "~" at offset 67.
  bits.resize(26, '@');
  s += bits;
  s += kSep;
  s += kStatelineVersion;
  if (f) return f;
  // The flag letters were copied unchecked, so the finished line takes the same test as one read
  // in; st.stateline is replaced only after it passes.
  if (Fault c = ck_stateline(s)) return c;
  st.stateline = s;
  return std::nullopt;
}

}  // namespace tamsu
