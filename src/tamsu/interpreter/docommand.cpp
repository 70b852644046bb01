/*
 * Carries out single PAK commands: docommand picks a handler by the type letter, and the handler
 * writes to the port, works on a file, runs a host program, chains out or ends the program. The
 * printer's own command slots go through run_slot back into docommand, so the two call each other.
 * What the handlers share lies in the context: stop_printing tells the job to end, device_override
 * names a device set by a D command, and the port is closed while a child program runs and opened
 * again afterwards.
 */
#include "tamsu/interpreter/docommand.h"

#include <cctype>
#include <cerrno>
#include <cstdio>

#include "platform/drive_environment.h"
#include "platform/end_signal.h"
#include "platform/file_handle.h"
#include "platform/file_lock.h"
#include "platform/key_codes.h"
#include "platform/process.h"
#include "platform/safe_writer.h"
#include "runtime/program.h"
#include "tamsu/interpreter/chain_out.h"
#include "tamsu/interpreter/replace.h"
#include "tamsu/menus/messages.h"
#include "tamsu/output/output_devices.h"
#include "tamsu/pak/pak_setup.h"
#include "tamsu/pak/text_case.h"

namespace tamsu {

namespace {

constexpr size_t kCopyBlock = 4096;

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

// The row of the current menu where alignment asks its question.
int prompt_row(const PrintContext& ctx) { return ctx.st.menu == 1 ? 15 : ctx.st.menu == 2 ? 22 : 24; }

// Waits until one of the three keys comes, with a beep for any other, so callers need not handle
// further values.
uint16_t wait_return_space_esc(PrintContext& ctx) {
  for (;;) {
    const uint16_t k = ctx.dialogue.key();
    if (k == key::Enter || k == ' ' || k == key::Esc) return k;
    ctx.dialogue.beep();
  }
}

// The DOS current directory as a host path, for the child programs to start in; empty when it has
// no host path.
std::string host_cwd(const PrintContext& ctx) {
  const platform::DosFs& fs = ctx.program.fs;
  const char drive = fs.current_drive();
  return fs.host_path(std::string(1, drive) + ":\\" + fs.current_dir(drive)).value_or("");
}

// The host program of a DOS program name, through KEDGE.INI's [commands].
std::string mapped_program(const frame::Program& program, std::string_view dos_name) {
  // Drive and directory are dropped and case is ignored: "C:\BIN\sort" becomes SORT and matches an
  // entry SORT, SORT.EXE or SORT.COM. The first match counts, and an empty result means that there
  // is none.
  std::string base(dos_name);
  const size_t cut = base.find_last_of("\\:");
  if (cut != std::string::npos) base = base.substr(cut + 1);
  const std::string name = upper(base);
  for (auto& [dos, host] : program.table(platform::kCommandsEnv))
    if (upper(dos) == name || upper(dos) == name + ".EXE" || upper(dos) == name + ".COM") return host;
  return "";
}

// Runs a W or Z command as a child. A program that cannot be started stops the job for both types;
// a non-zero exit code stops it only for Z.
void spawn(PrintContext& ctx, char type, std::string_view text) {
  port_close(ctx);
  std::vector<std::string> words = platform::split_command_line(std::string(text));
  const std::string program = words.empty() ? "" : words[0];
  const std::string host = mapped_program(ctx.program, program);
  platform::ChildResult r;
  if (!host.empty()) {
    // Only the program word is exchanged; the arguments go on as split.
    words[0] = host;
    ctx.dialogue.leave_terminal();
    r = platform::run_child(words, ctx.program.launch_env, host_cwd(ctx));
    ctx.dialogue.take_terminal();
  }
  // By shell convention a code of 128 or more means death by a signal, such as 130 for an
  // interrupt (128 + 2). The trace shows this in the high byte: 130 gives 0x0182, a plain exit
  // code 3 gives 0x0003.
  const bool signalled = r.started && r.exit_code >= 128;
  if (ctx.st.trace) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "PAK TRACE spawn() = 0x%04X up=exit low=spawn",
                  ((signalled ? 1u : 0u) << 8) | (static_cast<unsigned>(r.exit_code) & 0xFFu));
    warning(ctx, buf);
  }
  if (!r.started) {
    ctx.stop_printing = true;
    warning(ctx, "spawn() File not found: " + program);
  } else if (type == 'Z' && signalled) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "spawn() CTRL-C or hard error 0x%X: ", static_cast<unsigned>(r.exit_code));
    warning(ctx, buf + program);
    ctx.stop_printing = true;
  } else if (type == 'Z' && r.exit_code != 0) {
    ctx.stop_printing = true;
  }
  port_open(ctx);
}

