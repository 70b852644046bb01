/*
 * Builds a page under the report's head and sends it to the printer. attached_page maps the head
 * into the image; the caller then adds text rows and PostScript in `drawn`, and
 * print_attached_page ends the rows and sends drawing, `drawn` and rows in that order.
 * print_text_line is the separate path for text jobs.
 */
#include "tamsu/pages/attached_page.h"

#include "platform/dosfs.h"
#include "tamsu/interpreter/docommand.h"
#include "tamsu/menus/messages.h"
#include "tamsu/pages/page_job.h"
#include "tamsu/pages/page_mapping.h"
#include "tamsu/pages/page_maps.h"
#include "tamsu/pages/print_page.h"
#include "tamsu/pak/pak_setup.h"

namespace tamsu {

namespace {

constexpr std::string_view kRowsStart = "readrows\n";

PageOutput port_output(PrintContext& ctx) {
  return printer_output(
      ctx, [&ctx](std::string_view bytes) { prtstr(ctx, bytes); }, [&ctx] { return stop_printing_key(ctx); });
}

}  // namespace

AttachedPage attached_page(PrintContext& ctx, int head_map) {
  AttachedPage page;
  const MapContext map{ctx.values, ctx.con(), ctx.printer.check_char ? ctx.printer.check_char : 'X'};
  const MapResult mapped = mappage(page.image, map, head_map);
  if (!mapped.fatal.empty()) error(ctx, mapped.fatal);
  // A line end left in a row would cut off text laid in behind it, since reading a row stops at
  // the first one.
  page.image.clear_line_ends();
  return page;
}

int first_free_row(int head_map) { return last_map_row(builtin_page_map(head_map)) + 2; }

bool print_attached_page(PrintContext& ctx, AttachedPage& page, int extra_left) {
  page.image.put_line_ends();
  PagePrinter printer = page_printer(ctx, page.image.page, extra_left);
  printer.last_map_row = 0;
  // Needs the line ends put above: row_blank looks for one in column 1. An image without text
  // leaves 0.
  for (int r = kImageRows - 1; r >= 1 && printer.last_map_row == 0; --r)
    if (!page.image.row_blank(r)) printer.last_map_row = r;
  const PageOutput out = port_output(ctx);
  const std::string path = pak_file_path(ctx, kAttachedDrawing);
  const auto drawing = path.empty() ? std::nullopt : platform::read_whole_file(ctx.program.fs, path);
  // The split is at the last "readrows"; what the drawing holds from there on is replaced by this
  // page's own rows.
  const size_t rows_at = drawing ? drawing->rfind(kRowsStart) : std::string::npos;
  if (rows_at == std::string::npos) {
    warning(ctx, "bcopy(" + path + ") Input file not found");
    return false;
  }
  prtstr(ctx, std::string_view(*drawing).substr(0, rows_at));
  prtstr(ctx, page.drawn);
  prtstr(ctx, kRowsStart);
  // A PostScript page takes every row: the drawing places them by number.
  printer.print_mode = 0;
  const bool whole = print_page(page.image, printer, out);
  prtstr(ctx, "\f\n");
  return whole;
}

void print_text_line(PrintContext& ctx, std::string_view line) {
  const PageOutput out = port_output(ctx);
  if (!line.empty()) out.write(line);
  out.line_feed();
}

}  // namespace tamsu
