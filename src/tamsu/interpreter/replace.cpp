/*
 * Replaces the &NAME& tokens of a PAK command in two steps. first_step fills in the names known to
 * token_value and copies unknown ones as they stand; hard_step then takes the photo tokens and
 * fails on whatever else is left. Both steps turn && into &, and filled-in values pass through the
 * second step too, so one & in the result needs &&&& in the source. Both keep their output within
 * the same room, and replace() reports which step failed through the warning text.
 */
#include "tamsu/interpreter/replace.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "tamsu/pak/text_case.h"

namespace tamsu {

// Names are matched exactly, capitals included; hard_step fails on a name that is not in this
// list.
const std::array<std::string_view, 9> kPhotoTokens = {"PHOTO1",   "PHOTO2",   "PHOTO3",   "PHOTOBG1", "PHOTOBG2",
                                                      "PHOTOBG3", "PHOTOFG1", "PHOTOFG2", "PHOTOFG3"};

namespace {

// The routine name must stay in front: the interpreter looks for "hard_replace()" there to decide
// whether to empty the text. With the source cut to 35 characters the longest result is 87, well
// inside the buffer.
std::string warning_text(const char* routine, int block, int command, std::string_view source) {
  char buf[120];
  std::snprintf(buf, sizeof buf, "%s block %d, com %d <%.35s>", routine, block, command, std::string(source).c_str());
  return buf;
}

// 0 stands for no number and gives an empty text; PRTLINE does not use this and prints 0 as 0.
std::string number_text(int n) { return n == 0 ? std::string() : std::to_string(n); }

// The value of a first-step token; false when the name is none.
bool token_value(std::string_view name, std::string_view after, const ReplaceValues& v, std::string& out) {
  // A path token takes def_path only when &FILE& follows it directly, as in &DATPATH&&FILE&.
  // PIMPATH and ADDPATH need their own default flag as well as defaults_report. A path not in the
  // map gives an empty text, yet the token still counts as known.
  const bool before_file = after.substr(0, 6) == "&FILE&" && v.defaults_report;
  auto path = [&](const char* key) {
    auto it = v.paths.find(key);
    out = it == v.paths.end() ? std::string() : it->second;
  };
  if (name == "OUTDEV")
    out = v.outdev;
  else if (name == "FILE")
    out = v.file;
  else if (name == "APPR")
    out = number_text(v.appr);
  else if (name == "RAPPR")
    out = number_text(v.rappr);
  else if (name == "CLIENT")
    out = number_text(v.client);
  else if (name == "DATPATH")
    before_file ? void(out = v.def_path) : path("DATPATH");
  else if (name == "PIMPATH")
    before_file&& v.defaults_picture ? void(out = v.def_path) : path("PIMPATH");
  else if (name == "ADDPATH")
    before_file&& v.defaults_addendum ? void(out = v.def_path) : path("ADDPATH");
  else if (name == "MASPATH" || name == "DEFPATH" || name == "DOCPATH" || name == "TEXTPATH" || name == "PAKPATH" ||
           name == "COMPATH" || name == "COPYPATH" || name == "ARCPATH")
    path(std::string(name).c_str());
  else if (name == "ORDER")
    out = std::string(1, upper(v.order_f));
  else if (name == "TEMP")
    out = v.temp;
  else if (name == "LTYPE")
    out = v.ltype;
  else if (name == "INA")
    out = v.ina;
  else if (name == "PRTLINE")
    out = std::to_string(v.prt_line);
  else if (name == "PIC")
    out = "N";
  else if (name == "APIC")
    out = "1";
  else if (name == "PP3")
    out = "FALSE";
  else
    return false;
  return true;
}

// First step: the tokens known by name; other names are copied as they stand.
// False when a "&" is not closed or the destination is full.
bool first_step(std::string_view source, const ReplaceValues& v, size_t room, std::string& first) {
  // No step in the loop head: each branch moves i past what it has read, one character, two for &&
  // or a whole token.
  for (size_t i = 0; i < source.size();) {
    std::string piece;
    if (source[i] != '&') {
      piece = source[i++];
    } else if (i + 1 < source.size() && source[i + 1] == '&') {
      piece = "&";
      i += 2;
    } else {
      const size_t close = source.find('&', i + 1);
      if (close == std::string_view::npos) return false;
      const std::string_view name = source.substr(i + 1, close - i - 1);
      // An unknown name keeps both its & signs, so that hard_step can still recognise a photo
      // token.
      if (!token_value(name, source.substr(close + 1), v, piece)) piece = "&" + std::string(name) + "&";
      i = close + 1;
    }
    if (first.size() + piece.size() > room) return false;
    first += piece;
  }
  return true;
}

// Second step: "&&" and the photo tokens; any other "&" fails. any: something was replaced.
bool hard_step(const std::string& first, const ReplaceValues& v, size_t room, std::string& out, bool& any) {
  for (size_t i = 0; i < first.size();) {
    std::string piece;
    if (first[i] != '&') {
      piece = first[i++];
    } else if (i + 1 < first.size() && first[i + 1] == '&') {
      piece = "&";
      i += 2;
      any = true;
    } else {
      const size_t close = first.find('&', i + 1);
      if (close == std::string::npos) return false;
      const std::string name = first.substr(i + 1, close - i - 1);
      if (std::find(kPhotoTokens.begin(), kPhotoTokens.end(), name) == kPhotoTokens.end()) return false;
      // Without a photo callback the token is replaced by nothing, which is not a failure.
      if (v.photo) piece = v.photo(name);
      i = close + 1;
      any = true;
    }
    if (out.size() + piece.size() > room) return false;
    out += piece;
  }
  return true;
}

}  // namespace

Replaced replace(std::string_view source, const ReplaceValues& v, int block, int command, size_t size) {
  Replaced r;
  if (source.empty()) return r;
  // Two less than size: 100 leaves room for 98 characters, and a size below 2 leaves none, so any
  // text fails.
  const size_t room = size >= 2 ? size - 2 : 0;
  std::string first;
  if (!first_step(source, v, room, first)) {
    r.status = ReplaceStatus::failed;
    r.warning = warning_text("replace()", block, command, source);
    return r;
  }
  // Checked only after the first step, so a bad token is reported first, as a failure that is not
  // fatal. The largest size accepted is 127.
  if (size >= 128) {
    r.status = ReplaceStatus::failed;
    r.fatal = true;
    r.warning = "replace() hstr[] to small";
    return r;
  }
  std::string out;
  bool any = false;
  if (!hard_step(first, v, room, out, any)) {
    r.status = ReplaceStatus::failed;
    r.warning = warning_text("hard_replace()", block, command, source);
    return r;
  }
  // A source without & leaves status and text at their defaults, and the caller goes on with its
  // own copy of the body.
  if (source.find('&') != std::string_view::npos || any) {
    r.status = ReplaceStatus::replaced;
    r.text = std::move(out);
  }
  return r;
}

}  // namespace tamsu
