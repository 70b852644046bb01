#pragma once
// The launcher parameter block, byte for byte. KEDGE keeps it in shared memory
// that the programs it starts inherit; a started program learns where from the
// environment, in place of the two PSP words.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

inline constexpr size_t kBlockSize = 2048;
inline constexpr size_t kCommandSlot = 126;
inline constexpr uint8_t kSignature = 0xAA;
inline constexpr uint8_t kProgramId = 171;

// Environment variables that stand in for PSP words 0x5C and 0x5E.
inline constexpr const char* kBlockEnv = "KEDGE_BLOCK";               // where the block is (see Block::create_shared)
inline constexpr const char* kBlockOffsetEnv = "KEDGE_BLOCK_OFFSET";  // must be 0

namespace block_at {
inline constexpr size_t next_command = 0;
inline constexpr size_t return_command = 126;
inline constexpr size_t signature = 252;
inline constexpr size_t program_id = 253;
inline constexpr size_t settings = 254;
// After the settings record: the DOS current directory that the last program
// left ("C:\\APEX"), as one DOS session would keep it from program to program.
inline constexpr size_t current_dir = 1800, current_dir_size = 80;
}  // namespace block_at

// Offsets within the settings record.
namespace setting_at {
inline constexpr size_t mas_path = 1, dat_path = 68, def_path = 135, doc_path = 202, pim_path = 269, add_path = 336,
                        text_path = 403, pak_path = 470, com_path = 537, copy_path = 604, arc_path = 671,
                        use_tandel = 818, report_ext = 819, sketch_path = 823, form_program = 924, print_program = 1025,
                        colours = 1227, text_keys = 1243, backup_on_save = 1423, economic_life = 1425,
                        carry_forward_mode = 1429, print_layout = 1430, zero_texts = 1431, insert_mode = 1495,
                        autosave_screens = 1496, upper_case = 1499, signed_adjustments = 1500,
                        overflow_to_addendum = 1510, auto_import_addendum = 1511, comps_child = 1513;
// The sketch program's option token, in bytes the record leaves unused.
inline constexpr size_t draw_option = 740, draw_option_size = 35;
inline constexpr size_t record_size = 1514;
inline constexpr size_t path_entry = 67, path_drive = 3, path_dir = 64;
inline constexpr size_t program_file_form = 991 - 924, program_file_form_max = 1025 - 991;
inline constexpr size_t program_file_print = 1092 - 1025, program_file_print_max = 1227 - 1092;
inline constexpr size_t text_key_entry = 15, text_key_count = 12;
}  // namespace setting_at
static_assert(block_at::settings + setting_at::record_size <= block_at::current_dir);
static_assert(block_at::current_dir + block_at::current_dir_size <= kBlockSize);

enum class PathSlot : size_t {
  mas = setting_at::mas_path,
  dat = setting_at::dat_path,
  def = setting_at::def_path,
  doc = setting_at::doc_path,
  pim = setting_at::pim_path,
  add = setting_at::add_path,
  text = setting_at::text_path,
  pak = setting_at::pak_path,
  com = setting_at::com_path,
  copy = setting_at::copy_path,
  arc = setting_at::arc_path,
  sketch = setting_at::sketch_path,
  form_program = setting_at::form_program,
  print_program = setting_at::print_program,
};

// What the drawing program expects after its file names: a dash and 33
// characters without blanks.
inline constexpr std::string_view kDefaultDrawOption = "-VELDA.1025.PICTURE.EXCHANGE.V1000";
static_assert(kDefaultDrawOption.size() == setting_at::draw_option_size - 1);

// Reads a NUL-terminated text of at most max bytes.
std::string read_text(const uint8_t* p, size_t max);
// Writes text and a NUL into max bytes; false (and nothing written) if it does not fit.
bool write_text(uint8_t* p, size_t max, std::string_view text);

