/*
 * Translates between the ways of naming a place in the form: screen index, section letter with
 * screen number, table with field index, running sequence number, and id text. The constant arrays
 * in form::data supply the facts, and an id is resolved to a screen first, whose table then gives
 * the field. Invalid input yields an empty value, 0, false or -1. The only state is the list of
 * table start offsets, built on first use.
 */
#include "form/screen_directory.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "form/field_types.h"
#include "form/screen_directory_data.h"

namespace form {

namespace {

// Running sums of the table sizes: 25, 53 and 61 fields give starts 0, 25, 78, 139. The extra last
// entry holds the total, so the last table has an end too.
const std::array<int, kTableCount + 1>& table_starts() {
  static const std::array<int, kTableCount + 1> starts = [] {
    std::array<int, kTableCount + 1> s{};
    for (int t = 0; t < kTableCount; ++t) s[t + 1] = s[t] + static_cast<int>(data::kFieldTables[t].size());
    return s;
  }();
  return starts;
}

// Reads a positive decimal number at the front of text and drops it.
bool take_number(std::string_view& text, int& out) {
  // Refusing a leading 0 or minus sign, which from_chars would accept, leaves each number a single
  // spelling: "A-01-1" is no id.
  if (text.empty() || text[0] < '1' || text[0] > '9') return false;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  // A number too large for int fails here.
  if (ec != std::errc()) return false;
  text.remove_prefix(static_cast<size_t>(end - text.data()));
  return true;
}

// Splits "%c-%d-%d" into the screen index and the 0-based field number.
bool parse_id(std::string_view id, int& screen, int& field) {
  // The shortest id, such as "A-1-1", has five characters.
  if (id.size() < 5 || id[1] != '-') return false;
  char section = id[0];
  id.remove_prefix(2);
  int number = 0, field_number = 0;
  if (!take_number(id, number) || id.empty() || id[0] != '-') return false;
  id.remove_prefix(1);
  if (!take_number(id, field_number) || !id.empty()) return false;
  screen = screen_at(section, number);
  // The field number is still 1-based here, so it may equal the table size. "B-2-5" gives screen
  // 2, field 4.
  if (screen < 0 || field_number > table_size(table_of(screen))) return false;
  field = field_number - 1;
  return true;
}

}  // namespace

std::span<const ScreenEntry> screen_directory() { return data::kScreens; }

bool valid_screen(int screen) { return screen >= 0 && screen < kScreenCount; }

std::span<const StaticText> static_texts(int screen) {
  return valid_screen(screen) ? data::kScreens[screen].texts : std::span<const StaticText>{};
}

std::span<const WrapLayout> wrap_layouts(int screen) {
  return valid_screen(screen) ? data::kScreens[screen].wraps : std::span<const WrapLayout>{};
}

Frame frame_of(int screen) { return valid_screen(screen) ? data::kScreens[screen].frame : Frame{}; }

std::span<const Divider> dividers_of(int screen) {
  return valid_screen(screen) ? data::kScreens[screen].dividers : std::span<const Divider>{};
}

std::span<const Frame> extra_frames_of(int screen) {
  return valid_screen(screen) ? data::kScreens[screen].extra_frames : std::span<const Frame>{};
}

int first_screen_of(char section) {
  if (section == 0) return -1;
  for (int s = 0; s < kScreenCount; ++s)
    if (data::kScreens[s].section == section) return s;
  return -1;
}

char section_of(int screen) { return valid_screen(screen) ? data::kScreens[screen].section : 0; }

int screen_number_in_section(int screen) {
  if (!valid_screen(screen)) return 0;
  // Relies on the screens of a section being adjacent in the directory: B starts at screen 1, so
  // screen 3 is number 3.
  return screen - first_screen_of(data::kScreens[screen].section) + 1;
}

int screen_at(char section, int number) {
  int first = first_screen_of(section);
  // Without the count check, number 4 of section B would run on into screen 4, which belongs to C.
  if (first < 0 || number < 1 || number > screen_count_of(section)) return -1;
  return first + number - 1;
}

int screen_count_of(char section) {
  int count = 0;
  for (const ScreenEntry& e : data::kScreens)
    if (section != 0 && e.section == section) ++count;
  return count;
}

int table_of(int screen) { return valid_screen(screen) ? data::kScreens[screen].table : -1; }

int screen_of_table(int table) {
  for (int s = 0; s < kScreenCount; ++s)
    if (data::kScreens[s].table == table) return s;
  return -1;
}

std::span<const FieldRecord> builtin_field_table(int table) {
  if (table < 0 || table >= kTableCount) return {};
  return data::kFieldTables[table];
}

// Only the trailing run is cut; such fields further forward still count. Table 1 has 53 fields,
// the last two of types 6 and 4, so the result is 51.
int stop_count(std::span<const FieldRecord> fields) {
  size_t n = fields.size();
  while (n > 0) {
    int type = fields[n - 1].type();
    if (type != kChoiceMore && type != kComputedNumber && type != kComputedText && type != kSpare) break;
    --n;
  }
  return static_cast<int>(n);
}

int table_start(int table) {
  // Unlike table_size, this accepts kTableCount itself, as the end of the last table.
  if (table < 0 || table > kTableCount) return -1;
  return table_starts()[table];
}

int table_size(int table) {
  if (table < 0 || table >= kTableCount) return 0;
  return static_cast<int>(data::kFieldTables[table].size());
}

int sequence_of(FieldRef ref) {
  // An invalid table has size 0, so this test refuses it as well.
  if (ref.field < 0 || ref.field >= table_size(ref.table)) return -1;
  return table_start(ref.table) + ref.field;
}

std::optional<FieldRef> field_at(int sequence) {
  if (sequence < 0 || sequence >= kFieldCount) return std::nullopt;
  const auto& starts = table_starts();
  // The last table that starts at or before the sequence; a load asks for every field.
  const int t = static_cast<int>(std::upper_bound(starts.begin() + 1, starts.end(), sequence) - starts.begin()) - 1;
  // Sequence 80 falls in table 2, which starts at 78, and becomes field 2.
  return FieldRef{t, sequence - starts[t]};
}

std::string field_id(int screen, int field) {
  if (!valid_screen(screen) || field < 0 || field >= table_size(table_of(screen))) return {};
  return std::string(1, section_of(screen)) + "-" + std::to_string(screen_number_in_section(screen)) + "-" +
         std::to_string(field + 1);
}

// The four market grid letters share a table, so "H-1-5" and "I-1-5" give the same reference;
// screen_of_id keeps them apart.
std::optional<FieldRef> find_field(std::string_view id) {
  int screen = 0, field = 0;
  if (!parse_id(id, screen, field)) return std::nullopt;
  return FieldRef{table_of(screen), field};
}

int screen_of_id(std::string_view id) {
  int screen = 0, field = 0;
  return parse_id(id, screen, field) ? screen : -1;
}

int grid_column_of(int screen) {
  const char section = section_of(screen);
  // The column is the letter's position in the set plus 1, so the order of kGridSections matters.
  if (in_sections(kGridSections, section)) return static_cast<int>(kGridSections.find(section)) + 1;
  return section == 'F' ? 2 : 0;
}

bool is_grid_screen(int screen) { return grid_column_of(screen) != 0; }

// Tests the shared table, so screen F, a grid screen with a table of its own, is not included.
bool is_market_grid_screen(int screen) { return valid_screen(screen) && table_of(screen) == kGridTable; }

}  // namespace form