// The exit code of the shell is not looked at; a shell that does not start gives a warning, and
// the job goes on.
void shell_command(PrintContext& ctx, std::string_view text) {
  port_close(ctx);
  ctx.dialogue.leave_terminal();
  const platform::ChildResult r = platform::run_shell(std::string(text), ctx.program.launch_env, host_cwd(ctx));
  ctx.dialogue.take_terminal();
  if (!r.started)
    warning(ctx, "system() could not start sh [b " + std::to_string(ctx.st.cur_block) + " c " +
                     std::to_string(ctx.st.cur_command) + "]");
  port_open(ctx);
}

// Shared by change_device and restore_device_override, so that a resumed job gets the same text:
// trimmed of blanks, then cut to 127 characters.
std::string override_text(std::string_view text) { return std::string(trimmed(text).substr(0, 127)); }

// The end and start slots frame the stretch printed without an override. The first D command with
// a name sends end_cmd while the old port is still open; a later empty D returns to the printer's
// own device and sends start_cmd once that port is open. Going from one override to another sends
// neither.
void change_device(PrintContext& ctx, std::string_view text) {
  if (ctx.device_override.empty()) run_slot(ctx, end_cmd);
  port_close(ctx);
  ctx.device_override = override_text(text);
  // The position of this command, from which restore_device_override finds it again.
  ctx.st.dev_block = ctx.st.cur_block;
  ctx.st.dev_command = ctx.st.cur_command;
  port_open(ctx);
  if (ctx.device_override.empty()) run_slot(ctx, start_cmd);
  ctx.dialogue.show_printer();
}

// The file is locked for the whole read and replace, so that two programs
// appending at once keep both lines, and replaced whole through the safe
// writer, so that a cut-off append never leaves half a line.
void append_line(PrintContext& ctx, std::string_view text) {
  // The first blank ends the name and the rest is kept as it is, further blanks included. Without
  // a blank an empty line is appended.
  const size_t blank = text.find(' ');
  const std::string name(text.substr(0, blank));
  const std::string line(blank == std::string_view::npos ? "" : text.substr(blank + 1));
  const platform::DosFs& fs = ctx.program.fs;
  platform::LockedFile held;
  // A name without a host path is not opened, so held stays empty and the open error below reports
  // it.
  if (!safe_host_path(ctx, name).empty())
    held = platform::open_locked(fs, name, "rb", platform::LockMode::exclusive, true);
  if (!held) {
    warning(ctx, "docommand() open error [" + name + "]");
    return;
  }
  platform::FileHandle closer(held.file);
  std::string bytes;
  char buf[kCopyBlock];
  for (size_t got; (got = std::fread(buf, 1, sizeof buf, held.file)) > 0;) bytes.append(buf, got);
  // After a read error bytes may hold only part of the file, and replacing the file with it would
  // lose the rest.
  bool written = std::ferror(held.file) == 0, unconfirmed = false;
  if (written) {
    platform::SafeWriter out(fs, name);
    // The commit is reached only when both writes succeeded.
    written = out.write(bytes) && out.write(line + "\n") && out.commit();
    unconfirmed = out.unconfirmed();
  }
  if (written) {
    if (unconfirmed) warning(ctx, platform::kUnconfirmedSaveText);
    return;
  }
  if (held.created) {
    closer.reset();
    fs.remove(name);  // the empty file made for the lock
  }
  warning(ctx, "docommand() write error [" + name + "]");
}

