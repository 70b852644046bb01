// The generated form drawings render under Ghostscript with a mapped page's
// rows behind them, and the text of both lands on the page.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "form/form.h"
#include "support/file_bytes.h"
#include "support/headless_console.h"
#include "support/host_tools.h"
#include "support/temp_dir.h"
#include "tamsu/pages/page_mapping.h"
#include "tamsu/pages/print_page.h"

using namespace tamsu;

using test_support::on_path;

TEST(FormDrawing, GhostscriptRendersBothPagesWithTheirRows) {
  ASSERT_TRUE(on_path("gs")) << "gs is a declared dependency and missing";
  test_support::HeadlessConsole<> hc;
  form::Form form;
  form::FieldValues values{form};
  values.allocate_values();
  values.set_by_id("A-1-1", "F-123");
  values.set_by_id("A-1-2", "JOHN SMITH (\x81)");  // a CP437 letter and a PostScript bracket
  values.set_by_id("A-1-11", "150000");
  values.set_by_id("F-1-1", "12 ELM ROAD");
  values.set_by_id("O-2-3", "REVIEWER");
  MapContext ctx{values, hc.con, 'X'};
  test_support::TempDir temp{"form_drawing"};
  std::string job;
  for (int page = 1; page <= 2; ++page) {
    job += test_support::file_bytes(std::string(VELDA_BINARY_DIR) + "/data/1025P" + std::to_string(page) + ".PS");
    PageImage image;
    ASSERT_TRUE(mappage(image, ctx, page).ok());
    PageOutput out{nullptr, [&](std::string_view s) { job += s; }, [&] { job += '\n'; }};
    print_page(image, {0, 0, 0, 0, last_map_row(builtin_page_map(page))}, out);
    job += "\f\n";
  }
  ASSERT_EQ(job.substr(0, 2), "%!");
  std::ofstream(temp.file("job.ps"), std::ios::binary) << job;
  const std::string command = "gs -dSAFER -dBATCH -dNOPAUSE -q -sDEVICE=pdfwrite -sOutputFile='" +
                              temp.file("job.pdf") + "' '" + temp.file("job.ps") + "' >'" + temp.file("gs.err") +
                              "' 2>&1";
  EXPECT_EQ(std::system(command.c_str()), 0) << test_support::file_bytes(temp.file("gs.err"));
  EXPECT_EQ(test_support::file_bytes(temp.file("gs.err")), "");
  ASSERT_TRUE(on_path("pdftotext")) << "pdftotext is a test dependency and missing";
  // In the order drawn: each row is one string, which layout analysis may part.
  const std::string text_command =
      "pdftotext -raw '" + temp.file("job.pdf") + "' '" + temp.file("job.txt") + "' 2>/dev/null";
  ASSERT_EQ(std::system(text_command.c_str()), 0);
  const std::string text = test_support::file_bytes(temp.file("job.txt"));
  for (const char* expected : {"JOHN SMITH (\xC3\xBC)", "150,000", "Borrower", "NEIGHBORHOOD", "COST APPROACH",
                               "12 ELM ROAD", "RECONCILIATION", "REVIEWER", "\f"})
    EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
}

// The photo frames of a page, 1 to 3 of either size, under one another from
// the title down: each inside the page's frame, clear of its bottom line and
// of the footer below it, and clear of the next frame.
TEST(FormDrawing, PhotoFramesStayInsideThePageFrame) {
  ASSERT_TRUE(on_path("gs")) << "gs is a declared dependency and missing";
  std::string probe = test_support::file_bytes(std::string(VELDA_BINARY_DIR) + "/data/ATTACH.PS");
  probe = probe.substr(0, probe.find("%%Page: 1 1"));
  struct Slot {
    int photos, width, height, k;
  };
  std::vector<Slot> slots;
  for (int photos = 1; photos <= 3; ++photos)
    for (const auto& [w, h] : {std::pair{360, 252}, std::pair{432, 288}})
      for (int k = 1; k <= photos; ++k) slots.push_back({photos, w, h, k});
  for (const Slot& s : slots)
    probe += std::to_string(s.photos) + " " + std::to_string(s.width) + " " + std::to_string(s.height) + " " +
             std::to_string(s.k) + " Slot fx = fy = fw = fh =\n";
  test_support::TempDir temp{"photo_frames"};
  std::ofstream(temp.file("probe.ps"), std::ios::binary) << probe;
  std::istringstream said(test_support::command_output("gs -q -dSAFER -dNODISPLAY -dBATCH -dNOPAUSE " +
                                                       test_support::shell_quoted(temp.file("probe.ps"))));
  constexpr double kFrameLeft = 28.8, kFrameRight = 612 - 28.8, kFrameBottom = 28.8 + 10.8, kClear = 4;
  double below = 0;  // the bottom of the frame above, on the same page
  for (const Slot& s : slots) {
    double fx = 0, fy = 0, fw = 0, fh = 0;
    ASSERT_TRUE(said >> fx >> fy >> fw >> fh) << probe;
    SCOPED_TRACE(std::to_string(s.k) + " of " + std::to_string(s.photos) + ", " + std::to_string(s.width));
    EXPECT_GE(fx, kFrameLeft + kClear);
    EXPECT_LE(fx + fw, kFrameRight - kClear);
    EXPECT_GE(fy, kFrameBottom + kClear);
    EXPECT_NEAR(fw / fh, static_cast<double>(s.width) / s.height, 0.01);
    if (s.k > 1) {
      EXPECT_LE(fy + fh, below - kClear);
    }
    below = fy;
  }
}
