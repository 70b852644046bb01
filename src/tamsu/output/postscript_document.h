#pragma once
// One job, one document. The page drawings each come as a little document of
// their own (header, prolog, one page, then the page's rows); the job joins
// them into one DSC-conforming document on Letter paper: one header with the
// page count, each prolog once, a setup that asks for Letter and names the
// document, "%%Page: n n" per page and one "%%EOF".
#include <string>
#include <string_view>
#include <vector>

namespace tamsu {

// What the document says of itself, as CP437 texts of the report.
struct DocumentInfo {
  std::string title;    // file number and property address
  std::string author;   // the appraiser
  std::string subject;  // the form's name
  std::string file_number;
};

// Where in a job the pages of a PAK block begin, and the block's place in
// the PAK's file order.
struct BlockStart {
  size_t at = 0;
  int place = 0;
};

// True for the bytes of a PostScript job.
bool is_postscript(std::string_view job);

// The framed document of a PostScript job. The rows that follow a page's
// "readrows" line, up to the form feed that ends them, are data: each is
// passed with a "|" in front (the drawing drops it), so no text typed into a
// report can read as a document comment.
// Pages are numbered within each copy of the report; `copy_starts` are the
// offsets in the job where copies begin (none: one copy). Within a copy they
// are numbered in the order of the blocks' places (`blocks`), so a reversed
// order still says "Page 1" on the report's first page.
std::string frame_postscript(std::string_view job, const DocumentInfo& info,
                             const std::vector<size_t>& copy_starts = {}, const std::vector<BlockStart>& blocks = {});

// A text job as PostScript pages of our own: Courier, 66 lines a page, a form
// feed starting a new page, CP437 letters kept where Latin-1 has them.
std::string text_pages_postscript(std::string_view text, const DocumentInfo& info,
                                  const std::vector<size_t>& copy_starts = {},
                                  const std::vector<BlockStart>& blocks = {});

}  // namespace tamsu
