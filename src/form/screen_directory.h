#pragma once
// The screen directory of the form and the constant tables behind it.
// Section T's field records are changed at run time: they live in Form
// (form.h); builtin_field_table gives their built-in state.
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "form/screen_records.h"

namespace form {

inline constexpr int kScreenCount = 29;
inline constexpr int kReportScreens = 21;  // screens 0-20, the report sections
inline constexpr int kTableCount = 26;
inline constexpr int kFieldCount = 1071;
inline constexpr int kGridTable = 13;  // shared by the screens of H, I, J and K
inline constexpr int kCustomTable = 25;
inline constexpr int kCustomFields = 20;
inline constexpr std::string_view kFormTitle = "Small Residential Income Property-FNMA 1025";

// The section letters. The report proper is walked by PgDn and is where a
// saved report resumes; the menu opens the extra sections on their own (it
// lists R once per photo page); each market grid screen has its own letter.
inline constexpr std::string_view kReportSections = "ABCDEFGHIJKLMO";
inline constexpr std::string_view kExtraSections = "NPQRRRST";
inline constexpr std::string_view kGridSections = "HIJK";

// Whether a key code (or a letter) is one of the set's upper-case letters.
constexpr bool in_sections(std::string_view set, int key) {
  return key > 0 && key < 128 && set.find(static_cast<char>(key)) != std::string_view::npos;
}
// The market grid's letters count as one section.
constexpr bool same_section(char a, char b) {
  return a == b || (in_sections(kGridSections, a) && in_sections(kGridSections, b));
}
// A letter key that takes the editor to the start of a section: one of the
// report proper, or that of the section being edited.
constexpr bool moves_to_section(int key, char current) {
  return in_sections(kReportSections, key) ||
         (current != 0 && key > 0 && key < 128 && same_section(static_cast<char>(key), current));
}

std::span<const ScreenEntry> screen_directory();
bool valid_screen(int screen);

// For a valid screen index; an empty span or zero frame otherwise.
std::span<const StaticText> static_texts(int screen);
std::span<const WrapLayout> wrap_layouts(int screen);
Frame frame_of(int screen);
std::span<const Divider> dividers_of(int screen);
std::span<const Frame> extra_frames_of(int screen);

// The lowest screen index with that section letter, -1 when none has it.
int first_screen_of(char section);
char section_of(int screen);               // 0 for an invalid index
int screen_number_in_section(int screen);  // 1-based; 0 for an invalid index
// The screen index of (section, 1-based screen number), -1 when none.
int screen_at(char section, int number);
int screen_count_of(char section);

// Field table index (0-25, table order) of a screen, -1 for an invalid index.
int table_of(int screen);
// The first screen that shows a table (13 for the grid table), -1 when invalid.
int screen_of_table(int table);

// The built-in field records of a table in table order (section T as built).
std::span<const FieldRecord> builtin_field_table(int table);

// The cursor stops of a table end before its trailing run of fields of
// types 4, 6, 7 and 11: the fields up to that run.
int stop_count(std::span<const FieldRecord> fields);

// Sequence number (0-1070) of the first field of a table; kFieldCount for
// table kTableCount, so that table t holds [table_start(t), table_start(t+1)).
int table_start(int table);
int table_size(int table);

// A field named by its table and its index in that table.
struct FieldRef {
  int table = -1;
  int field = -1;
  bool operator==(const FieldRef&) const = default;
};
int sequence_of(FieldRef ref);  // -1 when out of range
std::optional<FieldRef> field_at(int sequence);

// "%c-%d-%d": section, 1-based screen number in the section, 1-based field.
// The grid screens count as screen 1 of their own letter. Empty when invalid.
std::string field_id(int screen, int field);
// The field named by an id, for the calculations; nullopt when none.
std::optional<FieldRef> find_field(std::string_view id);
// The screen index named by the section and screen of an id ("I-1-5" gives 14).
int screen_of_id(std::string_view id);

// Grid screens: H, I, J and K set the grid column 1-4, F sets 2, others 0.
int grid_column_of(int screen);
bool is_grid_screen(int screen);
bool is_market_grid_screen(int screen);  // H, I, J, K

}  // namespace form
