/*
 * Provides the diagnostic mode and its information screens. DiagnosticSwitch::feed watches the
 * keys for the sequence that flips ctx.st.diag_mode, and diagnostic_key acts on its special keys
 * only while that flag is set. The screens collect their text with format, show it with print_text
 * and pause between pages. They mostly read the shared PrintContext, but dump_screens can load a
 * PAK into it, and flipping the mode also unlocks settings that the configuration menu tests.
 */
#include "tamsu/menus/diagnostics.h"

#include <malloc.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "console/keyboard.h"
#include "console/screen_output.h"
#include "console/windows.h"
#include "platform/key_codes.h"
#include "platform/process.h"
#include "tamsu/menus/messages.h"
#include "tamsu/pak/pak_reader.h"
#include "tamsu/pak/pak_setup.h"
#include "tamsu/pak/text_case.h"

namespace tamsu {

// One row of 16 colours for each of Alt-1, Alt-2 and Alt-3. diagnostic_key copies a whole row over
// the current settings, so the row length and the copied size must agree.
const uint8_t kDiagnosticColours[3][16] = {
    {0x0c, 0x0e, 0x60, 0x0c, 0x0b, 0x30, 0x02, 0x0a, 0x70, 0x4e, 0xce, 0x07, 0x5a, 0x5a, 0x00, 0x5a},
    {0x0f, 0x1c, 0x70, 0x07, 0x03, 0x50, 0x0e, 0x07, 0x1e, 0x1f, 0x9f, 0x07, 0x5a, 0x5a, 0x00, 0x5a},
    {0x1e, 0x17, 0x30, 0x1f, 0x13, 0x3f, 0x1b, 0x1f, 0x0f, 0x71, 0xcf, 0x1f, 0x5a, 0x5a, 0x00, 0x5a},
};

namespace {

constexpr uint16_t kCtrlD = 4;
constexpr const char* kRelease = "1.63.??";

// Text beyond 399 characters is cut off. The arguments go straight to snprintf, so a std::string
// has to be passed as c_str().
std::string format(const char* fmt, auto... args) {
  char buf[400];
  std::snprintf(buf, sizeof buf, fmt, args...);
  return buf;
}

// Free memory as the system reports it (MemAvailable), in bytes.
long long free_memory() {
  std::ifstream in("/proc/meminfo");
  std::string name;
  long long kb = 0;
  std::string unit;
  // Reads name, number and unit in threes and stops at the first match. The figure is in kB, so
  // 1000 gives 1024000 bytes; 0 is returned when the file or the entry is not there.
  while (in >> name >> kb >> unit)
    if (name == "MemAvailable:") return kb * 1024;
  return 0;
}

// The heap figures: total, used and free chunks.
std::string heap_summary() {
  const struct mallinfo2 m = mallinfo2();
  std::string s = "OK - end of heap";
  // mallinfo2 has no count of used chunks, so the mapped regions stand in for it, plus one when
  // ordinary heap space is in use. The freed figure is its count of free chunks.
  s += format("\n%ld total heap size takeup.  %d used.  %d freed.", static_cast<long>(m.arena + m.hblkhd),
              static_cast<int>(m.uordblks > 0 ? m.hblks + 1 : m.hblks), static_cast<int>(m.ordblks));
  s += format("\nmemavl %u,  stackavail %u", static_cast<unsigned>(m.fordblks), 0u);
  return s;
}

void wait_any_key(PrintContext& ctx) {
  if (!ctx.options.headless) console::get_key(ctx.con());
}

// Any key but ESC means go. A headless run does not wait and goes on as if the answer were yes.
bool skip_or_go(PrintContext& ctx, const std::string& question) {
  print_text(ctx, question);
  if (ctx.options.headless) return true;
  return console::get_key(ctx.con()) != key::Esc;
}

// The screen backend is suspended before the child starts and resumed after it ends, so that the
// shell and TAMSU do not both drive the terminal. Without a shell set in the host settings,
// /bin/sh is run.
void run_shell(PrintContext& ctx) {
  constexpr std::string_view kBanner = "DOS SHELL. Use EXIT to get back to print.\n";
  console::clear_screen(ctx.con(), console::colour::background);
  print_text(ctx, kBanner);
  // The shell has the terminal, not the screen TAMSU draws: the banner goes there.
  ctx.con().backend.suspend();
  ctx.con().backend.show_to_child(kBanner);
  platform::run_child({ctx.program.host.shell.value_or("/bin/sh")}, ctx.program.launch_env);
  ctx.con().backend.resume();
}

void list_pak(PrintContext& ctx, bool replaced) {
  int lines = 0;
  auto line = [&](const std::string& text) {
    print_text(ctx, text + "\n");
    // Counts the calls across all blocks and pauses after 23, 46 and so on, so a screenful can be
    // read before it scrolls away.
    if (++lines % 23 == 0) hit_return(ctx);
  };
  // Gathered once for the whole listing, as the values do not depend on the command.
  const ReplaceValues values = replace_values(ctx);
  for (size_t b = 0; b < ctx.pak.blocks.size(); ++b) {
    const PakBlock& block = ctx.pak.blocks[b];
    line(block.title);
    line(format("---------> ord %d, rep %d, pagetype %d, draft-ptype %d, final-ptype %d   %s", block.ord, block.rep,
                block.pagetype, block.draft_ptype, block.final_ptype, block.hidden ? "HIDDEN" : ""));
    for (size_t c = 0; c < block.commands.size(); ++c) {
      const PakCommand& cmd = block.commands[c];
      std::string text = cmd.text;
      // Only commands of these types go through replace; the others are listed with their text as
      // loaded.
      if (replaced && std::string_view("BDEIJKORSWZ{").find(cmd.type()) != std::string_view::npos) {
        Replaced r = replace(cmd.body(), values, static_cast<int>(b), static_cast<int>(c));
        // replace gets the body without its type letter, so the letter is put back in front. An
        // unchanged or failed result leaves the original text in the listing.
        if (r.status == ReplaceStatus::replaced) text = std::string(1, cmd.type()) + r.text;
      }
      line(format("[%d][%d] %3u.%-3u >%s", static_cast<int>(b), static_cast<int>(c), cmd.mask1, cmd.mask2,
                  text.c_str()));
    }
  }
  hit_return(ctx);
}

}  // namespace

// Upper case is the form the configuration menu writes when it changes a setting. copies_f becomes
// 'N' because that is the value under which the menu offers a new copies number.
void unlock_settings(PrintState& st) {
  st.stage_f = upper(st.stage_f);
  st.queue_f = upper(st.queue_f);
  st.order_f = upper(st.order_f);
  st.spawn_f = upper(st.spawn_f);
  st.copies_f = 'N';
}

// Returns true when the key was used up here, so the caller should not act on it. matched_ is
// negative while idle; 254 or 255 sets it to 0, and Q, J and X in either case then raise it to 3.
// A wrong key beeps, is swallowed and returns the switch to idle.
bool DiagnosticSwitch::feed(PrintContext& ctx, uint16_t key) {
  static constexpr char kWord[] = "QJX";
  if (matched_ < 0) {
    if (key != 254 && key != 255) return false;
    matched_ = 0;
    return true;
  }
  // A key with a high byte is refused even when its low byte matches a letter, so extended keys
  // can't complete the word.
  if (upper(static_cast<char>(key & 0xFF)) != kWord[matched_] || (key & 0xFF00)) {
    matched_ = -1;
    console::beep(ctx.con());
    return true;
  }
  if (++matched_ == 3) {
    matched_ = -1;
    // The same sequence turns the mode on and off. The settings are unlocked both times and are
    // not locked again on leaving.
    ctx.st.diag_mode = !ctx.st.diag_mode;
    unlock_settings(ctx.st);
  }
  return true;
}

// False hands the key back to the caller, which happens for unknown keys and for all keys while
// the mode is off.
bool diagnostic_key(PrintContext& ctx, uint16_t key) {
  if (!ctx.st.diag_mode) return false;
  switch (key) {
    case kCtrlD: dump_screens(ctx); return true;
    case key::AltU: heapdump(ctx); return true;
    case key::AltS: run_shell(ctx); return true;
    case key::Alt1:
    case key::Alt2:
    case key::Alt3:
      // The row comes from the distance between key codes, so these codes must lie 0x100 apart and
      // in order: Alt2 minus Alt1 is 0x100, which shifts down to row 1.
      std::memcpy(ctx.program.settings().colours(), kDiagnosticColours[(key - key::Alt1) >> 8], 16);
      return true;
    case key::Alt6: ctx.expando_mark = !ctx.expando_mark; return true;
    case key::Alt7: ctx.st.trace = !ctx.st.trace; return true;
    default: return false;
  }
}

void heapdump(PrintContext& ctx) {
  console::clear_screen(ctx.con(), console::colour::background);
  print_text(ctx, "heapdump() Hit a key to start.\n\n");
  wait_any_key(ctx);
  // The two lines that follow show heap totals, bytes in use and bytes free, and do not walk
  // single blocks.
  const struct mallinfo2 m = mallinfo2();
  console::set_cursor(ctx.con(), 24, 0);
  print_text(ctx, format("%5u %s block %p %6lu, size %5u\r\n", 1u, "USED", static_cast<void*>(&ctx),
                         static_cast<unsigned long>(m.uordblks), static_cast<unsigned>(m.uordblks)));
  print_text(ctx, format("%5u %s block %p %6lu, size %5u\r\n", 2u, "free", static_cast<void*>(&ctx),
                         static_cast<unsigned long>(m.fordblks), static_cast<unsigned>(m.fordblks)));
  print_text(ctx, heap_summary());
  print_text(ctx, "\nDone. Hit a key.");
  wait_any_key(ctx);
}

void report_filesize(PrintContext& ctx) {
  console::clear_screen(ctx.con(), console::colour::background);
  std::string s = format("Release version: %s\n", kRelease);
  s += format("Code version: %s  Pageing: %s  Expando: %s  Hard_replace: %s\n", "1.6U", "NOT ACTIVE", "NOT ACTIVE",
              "ACTIVE");
  s += format("Compile version: %s\n", "021992");
  s +=
      format("Print version: %s\nPAK/PCD files. Version numbers that will work:\n", std::string(kPrintVersion).c_str());
  for (std::string_view v : kAcceptedVersions) s += "\t" + std::string(v);
  const struct mallinfo2 m = mallinfo2();
  s += format("\nHeap: _memavl()=%u stackavail()=%u _memmax()=%u", static_cast<unsigned>(m.fordblks), 0u,
              static_cast<unsigned>(m.fordblks));
  // Free space is measured on the drive of the sketch path, or on the current drive when that path
  // names none.
  const char sketch_drive = ctx.program.settings().path_drive(platform::PathSlot::sketch).empty()
                                ? ctx.program.fs.current_drive()
                                : ctx.program.settings().path_drive(platform::PathSlot::sketch)[0];
  s += format("\nFree system memory: %lld    Free disk space: %lld", free_memory(),
              static_cast<long long>(ctx.program.fs.free_space(sketch_drive)));
  s += format("\nreport_filesize: %ld        reportaw_filesize: %ld", static_cast<long>(ctx.report_size),
              static_cast<long>(ctx.addendum_size));
  // These keys are listed only in diagnostic mode, because diagnostic_key ignores them otherwise.
  if (ctx.st.diag_mode) {
    s += "\n\nSPECIAL KEYS:";
    s += "\n   ALT-7  PAK trace toggle, spawn, args, stateline.  ALT-1 color 1.";
    s += "\n   CTRL-D Dump data.                                 ALT-2 mono.";
    s += "\n   ALT-U  Heap Walk.                                 ALT-3 color 2.";
    s += "\n   ALT-S  DOS shell.      ALT-5 random ex test.      ALT-6 expando test.";
  }
  s += "\nMISC KEYS:";
  s += "\n   P     Stop printing.          F3    Exit print.";
  s += "\n   ALT-T Tell print info.";
  s += "\n   ALT-0 Infinite copies.";
  s += "\n   ALT-A Will advance printer selected.";
  s += "\n   ALT-C Configuration checking toggle (on/off).";
  print_text(ctx, s);
  hit_return(ctx);
  console::clear_screen(ctx.con(), console::colour::background);
}

// Shows the printers and flags first, then the nine items, the loaded printer and last the PAK of
// the selected item. The PAK pages are left out when that item has no path.
void dump_screens(PrintContext& ctx) {
  console::Console& con = ctx.con();
  const PrintState& st = ctx.st;
  console::clear_screen(con, console::colour::background);
  std::string s = "\nDS:0  CS:0  SS:0  ES:0\n";
  s += format("\n# of printers = %d   current = %d\n", ctx.pcd.configs_in_use, st.cur_config);
  // Configurations are numbered from 1, as in the printer question of the configuration menu.
  for (int n = 1; n <= 5; ++n) {
    const PrinterConfig& c = ctx.pcd.config(n);
    s += format("\npconfig[%d] = %2d  %2d  %2d  %2d  <%-25.25s> >%s", n, c.printer, c.feed, c.paper, c.kind,
                c.name.c_str(), c.device.c_str());
  }
  s += format("\n\nstateline = <%s>\n", st.stateline.c_str());
  // Each flag is shown both as a character and as a number, so that an unprintable value can still
  // be told apart.
  s += format("\nst.stage_f  = '%c' %d.", st.stage_f, st.stage_f);
  s += format("\nst.copies_f = '%c' %d.", st.copies_f, st.copies_f);
  s += format("\nst.queue_f  = '%c' %d.", st.queue_f, st.queue_f);
  s += format("\nst.order_f  = '%c' %d.", st.order_f, st.order_f);
  s += format("\nst.spawn_f  = '%c' %d.", st.spawn_f, st.spawn_f);
  print_text(ctx, s);
  hit_return(ctx);

  console::clear_screen(con, console::colour::background);
  s.clear();
  for (size_t i = 0; i < 9; ++i) {
    const PakItem& item = ctx.items[i];
    s += format("%c = <%-20.20s> <%-20.20s> printer %d\n", static_cast<char>('A' + i), item.title.c_str(),
                item.path.c_str(), item.printer_match);
  }
  print_text(ctx, s);
  hit_return(ctx);

  console::clear_screen(con, console::colour::background);
  s.clear();
  // Prints the row numbers in the two leftmost columns. The name, the device and the commands are
  // then placed from column 3 on, on rows 1, 2 and 3 onward, beside their numbers.
  for (int i = 1; i <= 13; ++i) s += format("\n%2d", i);
  print_text(ctx, s);
  const PrinterDef& p = ctx.printer;
  if (!ctx.options.headless) {
    console::put_text(con, 1, 3, p.name, 4);
    console::put_text(con, 2, 3, p.device, 4);
    for (int i = 0; i < kPrinterSlots; ++i)
      console::put_text(con, 3 + i, 3, p.commands[static_cast<size_t>(i)].text, 4);
  }
  print_text(ctx, format("\n14 %d   %d   %d %d", p.check_char, p.left_offset, p.print_mode, p.spare_number));
  hit_return(ctx);

  // A letter below 'A' wraps round to a huge index, so the one comparison below catches values on
  // both sides of the range and gives an empty path.
  const size_t item = static_cast<size_t>(upper(st.menu_item) - 'A');
  const std::string path = item < kPakItems ? ctx.items[item].path : "";
  console::clear_screen(con, console::colour::background);
  if (!path.empty() && skip_or_go(ctx, format("Read selected pak [%s], or hit ESC to skip.\n", path.c_str()))) {
    // Reads the file into the shared context, which list_pak then lists; the loaded PAK stays
    // there after this screen.
    load_pak_file(ctx, path);
    list_pak(ctx, false);
    console::clear_screen(con, console::colour::background);
    // ESC here leaves the whole dump, labels included, while ESC at the first question only skips
    // the two listings.
    if (!skip_or_go(ctx, format("Read selected pak with replace [%s], or hit ESC to exit.\n", path.c_str()))) return;
    list_pak(ctx, true);
  }
  console::clear_screen(con, console::colour::background);
  if (!path.empty() &&
      skip_or_go(ctx, format("List PAK labels for current pak [%s], or hit ESC to skip.\n", path.c_str()))) {
    console::clear_screen(con, console::colour::background);
    int n = 0;
    // Uses ctx.pak as it stands: the file just read, or the PAK loaded earlier when the first
    // question was skipped.
    for (const PakBlock& b : ctx.pak.blocks)
      for (const PakCommand& c : b.commands)
        if (c.type() == ':' && !ctx.options.headless) {
          // Fills 24 rows downward and then moves 19 columns right, so label number 50, counted
          // from 0, lands on row 2, column 38.
          console::put_text(con, n % 24, (n / 24) * 19, std::string(c.body()), console::colour::background);
          ++n;
        }
    hit_return(ctx);
  }
  console::clear_screen(con, console::colour::background);
}

// Does nothing outside diagnostic mode, so a normal exit shows no heap figures and waits for no
// key.
void exit_check(PrintContext& ctx) {
  if (!ctx.st.diag_mode) return;
  print_text(ctx, "\n" + heap_summary());
  print_text(ctx, "\n\aPRESS ANY KEY TO FINISH EXIT. ");
  wait_any_key(ctx);
}

}  // namespace tamsu
