/*
 * Reads an installation's settings from text, writes them back as text and packs them into the
 * fixed byte record of the launcher block. parse_settings starts from default_settings and lets
 * on_entry lay each entry of the text over it; fill_block later copies the result field by field.
 * path_slots and flag_offsets decide which names are accepted and where their values go in the
 * record, while path_names and flag_names give the order of writing, so a new path or flag belongs
 * in both tables. The functions ending in _fault return an empty string for a usable value and the
 * reason otherwise.
 */
#include "runtime/settings_file.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/drive_environment.h"
#include "runtime/ini_text.h"

namespace launcher {

// The required length is that of the default option, and an empty token already fails the size
// test, so token[0] is not read from it.
bool valid_draw_option(std::string_view token) {
  if (token.size() != platform::kDefaultDrawOption.size() || token[0] != '-') return false;
  // Control characters and tabs count as blanks here. Without the cast, bytes from 0x80 up could
  // be negative and be refused as well.
  for (char c : token.substr(1))
    if (static_cast<unsigned char>(c) <= ' ') return false;
  return true;
}

namespace {

// Serves on_entry as the list of known names and fill_block as the way to the record slot. A name
// that is only in path_names would be written by render_settings and then refused on reading.
const std::map<std::string, platform::PathSlot>& path_slots() {
  using platform::PathSlot;
  static const std::map<std::string, PathSlot> slots = {
      {"mas_path", PathSlot::mas},   {"dat_path", PathSlot::dat}, {"def_path", PathSlot::def},
      {"doc_path", PathSlot::doc},   {"pim_path", PathSlot::pim}, {"add_path", PathSlot::add},
      {"text_path", PathSlot::text}, {"pak_path", PathSlot::pak}, {"com_path", PathSlot::com},
      {"copy_path", PathSlot::copy}, {"arc_path", PathSlot::arc}, {"sketch_path", PathSlot::sketch},
  };
  return slots;
}

// Each flag takes a single byte of the record at the offset given here; fill_block walks this
// table, so a flag without an entry never reaches the block.
const std::map<std::string, size_t>& flag_offsets() {
  namespace at = platform::setting_at;
  static const std::map<std::string, size_t> offsets = {
      {"backup_on_save", at::backup_on_save},
      {"economic_life", at::economic_life},
      {"carry_forward_mode", at::carry_forward_mode},
      {"print_layout", at::print_layout},
      {"insert_mode", at::insert_mode},
      {"autosave_screens", at::autosave_screens},
      {"upper_case", at::upper_case},
      {"signed_adjustments", at::signed_adjustments},
      {"overflow_to_addendum", at::overflow_to_addendum},
      {"auto_import_addendum", at::auto_import_addendum},
      {"comps_child", at::comps_child},
  };
  return offsets;
}

// "C:\DATA\" -> {"C:", "\DATA\"}; "0:" alone -> both parts from the master path.
PathSetting split_path(const std::string& value) {
  // Must come before the drive test, which would take "0:" as a drive with an empty directory.
  if (value == "0:") return {"0:", "0:"};
  PathSetting p;
  std::string rest = value;
  // Only the drive letter is made a capital, so "c:\data" gives {"C:", "\data\"}. A value without
  // a colon in second place keeps an empty drive.
  if (rest.size() >= 2 && rest[1] == ':') {
    p.drive = rest.substr(0, 2);
    p.drive[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(p.drive[0])));
    rest = rest.substr(2);
  }
  // The closing backslash lets a file name be appended directly. A directory of "0:" after a real
  // drive, as in "C:0:", stays as it is, and an empty one stays empty.
  if (rest != "0:" && !rest.empty() && rest.back() != '\\') rest += '\\';
  p.dir = rest;
  return p;
}

// Undoes split_path: the full "0:" pair goes back to its short form, and other pairs are put
// together so that split_path takes them apart in the same place.
std::string join_path(const PathSetting& p) {
  if (p.drive == "0:" && p.dir == "0:") return "0:";
  return p.drive + p.dir;
}

// Base 0 takes decimal, hex and octal: "0x1E" is 30 and "010" is 8. The whole string must be used
// up, so "12x" fails. The empty string is refused first because strtol would stop at its end and
// pass it as 0. A number too large is clamped by strtol, which leaves it to the callers' range
// checks; out is changed even on some failures.
bool parse_int(const std::string& s, long& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  out = std::strtol(s.c_str(), &end, 0);
  return end && *end == 0;
}

// What has to last from one entry to the next during a parse. The settings are not owned and must
// outlive it.
struct ParseState {
  InstallationSettings* s;
  std::string error;
  bool text_keys_read = false;  // the file's own list replaces the default one
};

// Stores an entry as soon as its own checks pass, so a refusal leaves the earlier entries in
// place; parse_settings therefore works on a local structure. A repeated name replaces the earlier
// value, except in [text_keys], where each entry adds one.
bool on_entry(ParseState& st, const IniEntry& entry) {
  auto& s = *st.s;
  const std::string& section = entry.section;
  const std::string& name = entry.name;
  const std::string& value = entry.value;
  // Gives back false so that a branch can return it directly. parse_settings puts the file name
  // and line number in front of the message.
  auto fail = [&](const std::string& why) {
    st.error = "[" + section + "] " + name + ": " + why;
    return false;
  };
  long n = 0;
  if (section == "drives") {
    if (name.size() != 1 || !std::isalpha(static_cast<unsigned char>(name[0]))) return fail("drive must be a letter");
    // "c" and "C" are the same drive, and the later entry wins.
    s.drives[static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])))] = value;
  } else if (section == "paths") {
    if (!path_slots().count(name)) return fail("unknown path");
    s.paths[name] = split_path(value);
  } else if (section == "programs") {
    if (name == "form_program" || name == "print_program") {
      // "C:\BIN\VELDA.EXE" is cut at index 6 into "C:\BIN\" and "VELDA.EXE". Without a backslash
      // the whole value is the file name and the directory stays empty.
      size_t cut = value.rfind('\\');
      PathSetting dir = split_path(cut == std::string::npos ? std::string() : value.substr(0, cut + 1));
      std::string file = cut == std::string::npos ? value : value.substr(cut + 1);
      if (name == "form_program")
        s.form_program_dir = dir, s.form_program_file = file;
      else
        s.print_program_dir = dir, s.print_program_file = file;
    } else if (name == "use_tandel") {
      if (!parse_int(value, n)) return fail("number expected");
      // Every number but 0 is stored as 1.
      s.use_tandel = static_cast<uint8_t>(n != 0);
    } else {
      return fail("unknown program");
    }
  } else if (section == "settings") {
    if (name == "report_ext") {
      const std::string why = report_ext_fault(value);
      if (!why.empty()) return fail(why);
      s.report_ext = value;
    } else if (name == "draw_option") {
      if (!valid_draw_option(value)) return fail("a dash and 33 characters without blanks expected");
      s.draw_option = value;
    } else if (flag_offsets().count(name)) {
      // The range joins those of a signed and an unsigned byte, because fill_block stores a single
      // byte: -1 and 255 both end up as 0xFF.
      if (!parse_int(value, n) || n < -128 || n > 255) return fail("number from -128 to 255 expected");
      s.flags[name] = static_cast<int>(n);
    } else {
      return fail("unknown setting");
    }
  } else if (section == "colours") {
    // The entry's name is the index here, and it goes through parse_int too, so "0x0F" also means
    // 15.
    if (!parse_int(name, n) || n < 0 || n > 15) return fail("colour index 0-15 expected");
    long attr = 0;
    if (!parse_int(value, attr) || attr < 0 || attr > 255) return fail("attribute 0-255 expected");
    s.colours[static_cast<size_t>(n)] = static_cast<uint8_t>(attr);
  } else if (section == "zero_texts") {
    // style = screen text | print text
    if (!parse_int(name, n) || n < 0 || n > 3) return fail("zero style 0-3 expected");
    // Only the first bar divides: "None|" shows None on screen and nothing in print, while "None"
    // without a bar serves for both.
    size_t bar = value.find('|');
    std::string screen = bar == std::string::npos ? value : value.substr(0, bar);
    std::string print = bar == std::string::npos ? value : value.substr(bar + 1);
    // The record has 8 bytes for each text, of which fill_block uses at most 7.
    if (screen.size() > 7 || print.size() > 7) return fail("at most 7 characters each");
    s.zero_texts[static_cast<size_t>(n)] = {screen, print};
  } else if (section == "text_keys") {
    if (name.size() != 1) return fail("one key character expected");
    if (value.size() > 13) return fail("at most 13 characters");
    // The first entry drops the default keys, and the flag keeps later entries from dropping the
    // ones already read. Without any entry the defaults stay.
    if (!st.text_keys_read) s.text_keys.clear();
    st.text_keys_read = true;
    // Counted after the clearing, so the defaults do not use up places. The limit is the number of
    // entries the record has room for.
    if (s.text_keys.size() >= platform::setting_at::text_key_count) return fail("at most 12 text keys");
    s.text_keys.push_back({name[0], value});
  } else if (section == "commands") {
    s.commands[name] = value;
  } else if (section == "comps") {
    if (name != "database") return fail("only database = is known here");
    const std::string why = comps_database_fault(value);
    if (!why.empty()) return fail(why);
    s.comps_database = value;
  } else if (section == "print") {
    long config = 0;
    if (name != "configuration") return fail("configuration expected");
    if (!parse_int(value, config) || config < 1 || config > 5) return fail("a printer configuration 1-5 expected");
    s.print_configuration = static_cast<int>(config);
  } else if (section == "devices") {
    // Names are stored in capitals, as device_names lists them, so "lpt1" and "LPT1" set the same
    // device.
    std::string upper_name;
    for (char c : name) upper_name += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    bool known = false;
    for (const std::string& d : device_names()) known = known || d == upper_name;
    if (!known) return fail("a DOS device name expected (LPT1-LPT3, PRN, COM1, COM2, AUX, CON)");
    const std::string why = device_value_fault(value);
    if (!why.empty()) return fail(why);
    s.devices[upper_name] = value;
  } else {
    return fail("unknown section");
  }
  return true;
}

}  // namespace

