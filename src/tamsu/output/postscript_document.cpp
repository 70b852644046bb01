#include "tamsu/output/postscript_document.h"

#include <algorithm>
#include <vector>

#include "platform/cp437.h"
#include "tamsu/pages/page_maps.h"
#include "tamsu/pages/postscript_string.h"

namespace tamsu {

namespace {

constexpr std::string_view kRowsStart = "readrows";
constexpr int kTextLinesPerPage = 66;

bool starts(std::string_view line, std::string_view prefix) { return line.substr(0, prefix.size()) == prefix; }

// CP437 text as Latin-1 for the document information, which PDF readers show.
std::string latin1(std::string_view text) {
  std::string out;
  for (unsigned char c : text) {
    if (c >= 32 && c < 127) {
      out += static_cast<char>(c);
    } else if (c >= 128) {
      const char32_t u = platform::cp437_glyph(c);
      out += u >= 0xA0 && u <= 0xFF ? static_cast<char>(u) : '?';
    }
  }
  return out;
}

// A DSC comment holds one printable line.
std::string comment_text(std::string_view text) {
  std::string out;
  for (unsigned char c : text) out += c >= 32 && c < 127 ? static_cast<char>(c) : '?';
  return out;
}

struct Split {
  std::vector<std::string> prologs;
  std::string setup;               // what came before the first page
  std::vector<std::string> pages;  // each page's body, after its %%Page line
  std::vector<size_t> page_at;     // where in the job each page began
};

Split split_job(std::string_view job) {
  Split s;
  enum class In { body, header, prolog, rows } in = In::body;
  std::string prolog;
  size_t at = 0;
  while (at < job.size()) {
    size_t end = job.find('\n', at);
    const bool whole = end != std::string_view::npos;
    if (!whole) end = job.size();
    std::string_view line = job.substr(at, end - at);
    const size_t line_at = at;
    at = whole ? end + 1 : end;
    std::string* out = s.pages.empty() ? &s.setup : &s.pages.back();
    if (in == In::rows) {
      if (!line.empty() && line[0] == '\f') {
        *out += "\f\n";
        in = In::body;
      } else {
        *out += '|';
        *out += line;
        *out += '\n';
      }
      continue;
    }
    if (in == In::header) {
      // The header is its comments; a PostScript job of someone else's may
      // have no end of comments, and its first line of code is kept.
      if (starts(line, "%%EndComments")) in = In::body;
      if (in == In::body || starts(line, "%%") || starts(line, "%!")) continue;
      in = In::body;
    }
    if (in == In::prolog) {
      if (starts(line, "%%EndProlog")) {
        bool known = false;
        for (const std::string& p : s.prologs) known = known || p == prolog;
        if (!known) s.prologs.push_back(prolog);
        prolog.clear();
        in = In::body;
      } else {
        prolog += line;
        prolog += '\n';
      }
      continue;
    }
    if (starts(line, "%!")) {
      in = In::header;
    } else if (starts(line, "%%BeginProlog")) {
      in = In::prolog;
    } else if (starts(line, "%%Page:")) {
      s.pages.emplace_back();
      s.page_at.push_back(line_at);
    } else if (starts(line, "%%EOF") || starts(line, "%%Trailer") || starts(line, "%%Pages:")) {
      // the job's own trailer follows the last page
    } else {
      *out += line;
      if (whole) *out += '\n';
      if (line == kRowsStart) in = In::rows;
    }
  }
  if (!prolog.empty()) s.setup = prolog + s.setup;  // a prolog that never ended
  return s;
}

// Each page's number and count within its copy of the report: three copies
// of a two-page report are pages 1 and 2 of 2, three times. Within a copy the
// pages count in the order of their blocks' places, then in the order printed.
struct Numbering {
  std::vector<size_t> number, count;
};

Numbering number_pages(const std::vector<size_t>& page_at, const std::vector<size_t>& copy_starts,
                       const std::vector<BlockStart>& blocks) {
  const size_t n = page_at.size();
  std::vector<size_t> copy_of, place_of;
  size_t copy = 0, block = 0;
  int place = 0;
  for (size_t at : page_at) {
    while (copy < copy_starts.size() && copy_starts[copy] <= at) ++copy;
    for (; block < blocks.size() && blocks[block].at <= at; ++block) place = blocks[block].place;
    copy_of.push_back(copy);
    place_of.push_back(static_cast<size_t>(std::max(0, place)));
  }
  Numbering out;
  out.number.assign(n, 0);
  out.count.assign(n, 0);
  for (size_t first = 0; first < n;) {
    size_t end = first;
    while (end < n && copy_of[end] == copy_of[first]) ++end;
    std::vector<size_t> order;
    for (size_t p = first; p < end; ++p) order.push_back(p);
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return place_of[a] < place_of[b]; });
    for (size_t k = 0; k < order.size(); ++k) {
      out.number[order[k]] = k + 1;
      out.count[order[k]] = order.size();
    }
    first = end;
  }
  return out;
}