void delete_file(PrintContext& ctx, std::string_view text) {
  const std::string name(trimmed(text));
  const std::string host = safe_host_path(ctx, name);
  if (host.empty()) {
    warning(ctx, "docommand() bad file name [" + name + "]");
    return;
  }
  // A file that is not there is deleted already; any other failure is told.
  if (std::remove(host.c_str()) != 0 && errno != ENOENT) warning(ctx, "docommand() delete error [" + name + "]");
}

// The first byte is the exit code and the rest the message: byte 3 followed by "Done" exits with 3
// and shows "Done". Byte 255 and an empty text both give code 0.
[[noreturn]] void leave(PrintContext& ctx, std::string_view bytes) {
  const int code = bytes.empty()                                 ? 0
                   : static_cast<unsigned char>(bytes[0]) == 255 ? 0
                                                                 : static_cast<unsigned char>(bytes[0]);
  const std::string message(bytes.empty() ? "" : bytes.substr(1));
  ctx.pak = {};
  frame::exit_program(ctx.program, code, message);
}

}  // namespace

void port_open(PrintContext& ctx) {
  if (Fault f = ctx.hooks.port->open()) error(ctx, *f);
}

void port_close(PrintContext& ctx) {
  if (Fault f = ctx.hooks.port->close()) error(ctx, *f);
}

void prtstr(PrintContext& ctx, std::string_view bytes) { ctx.hooks.port->write(bytes); }

// Sends the slot's text as it stands, without replacing values. A slot may hold any command type,
// since it goes through docommand. A count of zero or less sends nothing, which position_form
// relies on for column 1.
void run_slot(PrintContext& ctx, PrinterSlot slot, int times) {
  const PakCommand& c = ctx.printer.commands[static_cast<size_t>(slot)];
  if (c.body().empty()) return;  // an empty slot ("B" alone) does nothing
  for (int i = 0; i < times; ++i) docommand(ctx, c, c.body());
}

// The type comes from command and the argument from text. Only an A command can return a key; the
// others give 0.
uint16_t docommand(PrintContext& ctx, const PakCommand& command, std::string_view text) {
  switch (command.type()) {
    case 'A': return ctx.printer.print_mode == 2 ? alignment(ctx, text) : 0;
    case 'B': pbcopy(ctx, text); return 0;
    case 'C': prtstr(ctx, text); return 0;
    case 'D': change_device(ctx, text); return 0;
    case 'E': append_line(ctx, text); return 0;
    case 'K': delete_file(ctx, text); return 0;
    case 'O':
    case 'R':
      // chain_out returns only when it failed, so the job stops here.
      if (!chain_out(ctx, text)) ctx.stop_printing = true;
      return 0;
    case 'W':
    case 'Z':
      // With N the program runs as a child of this process; any other setting ends TAMSU and
      // leaves the run to the launcher.
      if (upper(ctx.st.spawn_f) == 'N')
        spawn(ctx, command.type(), text);
      else if (!chain_out(ctx, text))
        ctx.stop_printing = true;
      return 0;
    case 'S': shell_command(ctx, text); return 0;
    // Needs no break because leave does not return.
    case 'X': leave(ctx, text);
    case '{': info(ctx, text); return 0;
    default: warning(ctx, "docommand() unknown [" + command.text + "]"); return 0;
  }
}

// Finds the D command again through its saved position and sets the override from it. It only sets
// the text: unlike change_device it neither opens the port nor sends a slot, so it belongs before
// the port is opened.
void restore_device_override(PrintContext& ctx) {
  const PrintState& st = ctx.st;
  const auto& blocks = ctx.pak.blocks;
  // The saved numbers are checked against the PAK now loaded, as is the type below; when they do
  // not fit, the override stays unchanged.
  if (st.dev_block < 0 || static_cast<size_t>(st.dev_block) >= blocks.size()) return;
  const auto& commands = blocks[static_cast<size_t>(st.dev_block)].commands;
  if (st.dev_command < 0 || static_cast<size_t>(st.dev_command) >= commands.size()) return;
  const PakCommand& d = commands[static_cast<size_t>(st.dev_command)];
  if (d.type() != 'D') return;
  const Replaced r = replace(d.body(), replace_values(ctx), st.dev_block, st.dev_command);
  ctx.device_override = override_text(r.status == ReplaceStatus::replaced ? std::string_view(r.text) : d.body());
  ctx.dialogue.show_printer();
}