std::string comps_database_fault(std::string_view value) {
  if (value.empty()) return {};
  // rfind with position 0 tests only the start of the value. The result is the length of the
  // matched prefix, 13 or 11, which is also where the host part begins; 0 means neither matched.
  const size_t scheme = value.rfind("postgresql://", 0) == 0 ? 13 : value.rfind("postgres://", 0) == 0 ? 11 : 0;
  if (scheme == 0) return "must be empty (COMPS.DB in dat_path) or a server address postgresql://HOST/DATABASE";
  // A settings file is read by every program and copied around: no password in it.
  const std::string_view authority = value.substr(scheme, value.find_first_of("/?", scheme) - scheme);
  const size_t at = authority.rfind('@');
  const bool password = (at != std::string_view::npos && authority.substr(0, at).find(':') != std::string_view::npos) ||
                        value.find("password=") != std::string_view::npos;
  if (password) return "holds a password; put it in ~/.pgpass instead";
  return {};
}

const std::vector<std::string>& device_names() {
  static const std::vector<std::string> names = {"CON", "PRN", "LPT1", "LPT2", "LPT3", "AUX", "COM1", "COM2"};
  return names;
}

std::string device_value_fault(std::string_view value) {
  // Without a blank, find gives npos and substr takes the whole value as the kind. A leading blank
  // makes the kind empty, which is refused below.
  const size_t blank = value.find(' ');
  const std::string_view kind = value.substr(0, blank);
  // Blanks alone are not an argument: "spool   " is refused like "spool". The kinds are compared
  // in lower case only.
  const bool rest = blank != std::string_view::npos && value.find_first_not_of(' ', blank) != std::string_view::npos;
  if (kind != "spool" && kind != "file" && kind != "pdf") return "spool PROGRAM, file PATH or pdf PATH expected";
  if (!rest) return std::string(kind) + " needs a program or a path after it";
  return "";
}

