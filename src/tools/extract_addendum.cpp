// Alt-X in the section editor: another report's section inserted, appended
// or put in place of this one.
#include "console/keyboard.h"
#include "console/text_utils.h"
#include "report/addendum_file.h"
#include "tools/extract.h"
#include "tools/extract_dialog.h"

namespace tools {

namespace {

// The chain without its leading rulers and default text; one empty line
// when nothing else is left.
text::LineChain own_text_of(text::AddendumPool& pool, text::LineChain c) {
  // Frees leading lines but stops at the last one, so the chain keeps at least one line: ruler,
  // default text, own text becomes own text alone. The next index is read before the line is
  // freed, and the new first line gets prev -1 as the chain's head.
  while (c.first >= 0 && c.first != c.last &&
         (pool.line(c.first).ruler() || pool.line(c.first).has(text::line_flag::default_text))) {
    const int n = pool.next(c.first);
    pool.free_line(c.first);
    pool.line(n).prev = -1;
    c.first = n;
  }
  text::AddendumLine& last = pool.line(c.first);
  // True when nothing but a ruler or default text was left; that line is reused as a plain empty
  // one.
  if (c.first == c.last && (last.ruler() || last.has(text::line_flag::default_text))) {
    last.text.clear();
    last.flags = 0;
  }
  return c;
}

}  // namespace

// The chain is loaded after both questions, so leaving either of them takes no pool lines.
bool extract_addendum_section(ExtractContext& x, int section, int& line, int& col) {
  console::Console& con = x.calc.con;
  text::AddendumPool& pool = x.addendum.addendum.pool;
  ExtractDialog d(con, kExtractSectionTitle);
  const auto path = ask_report(x, d);
  if (!path) return false;
  char place = 0;
  for (;;) {
    const auto a = d.ask(kPlacePrompt, 1);
    if (!a) return false;
    place = static_cast<char>(console::to_upper(static_cast<uint8_t>((*a)[0])));
    if (place == 'I' || place == 'A' || place == 'R') break;
    d.error(kInvalidResponse);
  }
  std::optional<text::LineChain> chain;
  // A file that exists but yields no chain does not end the search; the next path is tried.
  for (const std::string& p : x.addendum_paths ? x.addendum_paths(*path) : std::vector<std::string>{})
    if (!p.empty() && x.fs.exists(p) && (chain = text::load_other_chain(x.addendum.addendum, x.fs, p, section))) break;
  if (!chain) return false;
  if (!chain->complete) text::no_free_lines(con);
  // Replacing takes the chain with its rulers and default text. The cursor's old line belonged to
  // the replaced text, so the cursor moves to the new head.
  if (place == 'R') {
    text::replace_section(pool, section, *chain);
    line = pool.head(section);
    col = 0;
    return true;
  }
  const text::LineChain c = own_text_of(pool, *chain);
  if (place == 'A') {
    pool.splice_after(section, pool.last_line(section), c.first, c.last);
    line = c.first;
    col = 0;
    return true;
  }
  text::AddendumLine& cur = pool.line(line);
  // Inside a line the text is split: "ABCDEF" at column 2 leaves "AB" here, puts "CDEF" in a new
  // line after it, and the chain goes between them. The cursor stays where it was.
  if (col > 0 && col < static_cast<int>(cur.text.size())) {
    // The second part keeps the line's flags, the first loses its hard end.
    const int rest = pool.insert_after(section, line);
    // The chain is not yet linked into the section, so it must be freed here or its lines would be
    // lost to the pool.
    if (rest < 0) {
      text::no_free_lines(con);
      text::free_chain(pool, c.first);
      return false;
    }
    pool.line(rest).text = pool.line(line).text.substr(static_cast<size_t>(col));
    // Copied before the hard end is cleared below, so that the second part still carries it.
    pool.line(rest).flags = pool.line(line).flags;
    pool.line(line).text.resize(static_cast<size_t>(col));
    pool.line(line).flags &= static_cast<uint8_t>(~text::line_flag::hard_end);
    pool.splice_after(section, line, c.first, c.last);
    return true;
  }
  // Splicing after the previous line puts the chain ahead of the cursor's line; from column 0 the
  // cursor then moves to the first line put in.
  pool.splice_after(section, pool.prev(line), c.first, c.last);
  if (col == 0) line = c.first;
  return true;
}

}  // namespace tools
