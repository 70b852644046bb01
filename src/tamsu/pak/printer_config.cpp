/*
 * Reads the PCD file and fits the print state to a block's paper and to the printer.
 * read_pcd_header goes through the file once for the configurations, settings, printer names and
 * lists, but passes over the printers' commands; loadpt reads those for one printer, which it
 * finds by counting "*" lines. Both turn a ParseFailure into a result that has an error and no
 * value. While printing, config_ok switches configuration, printer and port together, and
 * printer_order swaps the page order and keeps the previous one for putting back.
 */
#include "tamsu/pak/printer_config.h"

#include <cctype>

#include "tamsu/pak/text_case.h"

namespace tamsu {

namespace {

void expect_end(LineReader& r) {
  PakLine end = r.read_pak_line(false);
  if (end.type == kEndOfFile) r.fail(ParseCode::premature_eof);
  if (end.type != '*') r.fail(ParseCode::expected_end);
}

// A settings line: its first letter, or that of the second word after a lock word.
char setting_letter(LineReader& r, bool& locked) {
  PakLine t = r.read_pak_line(false);
  if (t.type == kEndOfFile) r.fail(ParseCode::premature_eof);
  if (t.type != 'T') r.fail(ParseCode::wrong_line_type);
  std::string_view text = t.text;
  // Any first word starting with L is the lock word, so "LOCKED FINAL" gives F with locked set. A
  // lock word alone leaves no text and fails as bad syntax.
  locked = !text.empty() && upper(text[0]) == 'L';
  if (locked) {
    size_t blank = text.find(' ');
    text = blank == std::string_view::npos ? std::string_view() : text.substr(blank);
    while (!text.empty() && text[0] == ' ') text.remove_prefix(1);
  }
  if (text.empty()) r.fail(ParseCode::syntax_bad);
  return upper(text[0]);
}

// A lock is stored as lower case in the setting itself, so code that tests the value has to go
// through upper(), as config_ok does with the stage.
char locked_as(char letter, bool locked) { return locked ? lower(letter) : letter; }

// The five lines are told apart only by position: stage, copies, queue, order, spawn.
void read_settings(LineReader& r, PcdSettings& s) {
  bool locked = false;
  char c = setting_letter(r, locked);
  if (c != 'D' && c != 'F') r.fail(ParseCode::syntax_bad);
  s.stage_f = locked_as(c, locked);
  c = setting_letter(r, locked);
  if (c < '1' || c > '9') r.fail(ParseCode::number_range);
  s.default_copies = c;
  // A digit has no lower case, so the lock on the number of copies is carried by this separate
  // flag.
  s.copies_f = locked ? 'l' : 'N';
  c = setting_letter(r, locked);
  if (c != 'N' && c != 'Q') r.fail(ParseCode::syntax_bad);
  // The stored letter differs from the one in the file: Q becomes N and N becomes F, or n and f
  // when locked.
  s.queue_f = locked_as(c == 'Q' ? 'N' : 'F', locked);
  c = setting_letter(r, locked);
  if (c != 'A' && c != 'I' && c != 'N') r.fail(ParseCode::syntax_bad);
  s.order_f = locked_as(c, locked);
  c = setting_letter(r, locked);
  if (c != 'N' && c != 'S') r.fail(ParseCode::syntax_bad);
  s.spawn_f = locked_as(c == 'S' ? 'N' : 'F', locked);
  expect_end(r);
}

void read_names(LineReader& r, std::vector<std::string>& names, size_t max) {
  for (;;) {
    PakLine t = r.read_pak_line(false);
    if (t.type == kEndOfFile) r.fail(ParseCode::premature_eof);
    if (t.type == '*') return;
    // Checked after the "*" test, so a list of exactly max names passes and one more name fails.
    if (names.size() == max) r.fail(ParseCode::expected_end);
    if (t.type != 'T') r.fail(ParseCode::wrong_line_type);
    names.push_back(t.text);
  }
}

// Passes over sections up to and including the count-th "*" line.
void pass_sections(LineReader& r, int count) {
  // Lines are only looked at by their first character, and the next read starts right after the
  // last "*" counted.
  while (count > 0) {
    char c = r.skip_to_line();
    if (c == 0) r.fail(ParseCode::premature_eof);
    if (c == '*') --count;
  }
}

// Drops one trailing colon, so "LPT1:" is kept as "LPT1".
std::string device_text(std::string text) {
  if (!text.empty() && text.back() == ':') text.pop_back();
  return text;
}

}  // namespace

Parsed<PcdHeader> read_pcd_header(std::string_view bytes) {
  Parsed<PcdHeader> out;
  // The list counts are not known yet, so this reader has both at 0 and would refuse any modifier
  // digit.
  LineReader r(bytes);
  PcdHeader h;
  std::array<int, kConfigs> config_lines{};
  try {
    r.check_version();
    for (int i = 0; i < kConfigs; ++i) {
      const std::vector<int> n = r.read_number_line(4);
      auto& c = h.pconfig[static_cast<size_t>(i)];
      c.printer = n[0];
      c.feed = n[1];
      c.paper = n[2];
      c.kind = n[3];
      // The check against the lists comes only after they are read, so the line is kept to let the
      // error point at the configuration itself.
      config_lines[static_cast<size_t>(i)] = r.line();
    }
    expect_end(r);
    // Counts the configurations before the first one with printer 0: printers 2, 1, 0, 3 give 2,
    // and the last is not used.
    while (h.configs_in_use < kConfigs && h.pconfig[static_cast<size_t>(h.configs_in_use)].printer != 0)
      ++h.configs_in_use;
    read_settings(r, h.settings);
    std::vector<std::pair<std::string, std::string>> printers;
    for (;;) {
      PakLine name = r.read_pak_line(false);
      if (name.type == kEndOfFile) r.fail(ParseCode::premature_eof);
      if (name.type == '*') break;
      if (name.type != 'T') r.fail(ParseCode::wrong_line_type);
      if (printers.size() == kMaxPrinters) r.fail(ParseCode::too_many_printers);
      PakLine device = r.read_pak_line(false);
      if (device.type == kEndOfFile) r.fail(ParseCode::premature_eof);
      if (device.type != 'T') r.fail(ParseCode::wrong_line_type);
      printers.emplace_back(name.text, device_text(device.text));
      // The commands are passed over unparsed, because their modifiers could not be checked before
      // the lists further down are read.
      pass_sections(r, 1);
    }
    h.printers = static_cast<int>(printers.size());
    read_names(r, h.kinds, kMaxNames);
    read_names(r, h.spare, kMaxNames);
    read_names(r, h.feeds, kMaxNames);
    read_names(r, h.papers, kMaxPapers);
    // A configuration may name only kinds, feeds and papers that exist.
    for (int i = 0; i < h.configs_in_use; ++i) {
      auto& c = h.pconfig[static_cast<size_t>(i)];
      // Feed, paper and kind count from 0, while printer numbers count from 1, hence the
      // subtraction when the name is fetched below.
      auto fits = [](int v, const std::vector<std::string>& list) { return v >= 0 && v < int(list.size()); };
      if (!fits(c.feed, h.feeds) || !fits(c.paper, h.papers) || !fits(c.kind, h.kinds))
        throw ParseFailure{{ParseCode::number_range, config_lines[static_cast<size_t>(i)]}};
      if (c.printer >= 1 && c.printer <= h.printers) {
        c.name = printers[static_cast<size_t>(c.printer - 1)].first;
        c.device = printers[static_cast<size_t>(c.printer - 1)].second;
      }
    }
  } catch (const ParseFailure& f) {
    out.error = f.error;
    return out;
  }
  out.value = std::move(h);
  return out;
}

Parsed<PrinterDef> loadpt(std::string_view bytes, int n, int kinds, int feeds) {
  Parsed<PrinterDef> out;
  // A bad number has no line to point at, so it is returned as a fault, not a parse error.
  if (n < 1 || n > kMaxPrinters) {
    out.fault = "loadpt() Bad config table value? location=" + std::to_string(n);
    return out;
  }
  LineReader r(bytes, kinds, feeds);
  PrinterDef p;
  p.number = n;
  try {
    r.check_version();
    // The configuration table and the settings each end with a "*", as does each printer. For n =
    // 3 four are passed: those two and the ends of printers 1 and 2.
    pass_sections(r, n + 1);
    PakLine name = r.read_pak_line(false);
    // When n is one past the last printer, the line found is the "*" that closes the printer list.
    if (name.type == kEndOfFile || name.type == '*') r.fail(ParseCode::premature_eof);
    if (name.type != 'T') r.fail(ParseCode::wrong_line_type);
    PakLine device = r.read_pak_line(false);
    if (device.type == kEndOfFile) r.fail(ParseCode::premature_eof);
    if (device.type != 'T') r.fail(ParseCode::wrong_line_type);
    p.name = name.text;
    p.device = device_text(device.text);
    // Each slot must have its line, in the order of the command indexes. The type letter stays in
    // front of the text, as PakCommand needs.
    for (auto& cmd : p.commands) {
      PakLine c = r.read_pak_line(true);
      if (c.type == kEndOfFile) r.fail(ParseCode::premature_eof);
      if (std::string_view("BCSWZ").find(c.type) == std::string_view::npos) r.fail(ParseCode::wrong_line_type);
      cmd = {std::move(c.text), c.mask1, c.mask2};
    }
    const std::vector<int> numbers = r.read_number_line(4);
    p.check_char = numbers[0];
    p.left_offset = numbers[1];
    p.print_mode = numbers[2];
    p.spare_number = numbers[3];
    expect_end(r);
  } catch (const ParseFailure& f) {
    out.error = f.error;
    return out;
  }
  out.value = std::move(p);
  return out;
}

void apply_pcd_settings(const PcdSettings& s, PrintState& st) {
  st.stage_f = s.stage_f;
  st.default_copies = s.default_copies;
  st.copies_f = s.copies_f;
  st.queue_f = s.queue_f;
  st.order_f = s.order_f;
  st.spawn_f = s.spawn_f;
}

Fault config_ok(PrintState& st, const PcdHeader& pcd, const PakBlock& block, ConfigSwitch& sw) {
  // F in either case turns the check off, and then show_printer is not called either.
  if (upper(st.config_check) == 'F') return std::nullopt;
  const char stage = upper(st.stage_f);
  if (stage != 'D' && stage != 'F') return "config_ok()";
  const int paper = stage == 'D' ? block.draft_ptype : block.final_ptype;
  // A current configuration with the right paper is kept, even if an earlier one has that paper
  // too.
  const bool current_fits =
      st.cur_config >= 1 && st.cur_config <= pcd.configs_in_use && pcd.config(st.cur_config).paper == paper;
  if (!current_fits) {
    for (int n = 1; n <= pcd.configs_in_use; ++n) {
      if (pcd.config(n).paper != paper) continue;
      const bool was_open = sw.port.is_open();
      if (was_open) {
        // The end command belongs to the old printer, so it must go out before load_printer
        // replaces sw.printer. The port is then reopened with the new printer's start command, but
        // only if it was open before.
        if (Fault f = sw.port.run_command(sw.printer.commands[end_cmd])) return f;
        if (Fault f = sw.port.close()) return f;
      }
      st.cur_config = n;
      if (Fault f = sw.load_printer(pcd.config(n).printer)) return f;  // replaces sw.printer
      if (was_open) {
        if (Fault f = sw.port.open()) return f;
        if (Fault f = sw.port.run_command(sw.printer.commands[start_cmd])) return f;
      }
      break;
    }
  }
  // Also reached when no configuration has the paper; the current one then stays in force.
  sw.port.show_printer();
  return std::nullopt;
}

// Action 2 remembers the current order, 1 puts the remembered one back, and any other value
// applies the printer's own. With order n and a mark starting with A, the last stores n, sets A
// and returns true; action 1 then restores n, lower case included.
bool printer_order(PrintState& st, const PrinterDef& printer, int action, char& remembered) {
  if (action == 2) {
    remembered = st.order_f;
    return false;
  }
  if (action == 1) {
    const bool changed = st.order_f != remembered;
    st.order_f = remembered;
    return changed;
  }
  // The printer's order is taken only in print mode 3 and not on a resumed run; otherwise state
  // and remembered order stay as they are.
  if (st.resume || printer.print_mode != 3) return false;
  std::string_view mark = printer.commands[pos_mark_cmd].body();
  if (mark.empty()) return false;
  const char order = upper(mark[0]);
  if (order != 'A' && order != 'I' && order != 'N') return false;
  remembered = st.order_f;
  st.order_f = order;
  return true;
}

}  // namespace tamsu