// The printer configuration travels as a table with one entry, in the same text form as devices
// and commands; the database address goes as plain text and may be empty.
std::map<std::string, std::string> table_environment(const InstallationSettings& s) {
  return {{platform::kDevicesEnv, platform::table_text(s.devices)},
          {platform::kCommandsEnv, platform::table_text(s.commands)},
          {platform::kCompsDatabaseEnv, s.comps_database},
          {platform::kPrintEnv, platform::table_text({{"configuration", std::to_string(s.print_configuration)}})}};
}

// Has to hold the same names as path_slots, since fill_block works from that table and
// render_settings from this one.
const std::vector<std::string>& path_names() {
  static const std::vector<std::string> names = {"mas_path", "dat_path",  "def_path",  "doc_path",
                                                 "pim_path", "add_path",  "text_path", "pak_path",
                                                 "com_path", "copy_path", "arc_path",  "sketch_path"};
  return names;
}

// Has to hold the same names as flag_offsets, for the same reason as with the paths.
const std::vector<std::string>& flag_names() {
  static const std::vector<std::string> names = {"backup_on_save",       "economic_life",      "carry_forward_mode",
                                                 "print_layout",         "insert_mode",        "autosave_screens",
                                                 "upper_case",           "signed_adjustments", "overflow_to_addendum",
                                                 "auto_import_addendum", "comps_child"};
  return names;
}