// Copies a file to the port. The text splits at the first slash: "LOGO.BIN /T/L" gives the name
// LOGO.BIN and the switches /T and /L.
void pbcopy(PrintContext& ctx, std::string_view text) {
  const size_t slash = text.find('/');
  const std::string name(trimmed(text.substr(0, slash)));
  const std::string switches = slash == std::string_view::npos ? "" : upper(text.substr(slash));
  const bool t = switches.find("/T") != std::string::npos, r = switches.find("/R") != std::string::npos,
             l = switches.find("/L") != std::string::npos;
  const std::string host = safe_host_path(ctx, name);
  std::FILE* f = host.empty() ? nullptr : std::fopen(host.c_str(), "rb");
  if (!f) {
    warning(ctx, "bcopy(" + name + ") Input file not found");
    return;
  }
  char buf[kCopyBlock];
  if (!t && !r && !l) {
    // A raw copy; the devices here have no cooked mode, so /Z changes nothing.
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) {
      // The block goes out before the stop is asked for, so up to 4096 more bytes are sent after a
      // stop key.
      prtstr(ctx, std::string_view(buf, n));
      if (stop_printing_key(ctx)) break;
    }
  } else {
    std::string out;
    size_t counted = 0;
    for (int c; (c = std::fgetc(f)) != EOF;) {
      // /T ends the copy at a Ctrl-Z (26), /R puts a line feed before each carriage return, and /L
      // a carriage return before each line feed.
      if (t && c == 26) break;
      if (r && c == '\r') out += '\n';
      if (l && c == '\n') out += '\r';
      out += static_cast<char>(c);
      // Counts bytes read, not those added, and asks for a stop only every 500 of them.
      if (++counted % 500 == 0) {
        prtstr(ctx, out);
        out.clear();
        if (stop_printing_key(ctx)) break;
      }
    }
    // Sends what is left since the last full 500; after a stop there is nothing left.
    prtstr(ctx, out);
  }
  if (std::fclose(f) != 0) warning(ctx, "closefile() error [" + name + "]");
}

// The bytes are, in order: first column, count, step, first mark, second column, second mark, the
// letter A to ask, and line feeds. Returns the key that ended the alignment, or Enter when nothing
// was asked.
uint16_t alignment(PrintContext& ctx, std::string_view bytes) {
  // Bytes beyond the end read as 0, and values are signed, so 0xFF is -1.
  auto at = [&](size_t i) { return i < bytes.size() ? static_cast<int>(static_cast<signed char>(bytes[i])) : 0; };
  const int offset = ctx.printer.left_offset;
  const int line_feeds = bytes.size() > 7 ? at(7) : 0;
  uint16_t k = key::Enter;
  if (upper(static_cast<char>(at(6))) == 'A' || ctx.st.align_prompt) {
    PrintDialogue& d = ctx.dialogue;
    const int row = prompt_row(ctx);
    d.clear(row, 0, 79);
    d.show(row, 3, "_ Press RETURN to print or SPACE to align paper.", 6);
    d.place_cursor(row, 3);
    k = wait_return_space_esc(ctx);
    if (k == key::Esc)
      ctx.stop_printing = true;
    else if (k == ' ')
      k = position_form(ctx, at(0) + offset, at(1), at(2), static_cast<char>(at(3)), at(4) + offset,
                        static_cast<char>(at(5)), line_feeds);
    else {
      run_slot(ctx, cr_cmd);
      run_slot(ctx, lf_cmd, line_feeds);
    }
    d.clear(row, 0, 79);
  } else {
    run_slot(ctx, cr_cmd);
    run_slot(ctx, lf_cmd, line_feeds);
  }
  ctx.dialogue.show_copies();
  // A request to ask holds for one alignment only.
  ctx.st.align_prompt = false;
  return k;
}

