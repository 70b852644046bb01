// A fully filled report (every field at its width) laid into the two form
// pages and printed to memory: as the plain-paper PostScript job (drawing,
// rows, page end) and as the text proof. Time per page and bytes per page.
#include <time.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "filled_report.h"
#include "form/form.h"
#include "form/screen_directory.h"
#include "platform/block.h"
#include "platform/headless.h"
#include "tamsu/pages/page_mapping.h"
#include "tamsu/pages/print_page.h"

namespace {

// CPU time of the whole process in microseconds, so waiting is not counted; only the difference of
// two calls means anything. 2 s and 500,000 ns give 2,000,500.
double cpu_us() {
  timespec ts{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return ts.tv_sec * 1e6 + ts.tv_nsec / 1e3;
}

// Returns the bytes unchanged, with no newline translation. A file that cannot be opened gives an
// empty string, not an error.
std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

int main() {
  auto block = platform::Block::in_memory();
  platform::Video video;
  platform::Headless headless(video);
  console::Console con(headless, block->settings());
  form::Form form;
  form::FieldValues values(form);
  values.allocate_values();
  bench_support::fill_every_field(form, values);
  tamsu::MapContext ctx{values, con, 'X'};
  // Indexed by page number: slot 0 is a filler, so that pages 1 and 2 need no offset. Read here,
  // before the clock starts, so that disk access stays out of the figures.
  std::string drawings[3] = {"", read_file(std::string(VELDA_BINARY_DIR) + "/data/1025P1.PS"),
                             read_file(std::string(VELDA_BINARY_DIR) + "/data/1025P2.PS")};
  struct Kind {
    const char* name;
    int print_mode;
    bool drawing;
  };
  for (Kind kind : {Kind{"plain paper (PostScript)", 0, true}, Kind{"text proof", 3, false}}) {
    const int rounds = 2000;
    size_t bytes = 0;
    std::string out;
    const double start = cpu_us();
    for (int i = 0; i < rounds; ++i) {
      for (int page = 1; page <= 2; ++page) {
        out.clear();
        if (kind.drawing) out += drawings[page];
        // A new image for each page, so nothing laid out for the page before can show through.
        tamsu::PageImage image;
        tamsu::mappage(image, ctx, page);
        // Both callbacks append to `out` by reference: text as it stands, and a newline for each
        // row end.
        tamsu::PageOutput o{nullptr, [&](std::string_view s) { out += s; }, [&] { out += '\n'; }};
        tamsu::print_page(image, {0, kind.print_mode, 0, 0, tamsu::last_map_row(tamsu::builtin_page_map(page))}, o);
        out += kind.drawing ? "\f\n" : "\n\f\n";
        bytes += out.size();
      }
    }
    const double us = cpu_us() - start;
    // Each round prints two pages, so 2,000 rounds divide by 4,000. The byte figure is an integer
    // division and drops the fraction.
    std::printf("page_printing: %s: %.1f us CPU per page, %zu bytes per page\n", kind.name, us / (rounds * 2.0),
                bytes / (rounds * 2));
  }
  return 0;
}