// All default paths lie on drive C, so the single drive entry for install_dir is enough to place
// them. parse_settings passes an empty directory, as it drops the drives anyway.
InstallationSettings default_settings(const std::string& install_dir) {
  InstallationSettings s;
  s.drives['C'] = install_dir;
  const std::map<std::string, std::string> dirs = {
      {"mas_path", "C:\\"},        {"dat_path", "C:\\DATA\\"},     {"def_path", "C:\\DEFAULTS\\"},
      {"doc_path", "C:\\DOCS\\"},  {"pim_path", "C:\\PICTURES\\"}, {"add_path", "C:\\ADDENDA\\"},
      {"text_path", "C:\\TEXT\\"}, {"pak_path", "C:\\PAK\\"},      {"com_path", "C:\\COMPS\\"},
      {"copy_path", "C:\\COPY\\"}, {"arc_path", "C:\\ARCHIVE\\"},  {"sketch_path", "C:\\SKETCH\\"}};
  for (auto& [name, value] : dirs) s.paths[name] = split_path(value);
  s.form_program_dir = split_path("C:\\BIN\\");
  s.print_program_dir = split_path("C:\\BIN\\");
  s.colours = kBuiltinColours;
  // Pairs of screen and print text, indexed by zero style; style 1 shows nothing and style 2 the
  // word None.
  s.zero_texts = {{{"0", "0"}, {"", ""}, {"None", "None"}, {"0", "0"}}};
  s.text_keys = {{'S', "SUPERIOR"}, {'I', "INFERIOR"}, {'E', "EQUAL"}, {'A', "AVERAGE"}, {'G', "GOOD"}, {'F', "FAIR"}};
  s.flags = {{"backup_on_save", 1},       {"economic_life", 0},      {"carry_forward_mode", 1},
             {"print_layout", 0},         {"insert_mode", 1},        {"autosave_screens", 5},
             {"upper_case", 0},           {"signed_adjustments", 0}, {"overflow_to_addendum", 1},
             {"auto_import_addendum", 0}, {"comps_child", 0}};
  // CON is a valid device name but has no default.
  s.devices = {{"LPT1", "spool lp"},
               {"PRN", "spool lp"},
               {"LPT3", "pdf C:\\PRINT\\%R.PDF"},
               {"LPT2", "file C:\\PRINT\\LPT2.PRN"},
               {"COM1", "file C:\\PRINT\\COM1.PRN"},
               {"COM2", "file C:\\PRINT\\COM2.PRN"},
               {"AUX", "file C:\\PRINT\\AUX.PRN"}};
  return s;
}

