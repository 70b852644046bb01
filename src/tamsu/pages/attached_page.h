#pragma once
// One page attached to the form (an addendum page or a photo page). On a
// PostScript job it is the attached-page drawing with the report's head
// mapped into its rows, what the page draws of its own (bars, frames,
// photos, captions) before the rows, and the page's text rows. A text job
// prints the same content as plain lines instead.
#include <string>

#include "tamsu/pages/page_image.h"
#include "tamsu/print_context.h"

namespace tamsu {

inline constexpr int kAddendumHeadMap = 3;
inline constexpr int kPhotoHeadMap = 4;
inline constexpr const char* kAttachedDrawing = "ATTACH.PS";

struct AttachedPage {
  PageImage image;    // the head, mapped; the page's text rows below it
  std::string drawn;  // PostScript drawn before the rows (PostScript jobs only)
};

// A page with the head of map `head_map` laid into its image.
AttachedPage attached_page(PrintContext& ctx, int head_map);

// The first row under the head, where the page's own content begins.
int first_free_row(int head_map);

// Prints the page on a PostScript job; false when the stop key ended it or the drawing is missing
// (with a warning).
bool print_attached_page(PrintContext& ctx, AttachedPage& page, int extra_left);

// A line of text to the printer, ended by its line feed (text jobs).
void print_text_line(PrintContext& ctx, std::string_view line);

}  // namespace tamsu
