/*
 * Carries one form page from the report's values to the current printer. print_form_page fills the
 * image through mappage, passes on what the mapping reports, then lets print_page send the rows
 * with the settings page_printer gathers.
 */
#include "tamsu/pages/page_job.h"

#include "tamsu/menus/messages.h"
#include "tamsu/pages/page_mapping.h"

namespace tamsu {

PagePrinter page_printer(const PrintContext& ctx, int page, int extra_left) {
  PagePrinter p;
  p.left_offset = ctx.printer.left_offset;
  p.print_mode = ctx.printer.print_mode;
  p.print_layout = ctx.program.settings().print_layout();
  p.extra_left = extra_left;
  p.last_map_row = page >= 1 && page <= kMaxPages ? last_map_row(builtin_page_map(page)) : 0;
  return p;
}

PageOutput printer_output(PrintContext& ctx, std::function<void(std::string_view)> write, std::function<bool()> stop) {
  // ctx is held by reference, so it must outlive the returned output; the command is looked up
  // again at each line feed.
  return {std::move(stop), std::move(write), [&ctx] { ctx.hooks.port->run_command(ctx.printer.commands[lf_cmd]); }};
}

bool print_form_page(PrintContext& ctx, PageImage& image, int page, int extra_left, const PageOutput& out) {
  const MapContext map{ctx.values, ctx.con(), ctx.printer.check_char ? ctx.printer.check_char : 'X'};
  const MapResult mapped = mappage(image, map, page);
  if (!mapped.fatal.empty()) error(ctx, mapped.fatal);
  if (!mapped.warning.empty()) warning(ctx, mapped.warning);
  return print_page(image, page_printer(ctx, page, extra_left), out);
}

}  // namespace tamsu
