#include "tamsu/pages/addendum_pages.h"

#include "report/addendum_file.h"
#include "runtime/paths.h"
#include "tamsu/pages/attached_page.h"
#include "tamsu/pages/postscript_string.h"

namespace tamsu {

namespace {

constexpr int kTextColumn = 2;
// Rows of the page drawing hold 96 columns.
constexpr int kTextWidth = 96 - kTextColumn + 1;
constexpr std::string_view kContinued = " (continued)";
// The last row stays free: its text would touch the frame.
constexpr int kLastTextRow = kImageRows - 2;

std::string heading_of(int section) {
  if (!text::is_field_section(section)) return "Addendum";
  // The menu text after its key, its "*" place and the section letter.
  return std::string(text::kAddendumSections[static_cast<size_t>(section)].menu_text.substr(5));
}

// A line wider than the page (never one the editor wrote) goes on in the next row.
std::vector<std::string> page_rows(const std::vector<std::string>& lines) {
  std::vector<std::string> rows;
  for (const std::string& line : lines) {
    size_t at = 0;
    do {
      rows.push_back(line.substr(at, kTextWidth));
      at += kTextWidth;
    } while (at < line.size());
  }
  return rows;
}

class AddendumPrinter {
 public:
  AddendumPrinter(PrintContext& ctx, int extra_left) : ctx_(ctx), extra_left_(extra_left) {}

  bool section(const PrintedSection& s) {
    const std::vector<std::string> rows = page_rows(s.lines);
    size_t next = 0;
    // A heading starts where at least one of its lines fits under it.
    if (started_ && row_ + 2 > kLastTextRow && !end_page()) return false;
    if (!started_) new_page();
    bar(s.heading);
    while (next < rows.size()) {
      if (row_ > kLastTextRow) {
        if (!end_page()) return false;
        new_page();
        bar(s.heading + std::string(kContinued));
      }
      mapstring(page_.image, row_++, kTextColumn, rows[next++], kTextWidth);
    }
    ++row_;  // a blank row before the next heading
    return true;
  }

  bool finish() { return !started_ || end_page(); }

 private:
  void new_page() {
    page_ = attached_page(ctx_, kAddendumHeadMap);
    row_ = first_free_row(kAddendumHeadMap);
    started_ = true;
  }
  bool end_page() {
    started_ = false;
    return print_attached_page(ctx_, page_, extra_left_);
  }
  // The bar, and a row clear under it: a row's text reaches up to its top line.
  void bar(const std::string& heading) {
    page_.drawn += ps_string(heading) + " " + std::to_string(row_) + " S\n";
    row_ += 2;
  }

  PrintContext& ctx_;
  int extra_left_;
  AttachedPage page_;
  int row_ = 0;
  bool started_ = false;
};

}  // namespace

std::vector<PrintedSection> printed_sections(const PrintContext& ctx) {
  text::Addendum a;
  a.files = frame::addendum_files(ctx.program.settings(), ctx.program.fs, ctx.report_name);
  text::load_addendum(a, ctx.program.fs);
  std::vector<PrintedSection> out;
  for (int s = 0; s < text::kSections; ++s) {
    if (!text::section_has_text(a.pool, s)) continue;
    PrintedSection printed{heading_of(s), {}};
    const int count = text::print_line_count(a.pool, s);
    for (int i = a.pool.head(s); i >= 0 && static_cast<int>(printed.lines.size()) < count; i = a.pool.next(i))
      if (!a.pool.line(i).ruler()) printed.lines.push_back(a.pool.line(i).text);
    out.push_back(std::move(printed));
  }
  return out;
}

bool print_addendum(PrintContext& ctx, int extra_left) {
  const std::vector<PrintedSection> sections = printed_sections(ctx);
  if (!ctx.hooks.port->postscript_job()) {
    for (const PrintedSection& s : sections) {
      print_text_line(ctx, s.heading);
      print_text_line(ctx, std::string(s.heading.size(), '='));
      for (const std::string& line : s.lines) print_text_line(ctx, line);
      print_text_line(ctx, "");
    }
    return true;
  }
  AddendumPrinter printer(ctx, extra_left);
  for (const PrintedSection& s : sections)
    if (!printer.section(s)) return false;
  return printer.finish();
}

}  // namespace tamsu