// Section and entry names must stay those on_entry knows, and values must pass its checks, or the
// written file cannot be read again.
std::string render_settings(const InstallationSettings& s) {
  std::ostringstream out;
  out << "; Settings of one installation. KEDGE turns them into the launcher block.\n"
         "; Paths are DOS paths; the drive letters map to host directories below.\n\n[drives]\n";
  for (auto& [letter, dir] : s.drives) out << letter << " = " << ini_value(dir) << "\n";
  out << "\n[paths]\n";
  for (auto& name : path_names()) {
    auto it = s.paths.find(name);
    // A path that is not set is still written, with an empty value, which split_path reads back as
    // two empty parts.
    out << name << " = " << ini_value(it == s.paths.end() ? std::string() : join_path(it->second)) << "\n";
  }
  // Directory and file name can simply be joined, because split_path ends a directory with a
  // backslash.
  out << "\n[programs]\nform_program = " << ini_value(join_path(s.form_program_dir) + s.form_program_file)
      << "\nprint_program = " << ini_value(join_path(s.print_program_dir) + s.print_program_file)
      << "\n; 1: the file selector is tandel.exe, 0: kx.exe\nuse_tandel = " << int(s.use_tandel) << "\n";
  out << "\n[settings]\nreport_ext = " << ini_value(s.report_ext) << "\n";
  out << "; what the Laser Draw program expects after its file names\ndraw_option = " << ini_value(s.draw_option)
      << "\n";
  for (auto& name : flag_names()) {
    auto it = s.flags.find(name);
    out << name << " = " << (it == s.flags.end() ? 0 : it->second) << "\n";
  }
  out << "\n; Video attribute per colour index: high nibble background, low nibble foreground.\n[colours]\n";
  for (int i = 0; i < 16; ++i) {
    char buf[8];
    // "0x1E" and its terminator take 5 of the 8 bytes, and parse_int reads the hex form back.
    std::snprintf(buf, sizeof buf, "0x%02X", s.colours[static_cast<size_t>(i)]);
    out << i << " = " << buf << "\n";
  }
  out << "\n; Per zero style: text shown for a zero on screen | when printed (\"0\" shows the number).\n"
         "[zero_texts]\n";
  // The bar is written even between equal or empty texts, so two empty texts become "|" and are
  // read back as such.
  for (int i = 0; i < 4; ++i)
    out << i << " = "
        << ini_value(s.zero_texts[static_cast<size_t>(i)][0] + "|" + s.zero_texts[static_cast<size_t>(i)][1]) << "\n";
  out << "\n; A market grid text field typed as this one letter takes the text instead.\n[text_keys]\n";
  for (auto& k : s.text_keys) out << k.key << " = " << ini_value(k.text) << "\n";
  out << "\n; Printer devices: spool PROGRAM ARGS (each job on its stdin), file PATH (appended to),\n"
         "; pdf PATH (each job's PostScript made a PDF by gs; %R is the report's name).\n"
         "; A PATH is a DOS path through the drive map, or an absolute host path.\n[devices]\n";
  for (auto& [name, value] : s.devices) out << name << " = " << ini_value(value) << "\n";
  out << "\n; The printer configuration of vurl.pcd that printing starts on for each report\n"
         "; (4, the PDF, where no lp spooler is installed).\n[print]\nconfiguration = "
      << s.print_configuration << "\n";
  // [commands] stays the last section: entries are added at the end of the file.
  out << "\n; The comparables database of the data service: COMPS.DB in dat_path unless an office\n"
         "; shares one on a server: database = postgresql://HOST/DATABASE (the password goes into\n"
         "; the user's ~/.pgpass, never here).\n[comps]\n";
  // Left out when empty; a file without the entry leaves the default, which is empty too.
  if (!s.comps_database.empty()) out << "database = " << ini_value(s.comps_database) << "\n";
  out << "\n; Further DOS program names that the launcher may run: NAME.EXE = /host/program\n[commands]\n";
  for (auto& [name, host] : s.commands) out << name << " = " << ini_value(host) << "\n";
  return out.str();
}

// out is assigned only after everything has passed, so on failure the caller keeps the settings it
// had.
bool parse_settings(std::string_view text, const std::string& name, InstallationSettings& out, std::string& error) {
  // Settings the file leaves out keep their defaults.
  InstallationSettings s = default_settings("");
  // For these tables the file is the complete list. If the defaults stayed, a device deleted from
  // the file would come back, and the default drive C would defeat the test for missing drives
  // below.
  s.drives.clear();
  s.commands.clear();
  s.devices.clear();
  ParseState st{&s, {}};
  std::string why;
  const int line = parse_ini(
      text, [&](const IniEntry& entry) { return on_entry(st, entry); }, why);
  // A line above 0 marks a failure. on_entry's message comes first; when it left none, the reason
  // is the one parse_ini gave.
  if (line > 0) {
    error = name + " line " + std::to_string(line) + ": " + (st.error.empty() ? why : st.error);
    return false;
  }
  if (s.drives.empty()) {
    error = name + ": no [drives] entry";
    return false;
  }
  out = std::move(s);
  return true;
}

