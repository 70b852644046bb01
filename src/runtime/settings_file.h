#pragma once
// The installation's readable settings file (KEDGE.INI): drive map, paths,
// program locations, colours, zero texts, text keys and user settings. KEDGE
// turns it into the launcher parameter block.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/block.h"

namespace launcher {

inline constexpr const char* kSettingsFileName = "KEDGE.INI";

// The built-in colour table, an installation's default: blue form screens,
// cyan frames, yellow prompts, grey pop-ups.
inline constexpr std::array<uint8_t, 16> kBuiltinColours = {0x1E, 0x1F, 0x1A, 0x1B, 0x17, 0x1E, 0x13, 0x1F,
                                                            0x1A, 0x30, 0x70, 0x17, 0x07, 0x0F, 0x4F, 0x70};

struct PathSetting {
  std::string drive;  // "C:", "0:" or ""
  std::string dir;    // "\DATA\", "0:" or ""
};

struct TextKey {
  char key = 0;
  std::string text;  // at most 13 characters
};

// A dash followed by 33 characters, none of them blank.
bool valid_draw_option(std::string_view token);

struct InstallationSettings {
  std::map<char, std::string> drives;        // 'C' -> host directory
  std::map<std::string, PathSetting> paths;  // "mas_path" ... "sketch_path"
  PathSetting form_program_dir, print_program_dir;
  std::string form_program_file = "VELDA.EXE";
  std::string print_program_file = "TAMSU.EXE";
  std::string report_ext = "RPT";
  // What the drawing program expects after its file names: a dash and 33
  // characters without blanks.
  std::string draw_option = std::string(platform::kDefaultDrawOption);
  uint8_t use_tandel = 1;
  std::array<uint8_t, 16> colours{};
  std::array<std::array<std::string, 2>, 4> zero_texts;  // per zero style: screen, print
  std::vector<TextKey> text_keys;
  std::map<std::string, int> flags;             // backup_on_save, economic_life, ...
  std::map<std::string, std::string> commands;  // extra DOS program names -> host programs
  std::map<std::string, std::string> devices;   // DOS device names -> "spool PROG ARGS", "file PATH", "pdf PATH"
  std::string comps_database;                   // empty: COMPS.DB in dat_path; else a postgresql:// address
  int print_configuration = 1;                  // the printer configuration TAMSU starts each report on
};

// The eight DOS printer device names, and what a [devices] value must look like.
const std::vector<std::string>& device_names();
std::string device_value_fault(std::string_view value);
// The variables that hand the devices and the program names to a started program.
std::map<std::string, std::string> table_environment(const InstallationSettings& s);

// Why a [comps] database value cannot be used, empty when it can: empty for
// COMPS.DB in dat_path, or a PostgreSQL server address.
std::string comps_database_fault(std::string_view value);

// Every path entry name, in block order.
const std::vector<std::string>& path_names();
// Every numeric user setting name, in block order.
const std::vector<std::string>& flag_names();

InstallationSettings default_settings(const std::string& install_dir);
std::string render_settings(const InstallationSettings& s);
// Reads a settings file; on failure returns false with a message naming the line.
bool read_settings(const std::string& path, InstallationSettings& out, std::string& error);
// The same from the file's text; `name` stands for the file in messages.
bool parse_settings(std::string_view text, const std::string& name, InstallationSettings& out, std::string& error);
// Why a report extension cannot be used, empty when it can: 1-3 letters or
// digits, not ending in S or ! (the print program's export file ends so).
std::string report_ext_fault(std::string_view ext);
// Fills the settings record of a block from the settings; false with a message
// when a value does not fit its field.
bool fill_block(const InstallationSettings& s, platform::Settings record, std::string& error);

}  // namespace launcher