// A view of the settings record (block offset 254).
class Settings {
 public:
  explicit Settings(uint8_t* record) : r_(record) {}
  uint8_t* data() const { return r_; }
  uint8_t& byte(size_t offset) const { return r_[offset]; }

  std::string path_drive(PathSlot slot) const;
  std::string path_dir(PathSlot slot) const;
  bool set_path(PathSlot slot, std::string_view drive, std::string_view dir) const;

  // Program file names of form_program and print_program.
  std::string program_file(PathSlot slot) const;
  bool set_program_file(PathSlot slot, std::string_view name) const;

  std::string report_ext() const { return read_text(r_ + setting_at::report_ext, 4); }
  uint8_t* colours() const { return r_ + setting_at::colours; }
  uint8_t colour(int index) const { return r_[setting_at::colours + (index & 15)]; }
  // Zero text of a zero style: which 0 = screen, 1 = print.
  std::string zero_text(int style, int which) const {
    return read_text(r_ + setting_at::zero_texts + (style & 3) * 16 + (which ? 8 : 0), 8);
  }
  // Text key entry k (0-11): key character, then its text.
  char text_key(int k) const { return static_cast<char>(r_[setting_at::text_keys + k * 15]); }
  std::string text_key_text(int k) const { return read_text(r_ + setting_at::text_keys + k * 15 + 1, 14); }

  uint8_t use_tandel() const { return r_[setting_at::use_tandel]; }
  uint8_t backup_on_save() const { return r_[setting_at::backup_on_save]; }
  int8_t economic_life() const { return static_cast<int8_t>(r_[setting_at::economic_life]); }
  uint8_t carry_forward_mode() const { return r_[setting_at::carry_forward_mode]; }
  uint8_t print_layout() const { return r_[setting_at::print_layout]; }
  uint8_t& insert_mode() const { return r_[setting_at::insert_mode]; }
  uint8_t autosave_screens() const { return r_[setting_at::autosave_screens]; }
  uint8_t upper_case() const { return r_[setting_at::upper_case]; }
  uint8_t signed_adjustments() const { return r_[setting_at::signed_adjustments]; }
  uint8_t overflow_to_addendum() const { return r_[setting_at::overflow_to_addendum]; }
  uint8_t auto_import_addendum() const { return r_[setting_at::auto_import_addendum]; }
  uint8_t comps_child() const { return r_[setting_at::comps_child]; }
  // The installation's token, or the default while none is set.
  std::string draw_option() const {
    std::string t = read_text(r_ + setting_at::draw_option, setting_at::draw_option_size);
    return t.empty() ? std::string(kDefaultDrawOption) : t;
  }

 private:
  uint8_t* r_;
};

// The whole block: either a mapped file or, in tests, plain memory.
class Block {
 public:
  // A block in plain memory, zero-filled, signature and id set.
  static std::unique_ptr<Block> in_memory();
  // Maps an existing block file shared; nullptr when it cannot.
  static std::unique_ptr<Block> map_file(const std::string& path);
  // Creates (or truncates) a zero-filled block file and maps it.
  static std::unique_ptr<Block> create_file(const std::string& path);
  // A zero-filled block in anonymous shared memory that the programs started
  // later inherit, and that the system removes with the last of them: nothing
  // is left behind, even when the launcher is killed. `where` is what the
  // environment tells the programs (a path naming the inherited descriptor).
  static std::unique_ptr<Block> create_shared(std::string& where);
  ~Block();
  Block(const Block&) = delete;
  Block& operator=(const Block&) = delete;

  uint8_t* data() { return base_; }
  Settings settings() { return Settings(base_ + block_at::settings); }
  void sync();  // flush a mapped block to its file

 private:
  Block() = default;
  uint8_t* base_ = nullptr;
  size_t size_ = 0;
  bool mapped_ = false;
  int shared_fd_ = -1;  // the inherited descriptor of a shared block
  std::unique_ptr<uint8_t[]> memory_;
};

}  // namespace platform