bool read_settings(const std::string& path, InstallationSettings& out, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  // Inserting a stream buffer that yields no characters sets the fail bit, so an empty file is
  // reported as unreadable too.
  if (!in || !(text << in.rdbuf()) || in.bad()) {
    error = "Cannot read " + path;
    return false;
  }
  return parse_settings(text.str(), path, out, error);
}

std::string report_ext_fault(std::string_view ext) {
  // The dot does not belong to the value: ".RPT" is too long, and ".RP" fails the letter test.
  if (ext.empty() || ext.size() > 3) return "1 to 3 characters expected";
  for (char c : ext)
    if (!std::isalnum(static_cast<unsigned char>(c))) return "letters and digits only";
  // The print program's field export file takes the name with the last
  // character replaced by S or !: it would replace the report itself.
  const char last = static_cast<char>(std::toupper(static_cast<unsigned char>(ext.back())));
  if (last == 'S' || last == '!') return "must not end in S or !";
  return {};
}

// Writes field after field, so after a false return the record is partly filled and not fit for
// use. Texts are zeroed before writing, so that a shorter one leaves no remains of an earlier
// content.
bool fill_block(const InstallationSettings& s, platform::Settings record, std::string& error) {
  using platform::PathSlot;
  namespace at = platform::setting_at;
  auto set_path = [&](PathSlot slot, const PathSetting& p, const std::string& name) {
    if (!record.set_path(slot, p.drive, p.dir)) {
      error = name + " does not fit (drive 2, directory 63 characters)";
      return false;
    }
    return true;
  };
  // The map runs in alphabetical order, which does not matter, since the slot decides the place. A
  // path missing from the settings is set to empty parts.
  for (auto& [name, slot] : path_slots()) {
    auto it = s.paths.find(name);
    if (!set_path(slot, it == s.paths.end() ? PathSetting{} : it->second, name)) return false;
  }
  if (!set_path(PathSlot::form_program, s.form_program_dir, "form_program") ||
      !set_path(PathSlot::print_program, s.print_program_dir, "print_program"))
    return false;
  if (!record.set_program_file(PathSlot::form_program, s.form_program_file) ||
      !record.set_program_file(PathSlot::print_program, s.print_program_file)) {
    error = "program file name too long";
    return false;
  }
  record.byte(at::use_tandel) = s.use_tandel;
  std::fill_n(record.data() + at::report_ext, 4, 0);
  if (!platform::write_text(record.data() + at::report_ext, 4, s.report_ext)) {
    error = "report_ext too long";
    return false;
  }
  std::fill_n(record.data() + at::draw_option, at::draw_option_size, 0);
  // Checked again because settings may be filled in by code without passing through on_entry.
  if (!valid_draw_option(s.draw_option) ||
      !platform::write_text(record.data() + at::draw_option, at::draw_option_size, s.draw_option)) {
    error = "draw_option: a dash and 33 characters without blanks expected";
    return false;
  }
  std::copy(s.colours.begin(), s.colours.end(), record.colours());
  for (size_t style = 0; style < 4; ++style)
    for (size_t which = 0; which < 2; ++which) {
      // Each style takes 16 bytes, 8 for the screen text and 8 for print: the print text of style
      // 2 starts at 2 * 16 + 8 = 40.
      uint8_t* p = record.data() + at::zero_texts + style * 16 + which * 8;
      std::fill_n(p, 8, 0);
      platform::write_text(p, 8, s.zero_texts[style][which].substr(0, 7));
    }
  std::fill_n(record.data() + at::text_keys, at::text_key_entry * at::text_key_count, 0);
  // Keys beyond the record's room are dropped, and unused entries stay zero from the fill above.
  for (size_t k = 0; k < s.text_keys.size() && k < at::text_key_count; ++k) {
    uint8_t* p = record.data() + at::text_keys + k * at::text_key_entry;
    // An entry is the key byte followed by its text, cut to 13 characters.
    p[0] = static_cast<uint8_t>(s.text_keys[k].key);
    platform::write_text(p + 1, at::text_key_entry - 1, s.text_keys[k].text.substr(0, 13));
  }
  for (auto& [name, offset] : flag_offsets()) {
    auto it = s.flags.find(name);
    // The cast keeps the low byte, so -1 is stored as 0xFF; a flag that is not set becomes 0.
    record.byte(offset) = static_cast<uint8_t>(it == s.flags.end() ? 0 : it->second);
  }
  return true;
}

}  // namespace launcher
