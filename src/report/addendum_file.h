#pragma once
// The addendum file: a version byte, then per section a chain of line records
// (length, previous, next, text with its NUL, flags, further byte), the last
// with next -1. An empty section is one record of empty text with both links
// -1. Sections empty in the report are filled from the DEFAULTS addendum.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dosfs.h"
#include "report/addendum_pool.h"

namespace text {

inline constexpr uint8_t kAddendumVersion = 2;
inline constexpr int kRecordOverhead = 7;  // length byte excluded: links 4, NUL, flags, further

// What the file says of one section.
enum class SectionRecords {
  missing,  // the file's version lacks it, or the file broke off before it
  empty,    // the empty-section record
  lines,
};

struct FileSection {
  SectionRecords state = SectionRecords::missing;
  std::vector<AddendumLine> lines;
};

struct ParsedAddendum {
  bool present = false;  // a file with at least its version byte
  int version = 0;
  std::array<FileSection, kSections> sections;
  // A record shorter than 7, a text over 79 characters or without its NUL,
  // or an end inside a record or before the last section. What came before
  // it stays.
  bool damaged = false;
};

// Never trusts a length: whatever the bytes, it returns what could be read.
ParsedAddendum parse_addendum(std::string_view bytes);

// The bytes of the pool's sections; empty when no section holds anything to
// keep (no file is then kept).
std::string encode_addendum(AddendumPool& pool);

// The files of one report's addendum, composed by the frame.
struct AddendumFiles {
  std::string own;                    // NAME.EXT with EXT ending in "A", in add_path
  std::vector<std::string> defaults;  // DEFAULTS's: in def_path, then add_path
};

struct Addendum {
  AddendumPool pool;
  AddendumFiles files;
  // The report's own file could not be read whole (or did not fit the pool):
  // before the first save replaces it, it is copied to this name.
  std::string keep_damaged_as;
  std::string damaged_path;
  // The last save replaced the file, but the disk did not confirm it.
  bool save_unconfirmed = false;
};

enum class AddendumLoad { loaded, defaults_only, damaged };

// The report's own file, every section; sections it leaves empty (or a
// missing file) come from the DEFAULTS addendum.
AddendumLoad load_addendum(Addendum& a, const platform::DosFs& fs);
// One section (or all, with -1) from the DEFAULTS addendum alone.
void load_defaults(Addendum& a, const platform::DosFs& fs, int section);
// Lines taken from the pool and linked among themselves, in no section yet.
struct LineChain {
  int first = -1;
  int last = -1;
  bool complete = true;  // every line found room in the pool
};

// Another report's section, as a chain of its own: its lines (the last with
// a hard end), or the DEFAULTS text when it is empty there; at least one
// empty line. nullopt, with nothing taken, when the file cannot be read.
std::optional<LineChain> load_other_chain(Addendum& a, const platform::DosFs& fs, std::string_view path, int section);
// The section's lines are freed and the chain takes their place.
void replace_section(AddendumPool& pool, int section, const LineChain& chain);
// Frees the lines of a chain.
void free_chain(AddendumPool& pool, int first);

// Writes the file through the safe writer, or deletes it when nothing is
// left to keep. False when it could not be written: the old file stays.
bool save_addendum(Addendum& a, const platform::DosFs& fs);

}  // namespace text