uint16_t position_form(PrintContext& ctx, int first_col, int count, int step, char mark1, int second_col, char mark2,
                       int line_feeds) {
  // The loop relies on these bounds: a count of 0 would divide by zero in i % count, and a column
  // below 1 would make the number of blanks negative.
  if (first_col <= 0 || second_col > 102 || count <= 0 || step <= 0)
    error(ctx, "position_form() Bad values in align command of current PAK");
  const auto& cmds = ctx.printer.commands;
  // One filled slot of the four is enough to use the printer's positioning commands; the marks and
  // the second column then play no part.
  bool driven = false;
  for (PrinterSlot s : {pos_start_cmd, pos_mark_cmd, pos_end_cmd, pos_step_cmd})
    driven = driven || !cmds[static_cast<size_t>(s)].body().empty();
  // Each press of space moves on one step and wraps after count steps: first column 5, step 10 and
  // count 3 give 5, 15, 25 and 5 again.
  for (int i = 0;; i = (i + 1) % count) {
    const int column = first_col + step * i;
    if (driven) {
      run_slot(ctx, pos_start_cmd);
      run_slot(ctx, pos_step_cmd, column - 1);
      run_slot(ctx, pos_mark_cmd);
    } else {
      run_slot(ctx, cr_cmd);
      // Column 5 with a second column of 20 gives 4 blanks, the first mark, 14 blanks and the
      // second mark in column 20.
      std::string line(static_cast<size_t>(column - 1), ' ');
      line += mark1;
      if (second_col > column) line += std::string(static_cast<size_t>(second_col - column - 1), ' ') + mark2;
      prtstr(ctx, line);
    }
    const uint16_t k = wait_return_space_esc(ctx);
    if (k == ' ') continue;
    // Runs after Esc as well as Enter, so the form is moved on in both cases.
    run_slot(ctx, driven ? pos_end_cmd : cr_cmd);
    run_slot(ctx, lf_cmd, line_feeds);
    if (k == key::Esc) ctx.stop_printing = true;
    return k;
  }
}

bool stop_printing_key(PrintContext& ctx) {
  if (ctx.stop_printing) return true;
  // Asked to end: the job stops as if P were confirmed, without asking.
  if (platform::pending_end_signal()) {
    ctx.stop_printing = true;
    ctx.st.resume = false;
    return true;
  }
  if (!ctx.dialogue.stop_asked()) return false;
  // Set before the stop slot runs: a slot that copies a file comes back into this function, which
  // then returns at once instead of asking again.
  ctx.stop_printing = true;
  ctx.st.resume = false;
  run_slot(ctx, stop_cmd);
  return true;
}

// Quotes for a POSIX shell, where a single quote cannot stand inside single quotes: it's becomes
// 'it'\''s', and an empty text becomes ''.
std::string single_quoted(std::string_view text) {
  std::string out = "'";
  for (char c : text) {
    if (c == '\'')
      out += "'\\''";
    else
      out += c;
  }
  return out + "'";
}

// Returns a quoted copy and leaves the given values alone. Paths are turned into host paths first,
// since the quotes would spoil the DOS name; a path that cannot be converted keeps its DOS text.
ReplaceValues shell_quoted(const PrintContext& ctx, const ReplaceValues& values) {
  ReplaceValues v = values;
  auto host = [&](const std::string& dos) {
    if (dos.empty()) return dos;
    std::string h = ctx.program.fs.host_path(dos).value_or(dos);
    // Keeps the directory's closing separator, so that a file name put straight after it still
    // falls inside the directory.
    if (dos.back() == '\\' && (h.empty() || h.back() != '/')) h += '/';
    return h;
  };
  for (auto& [name, path] : v.paths) path = single_quoted(host(path));
  v.def_path = single_quoted(host(v.def_path));
  v.file = single_quoted(v.file);
  v.outdev = single_quoted(v.outdev);
  v.temp = single_quoted(v.temp);
  v.ltype = single_quoted(v.ltype);
  v.ina = single_quoted(v.ina);
  // The old function is copied into the new one because v.photo itself is overwritten. An empty
  // one is left empty, so that it still tests as not set.
  if (v.photo) v.photo = [inner = v.photo](std::string_view name) { return single_quoted(inner(name)); };
  return v;
}

}  // namespace tamsu
