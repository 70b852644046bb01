/*
 * Reads and writes the addendum file: a version byte, then for each section a run of
 * length-prefixed line records. Loading parses the bytes into plain sections first and then copies
 * their lines into the pool, where a section without lines of its own is filled from the defaults
 * file. Saving walks the pool's chains back into records. A file that was damaged or did not fit
 * is remembered at loading, and the next save must copy it aside before it may replace or remove
 * it.
 */
#include "report/addendum_file.h"

#include <cstdio>

#include "platform/safe_writer.h"
#include "report/conversion_plan.h"
#include "report/report_file.h"

namespace text {

namespace {

// Version 1 lacks the beginning and the ending section.
constexpr report::AddedFields kAddendumPlan[] = {{1, 0, 1}, {1, 11, 1}};

// Low byte first and signed, so FF FF reads as -1, the mark for no neighbour.
int word_at(std::string_view b, size_t at) {
  return static_cast<int16_t>(static_cast<uint8_t>(b[at]) | (static_cast<uint8_t>(b[at + 1]) << 8));
}

void put_word(std::string& out, int v) {
  out += static_cast<char>(v & 0xFF);
  out += static_cast<char>((v >> 8) & 0xFF);
}

// The length byte counts what follows it: two links of two bytes, the text, its NUL and two flag
// bytes. "abc" thus gives 4 + 3 + 1 + 2 = 10.
void put_record(std::string& out, int prev, int next, std::string_view text, uint8_t flags, uint8_t further) {
  out += static_cast<char>(text.size() + kRecordOverhead);
  put_word(out, prev);
  put_word(out, next);
  out.append(text);
  out += '\0';
  out += static_cast<char>(flags);
  out += static_cast<char>(further);
}

// One section's records from `at`; false when the bytes broke off or a record
// is malformed (the lines before it are kept).
bool read_section(std::string_view b, size_t& at, FileSection& out) {
  for (;;) {
    if (at >= b.size()) return false;
    const size_t n = static_cast<uint8_t>(b[at]);
    // The length is checked against the limits and the bytes left before anything in the record is
    // read.
    if (n < kRecordOverhead || n - kRecordOverhead > kMaxLineText || at + 1 + n > b.size()) return false;
    const std::string_view r = b.substr(at + 1, n);
    // The text with its NUL is what remains after four link bytes and two flag bytes; a record of
    // 10 has 4 such bytes, three of them text.
    const size_t text_bytes = n - 6;
    const std::string_view text = r.substr(4, text_bytes);
    // The NUL must be the last byte and the only one.
    if (text.back() != '\0' || text.find('\0') != text_bytes - 1) return false;
    at += 1 + n;
    const int prev = word_at(r, 0), next = word_at(r, 2);
    // An empty section is stored as one record with no neighbours and no text. It counts as that
    // only in first place.
    if (prev == -1 && next == -1 && text_bytes == 1 && out.lines.empty()) {
      out.state = SectionRecords::empty;
      return true;
    }
    AddendumLine l;
    l.text = std::string(text.substr(0, text_bytes - 1));
    l.flags = static_cast<uint8_t>(r[n - 2]);
    l.further = static_cast<uint8_t>(r[n - 1]);
    out.lines.push_back(std::move(l));
    out.state = SectionRecords::lines;
    // Of the stored links, only a next of -1 matters, as the end of the section; place_lines()
    // links the lines anew.
    if (next == -1) return true;
  }
}

// Own lines keep their flags. Default lines are flagged as such, and their first paragraph is
// marked too. Defaults and lines of another file get a hard end on the last line.
enum class From { own, defaults, other };

// Takes lines from the pool for the records, linked among themselves.
LineChain place_lines(AddendumPool& pool, const std::vector<AddendumLine>& lines, From from) {
  LineChain c;
  bool in_first_paragraph = true;
  for (const AddendumLine& src : lines) {
    const int i = pool.alloc_line();
    // The pool is full: the lines placed so far stay linked, and `complete` tells the caller that
    // some are lacking.
    if (i < 0) {
      c.complete = false;
      break;
    }
    AddendumLine& l = pool.line(i);
    l.text = src.text;
    l.flags = src.flags;
    l.further = src.further;
    if (from == From::defaults) {
      l.flags |= line_flag::default_text;
      // The mark is set before the hard end is looked at, so the line that ends the first
      // paragraph still gets it.
      if (in_first_paragraph) l.flags |= line_flag::mark;
      if (src.hard_end()) in_first_paragraph = false;
    }
    l.prev = c.last;
    if (c.last >= 0) pool.line(c.last).next = i;
    if (c.first < 0) c.first = i;
    c.last = i;
  }
  if (c.last >= 0 && from != From::own) pool.line(c.last).flags |= line_flag::hard_end;
  return c;
}

ParsedAddendum read_parsed(const platform::DosFs& fs, std::string_view path) {
  auto bytes = platform::read_whole_file(fs, path);
  return bytes ? parse_addendum(*bytes) : ParsedAddendum{};
}

ParsedAddendum read_defaults(const Addendum& a, const platform::DosFs& fs) {
  // The first defaults file that exists decides; later ones are not tried even if it yields
  // nothing.
  for (const std::string& p : a.files.defaults)
    if (!p.empty() && fs.exists(p)) return read_parsed(fs, p);
  return {};
}

// Section s of a parsed file into the pool as its chain (the old lines freed).
bool put_section(AddendumPool& pool, int s, const FileSection& fsec, From from) {
  // The section is cleared even when there is nothing to put in, and that counts as success; false
  // means the pool ran out.
  pool.clear_section(s);
  if (fsec.state != SectionRecords::lines) return true;
  const LineChain c = place_lines(pool, fsec.lines, from);
  if (c.first >= 0) pool.splice_after(s, -1, c.first, c.last);
  return c.complete;
}

void ensure_head(AddendumPool& pool, int s) {
  if (pool.head(s) < 0) pool.insert_after(s, -1);
}

// Copies the damaged file aside; a failed copy leaves the file in place and
// the save does not replace it.
bool keep_aside(Addendum& a, const platform::DosFs& fs) {
  if (a.damaged_path.empty() || !fs.exists(a.damaged_path)) return true;
  auto bytes = platform::read_whole_file(fs, a.damaged_path);
  if (!bytes) return false;
  platform::SafeWriter w(fs, a.keep_damaged_as);
  if (!w.ok() || !w.write(bytes->data(), bytes->size()) || !w.commit()) return false;
  a.save_unconfirmed = w.unconfirmed();
  // Forgotten once copied, or a later save would copy the newly written file over the damaged one
  // kept aside.
  a.damaged_path.clear();
  return true;
}

}  // namespace

ParsedAddendum parse_addendum(std::string_view b) {
  ParsedAddendum p;
  if (b.empty()) return p;
  p.present = true;
  p.version = static_cast<uint8_t>(b[0]);
  const auto plan = report::conversion_plan(p.version, kAddendumVersion, kAddendumPlan);
  report::PlanCursor missing(plan.value_or(report::ConversionPlan{}));
  size_t at = 1;
  for (int s = 0; s < kSections; ++s) {
    // A section the file's version lacks takes no bytes, so `at` must not move for it.
    if (missing.missing(s)) continue;
    if (!read_section(b, at, p.sections[static_cast<size_t>(s)])) {
      // After a broken record the next section's start is unknown, so reading ends; lines read
      // before it are kept.
      p.damaged = true;
      break;
    }
  }
  return p;
}

// Empty sections still get a record, because sections are told apart by order alone. If all are
// empty the result is an empty string, which save_addendum() takes as the order to remove the
// file.
std::string encode_addendum(AddendumPool& pool) {
  std::string out(1, static_cast<char>(kAddendumVersion));
  bool any = false;
  for (int s = 0; s < kSections; ++s) {
    if (section_is_empty(pool, s)) {
      put_record(out, -1, -1, "", 0, 0);
      continue;
    }
    any = true;
    for (int i = pool.head(s); i >= 0; i = pool.next(i)) {
      const AddendumLine& l = pool.line(i);
      put_record(out, l.prev, l.next, std::string_view(l.text).substr(0, kMaxLineText), l.flags, l.further);
    }
  }
  return any ? out : std::string();
}

AddendumLoad load_addendum(Addendum& a, const platform::DosFs& fs) {
  const ParsedAddendum own = read_parsed(fs, a.files.own);
  const ParsedAddendum defaults = read_defaults(a, fs);
  bool fitted = true;
  for (int s = 0; s < kSections; ++s) {
    const FileSection& mine = own.sections[static_cast<size_t>(s)];
    if (mine.state == SectionRecords::lines)
      fitted = put_section(a.pool, s, mine, From::own) && fitted;
    else
      put_section(a.pool, s, defaults.sections[static_cast<size_t>(s)], From::defaults);
    ensure_head(a.pool, s);
  }
  if (!own.present) return AddendumLoad::defaults_only;
  if (!own.damaged && fitted) return AddendumLoad::loaded;
  // Reached for a broken file and also for a sound one whose lines did not all fit the pool, since
  // saving would lose the rest in both cases.
  a.damaged_path = a.files.own;
  a.keep_damaged_as = report::damaged_keep_name(fs, a.files.own);
  return AddendumLoad::damaged;
}

void load_defaults(Addendum& a, const platform::DosFs& fs, int section) {
  const ParsedAddendum defaults = read_defaults(a, fs);
  for (int s = 0; s < kSections; ++s) {
    // A negative section reloads all of them.
    if (section >= 0 && s != section) continue;
    put_section(a.pool, s, defaults.sections[static_cast<size_t>(s)], From::defaults);
    ensure_head(a.pool, s);
  }
}

// The lines returned belong to no section until replace_section() takes them; free_chain() gives
// them back to the pool. If the other file has no lines for the section, the defaults stand in.
std::optional<LineChain> load_other_chain(Addendum& a, const platform::DosFs& fs, std::string_view path, int section) {
  if (path.empty() || !fs.exists(path)) return std::nullopt;
  const ParsedAddendum other = read_parsed(fs, path);
  if (!other.present) return std::nullopt;
  const FileSection& fsec = other.sections[static_cast<size_t>(section)];
  const bool from_defaults = fsec.state != SectionRecords::lines;
  const FileSection taken = from_defaults ? read_defaults(a, fs).sections[static_cast<size_t>(section)] : fsec;
  LineChain c = place_lines(a.pool, taken.lines, from_defaults ? From::defaults : From::other);
  // With no lines at all, one fresh line makes up the chain; `complete` goes false only if the
  // pool has none left.
  if (c.first < 0) {
    c.first = c.last = a.pool.alloc_line();
    if (c.first < 0) c.complete = false;
  }
  return c;
}

void replace_section(AddendumPool& pool, int section, const LineChain& chain) {
  pool.clear_section(section);
  if (chain.first >= 0) pool.splice_after(section, -1, chain.first, chain.last);
  ensure_head(pool, section);
}

void free_chain(AddendumPool& pool, int first) {
  while (first >= 0) {
    // The next index is read before the line is freed.
    const int n = pool.next(first);
    pool.free_line(first);
    first = n;
  }
}

bool save_addendum(Addendum& a, const platform::DosFs& fs) {
  const std::string bytes = encode_addendum(a.pool);
  // Reset before keep_aside(), which may set it; the result of the second write is then joined to
  // it, so either one leaves the save unconfirmed.
  a.save_unconfirmed = false;
  if (a.files.own.empty()) return false;
  if (!keep_aside(a, fs)) return false;
  // Nothing to store: the file is removed, and one that does not exist counts as saved.
  if (bytes.empty()) return !fs.exists(a.files.own) || fs.remove(a.files.own);
  platform::SafeWriter w(fs, a.files.own);
  if (!w.ok() || !w.write(bytes.data(), bytes.size()) || !w.commit()) return false;
  a.save_unconfirmed = a.save_unconfirmed || w.unconfirmed();
  return true;
}

}  // namespace text
