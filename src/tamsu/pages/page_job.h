#pragma once
// A P command's page inside a print run: lay the report's page into the
// image and send it to the current printer.
#include <functional>
#include <string_view>

#include "tamsu/pages/page_image.h"
#include "tamsu/pages/print_page.h"
#include "tamsu/print_context.h"

namespace tamsu {

// The print_page settings of the current printer for page p.
PagePrinter page_printer(const PrintContext& ctx, int page, int extra_left);

// An output whose line feed is the current printer's lf_cmd, run through the
// printer port; `write` takes the row bytes, `stop` is the stop-printing test.
PageOutput printer_output(PrintContext& ctx, std::function<void(std::string_view)> write, std::function<bool()> stop);

// Maps page p and prints it: a page without a map is a warning and prints
// blank; a record outside the image ends TAMSU. False when the stop key ended the page.
bool print_form_page(PrintContext& ctx, PageImage& image, int page, int extra_left, const PageOutput& out);

}  // namespace tamsu