std::string document(const std::vector<std::string>& prologs, const std::string& setup,
                     const std::vector<std::string>& pages, const std::vector<size_t>& page_at,
                     const std::vector<size_t>& copy_starts, const std::vector<BlockStart>& blocks,
                     const DocumentInfo& info) {
  const std::string count = std::to_string(pages.size());
  const Numbering numbering = number_pages(page_at, copy_starts, blocks);
  std::string out = "%!PS-Adobe-3.0\n%%Title: " + comment_text(info.title) + "\n%%Creator: TAMSU\n%%Pages: " + count +
                    "\n%%DocumentMedia: Letter 612 792 0 () ()\n%%BoundingBox: 0 0 612 792\n%%EndComments\n"
                    "%%BeginProlog\n";
  for (const std::string& p : prologs) out += p;
  out +=
      "%%EndProlog\n%%BeginSetup\n%%BeginFeature: *PageSize Letter\n<< /PageSize [612 792] >> setpagedevice\n"
      "%%EndFeature\n";
  out += "/FileNo " + ps_string(info.file_number) + " def /PageCount " + count + " def /PageNo 0 def\n";
  // A printer without pdfmark passes the document information over.
  out += "/pdfmark where { pop } { userdict /pdfmark /cleartomark load put } ifelse\n";
  out += "[ /Title " + ps_string(latin1(info.title)) + " /Author " + ps_string(latin1(info.author)) + " /Subject " +
         ps_string(latin1(info.subject)) + " /Creator (TAMSU) /DOCINFO pdfmark\n";
  out += setup;
  out += "%%EndSetup\n";
  for (size_t p = 0; p < pages.size(); ++p) {
    const std::string n = std::to_string(p + 1);
    out += "%%Page: " + n + " " + n + "\n%%BeginPageSetup\n/PageSave save def /PageNo " +
           std::to_string(numbering.number[p]) + " def";
    if (numbering.count[p] != pages.size()) out += " /PageCount " + std::to_string(numbering.count[p]) + " def";
    out += "\n%%EndPageSetup\n";
    out += pages[p];
    if (!out.empty() && out.back() != '\n') out += '\n';
    out += "PageSave restore\n";
  }
  out += "%%Trailer\n%%EOF\n";
  return out;
}

}  // namespace

bool is_postscript(std::string_view job) { return starts(job, "%!"); }

std::string frame_postscript(std::string_view job, const DocumentInfo& info, const std::vector<size_t>& copy_starts,
                             const std::vector<BlockStart>& blocks) {
  Split s = split_job(job);
  return document(s.prologs, s.setup, s.pages, s.page_at, copy_starts, blocks, info);
}

std::string text_pages_postscript(std::string_view text, const DocumentInfo& info,
                                  const std::vector<size_t>& copy_starts, const std::vector<BlockStart>& blocks) {
  // 66 lines of 10.8 points fill the page inside margins of 0.4 inch and
  // above the footer's line; 9 point Courier holds 103 characters across.
  std::string prolog = std::string(shared_prolog()) +
                       "/Courier /CourierCP437 cpfont\n"
                       "/TextTop 792 28.8 sub 9 sub def\n"
                       "/TextPage { /CourierCP437 findfont 9 scalefont setfont /y TextTop def } bind def\n"
                       "/T { 28.8 y moveto show /y y 10.8 sub def } bind def\n";
  std::vector<std::string> pages;
  std::vector<size_t> page_at;
  std::string page;
  size_t page_from = 0;
  int lines = 0;
  auto end_page = [&] {
    pages.push_back("TextPage\n" + page + "Footer showpage\n");
    page_at.push_back(page_from);
    page.clear();
    lines = 0;
  };
  size_t at = 0, next_copy = 0;
  while (at < text.size()) {
    size_t end = text.find_first_of("\n\f", at);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(at, end - at);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // Another copy starts on a page of its own, as its numbering does.
    bool copy_starts_here = false;
    for (; next_copy < copy_starts.size() && copy_starts[next_copy] <= at; ++next_copy) copy_starts_here = true;
    if (lines == kTextLinesPerPage || (copy_starts_here && lines > 0)) end_page();
    if (lines == 0) page_from = at;
    if (!line.empty())
      page += ps_string(line) + " T\n";
    else
      page += "/y y 10.8 sub def\n";
    ++lines;
    if (end < text.size() && text[end] == '\f') {
      end_page();
      // The form feed ends the line it stands on.
      if (end + 1 < text.size() && text[end + 1] == '\n') ++end;
    }
    at = end + 1;
  }
  if (lines > 0 || pages.empty()) end_page();
  return document({prolog}, "", pages, page_at, copy_starts, blocks, info);
}

}  // namespace tamsu
