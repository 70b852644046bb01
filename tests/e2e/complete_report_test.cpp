// The complete report as an underwriter gets it from configuration 4: the
// form's pages, the addendum pages, the photo pages, each numbered; and the
// text proof of package E made a PDF on the same printer.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "complete_report_fixture.h"
#include "e2e_fixture.h"
#include "support/file_bytes.h"
#include "support/host_tools.h"

namespace {

using test_support::command_output;
using test_support::shell_quoted;

// What one print job left behind, read once so that the checks only look at text. Only the first
// test fills in the PostScript.
struct Printed {
  std::string pdf;
  int pages = 0;
  std::vector<std::string> page_text;  // 1-based: page_text[n]
  std::string images;                  // pdfimages -list
  std::string info;                    // pdfinfo
  std::string postscript;              // the same job through configuration 2
};

// The count follows the six characters of "Pages:", and stoi skips the blanks between. Without
// that line, as when there is no PDF to describe, the result is 0.
int page_count(const std::string& info) {
  const size_t at = info.find("Pages:");
  return at == std::string::npos ? 0 : std::stoi(info.substr(at + 6));
}

bool have_tools() {
  for (const char* tool : {"gs", "pdftotext", "pdfimages", "pdfinfo"})
    if (!test_support::on_path(tool)) return false;
  return true;
}

// Prints SMITH with the given package and configuration, then takes the PDF apart with the poppler
// tools. The output name is fixed, so a later job replaces the earlier PDF. The last argument is
// put on the command line as it is: it must begin with a blank and be quoted by the caller.
Printed print(const E2eInstallation& inst, const std::string& pak, const std::string& config,
              const std::string& more = "") {
  command_output(shell_quoted(inst.program("tamsu")) + " --install " + shell_quoted(inst.dir.string()) +
                 " --print SMITH --pak " + pak + " --config " + config + more);
  Printed p;
  p.pdf = (inst.dir / "PRINT" / "SMITH.PDF").string();
  p.info = command_output("pdfinfo " + shell_quoted(p.pdf));
  p.pages = page_count(p.info);
  // One entry more than there are pages, so that the index is the page number; entry 0 stays
  // empty.
  p.page_text.resize(static_cast<size_t>(p.pages) + 1);
  for (int n = 1; n <= p.pages; ++n)
    p.page_text[static_cast<size_t>(n)] = command_output("pdftotext -f " + std::to_string(n) + " -l " +
                                                         std::to_string(n) + " " + shell_quoted(p.pdf) + " -");
  p.images = command_output("pdfimages -list " + shell_quoted(p.pdf));
  return p;
}

// Splits at white space only, so punctuation stays with its word, and repeated words are kept.
std::vector<std::string> words(const std::vector<std::string>& lines) {
  std::vector<std::string> out;
  for (const std::string& line : lines) {
    std::istringstream in(line);
    for (std::string w; in >> w;) out.push_back(w);
  }
  return out;
}

// Whole: not part of a longer word.
bool has_word(const std::string& text, const std::string& word) {
  // A hit inside a longer word does not end the search: for "line1" in "line10 line1" the first
  // hit fails at its end and the second one counts.
  for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
    // The cast is needed because isspace is undefined for negative values, which bytes above 127
    // can be as plain char.
    const bool start = at == 0 || std::isspace(static_cast<unsigned char>(text[at - 1]));
    const size_t end = at + word.size();
    if (start && (end == text.size() || std::isspace(static_cast<unsigned char>(text[end])))) return true;
  }
  return false;
}

// Gives the first page that holds the text, or 0, which is no page number and so fails a
// comparison with the expected page.
int page_with(const Printed& p, const std::string& text) {
  for (int n = 1; n <= p.pages; ++n)
    if (p.page_text[static_cast<size_t>(n)].find(text) != std::string::npos) return n;
  return 0;
}

}  // namespace

// Prints the full report once as a PDF and once as PostScript, then runs a table of checks over
// the two results. The expected seven pages are two of the form, two of the addendum and three of
// photos.
TEST(CompleteReport, PackageAOnThePdfPrinterPrintsTheFormTheAddendumAndThePhotos) {
  if (!have_tools()) FAIL() << "gs and poppler-utils are needed; the test command installs them";
  E2eInstallation inst;
  ASSERT_TRUE(inst.ok);
  ASSERT_TRUE(complete_report::write_report(inst, "SMITH"));
  Printed p = print(inst, "A", "4");
  // The same package through configuration 2 writes SMITH.PS, a different file, so the PDF stays
  // in place for the check that reads it again.
  command_output(shell_quoted(inst.program("tamsu")) + " --install " + shell_quoted(inst.dir.string()) +
                 " --print SMITH --pak A --config 2");
  p.postscript = test_support::file_bytes((inst.dir / "PRINT" / "SMITH.PS").string());

  // The checks hold references to p and inst and run at the end of this test. They use EXPECT, so
  // one failure does not keep the later ones from running.
  struct Check {
    const char* what;
    std::function<void()> check;
  } checks[] = {
      {"form pages, two addendum pages, three photo pages", [&] { EXPECT_EQ(p.pages, 7) << p.info; }},
      {"every page says Page n of N",
       [&] {
         for (int n = 1; n <= p.pages; ++n)
           EXPECT_NE(
               p.page_text[static_cast<size_t>(n)].find("Page " + std::to_string(n) + " of " + std::to_string(p.pages)),
               std::string::npos)
               << "page " << n;
       }},
      {"every page names the file number",
       [&] {
         for (int n = 1; n <= p.pages; ++n)
           EXPECT_TRUE(has_word(p.page_text[static_cast<size_t>(n)], "F-118")) << "page " << n;
       }},
      {"every addendum word whole after page 2",
       [&] {
         // The form takes pages 1 and 2, so the addendum's words are looked for from page 3 on.
         // The line break after each page keeps the last word of one from joining the first of the
         // next.
         std::string after;
         for (int n = 3; n <= p.pages; ++n) after += p.page_text[static_cast<size_t>(n)] + "\n";
         std::vector<std::string> lines = complete_report::kLegalLines;
         for (const std::string& l : complete_report::reconciliation_lines()) lines.push_back(l);
         for (const std::string& w : words(lines)) EXPECT_TRUE(has_word(after, w)) << w;
         // The "(continued)" heading is there only if the 100 lines really ran over onto a second
         // page.
         for (const char* heading : {"Legal Description", "Comments, Conditions, Final Reconciliation (continued)"})
           EXPECT_NE(after.find(heading), std::string::npos) << heading;
       }},
      {"the photos at their native sizes, the JPEG as jpeg",
       [&] {
         std::istringstream in(p.images);
         std::vector<std::string> found;
         for (std::string line; std::getline(in, line);) {
           std::istringstream f(line);
           std::string page, num, type, width, height, color, comp, bpc, enc;
           // The listing's header and rule are dropped here: the header has "type" in the third
           // column and the rule has too few columns. An encoding of "jpeg" means that the file's
           // own compressed data went into the PDF, not a redrawn copy.
           if (f >> page >> num >> type >> width >> height >> color >> comp >> bpc >> enc && type == "image")
             found.push_back(width + "x" + height + " " + enc);
         }
         EXPECT_EQ(found, (std::vector<std::string>{std::to_string(complete_report::kJpegWidth) + "x" +
                                                        std::to_string(complete_report::kJpegHeight) + " jpeg",
                                                    std::to_string(complete_report::kPngWidth) + "x" +
                                                        std::to_string(complete_report::kPngHeight) + " image"}))
             << p.images;
       }},
      {"titles and captions on their photo pages",
       [&] {
         for (int page = 1; page <= 3; ++page) {
           const std::string r = std::to_string(page);
           const int n = page_with(p, "PHOTO PAGE " + r + " TITLE");
           // Two form pages and two addendum pages come first, so photo page 1 is page 5.
           EXPECT_EQ(n, 4 + page) << r;
           // Page 1 has two photos, page 3 has one, and page 2 is Stationery, where all three
           // captions are expected.
           const int photos = page == 1 ? 2 : page == 2 ? 3 : 1;
           for (int k = 1; k <= photos; ++k)
             for (int line = 1; line <= 12; ++line) {
               const std::string caption = "P" + r + "PHOTO" + std::to_string(k) + "LINE" + std::to_string(line);
               EXPECT_TRUE(has_word(p.page_text[static_cast<size_t>(n)], caption)) << caption;
             }
         }
       }},
      {"a missing photo leaves its frame with a note", [&] { EXPECT_EQ(page_with(p, "No photo: SMITH-3-1.JPG"), 7); }},
      {"no word inside a page's frame touches its left or right line",
       [&] {
         // The frame runs at the 0.4 in margins (28.8 pt) down to the footer's line;
         // its line is 0.8 pt wide.
         constexpr double kLeft = 28.8 + 1.4, kRight = 612 - 28.8 - 1.4, kBottom = 792 - 28.8 - 10.8;
         // This output has each word on a line of its own with its box in points, measured from
         // the top left corner. The limits come to 30.2 on the left and 581.8 on the right; words
         // that start below 752.4 belong to the footer and are passed over.
         std::istringstream in(command_output("pdftotext -bbox " + shell_quoted(p.pdf) + " -"));
         int page = 0, words = 0;
         for (std::string line; std::getline(in, line);) {
           if (line.find("<page ") != std::string::npos) ++page;
           double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
           char text[256] = "";
           const size_t at = line.find("<word ");
           if (at == std::string::npos ||
               std::sscanf(line.c_str() + at, "<word xMin=\"%lf\" yMin=\"%lf\" xMax=\"%lf\" yMax=\"%lf\">%255[^<]", &x0,
                           &y0, &x1, &y1, text) != 5 ||
               y0 > kBottom)
             continue;
           ++words;
           EXPECT_GE(x0, kLeft) << "page " << page << ": " << text;
           EXPECT_LE(x1, kRight) << "page " << page << ": " << text;
         }
         // Without this the check would also pass when no word was read at all.
         EXPECT_GT(words, 1000);
       }},
      {"a zip code with a hyphen is found as typed", [&] { EXPECT_TRUE(has_word(p.page_text[1], "08852-1407")); }},
      {"the document says what it is",
       [&] {
         // The blanks are pdfinfo's own column padding. Lines that end in a line break must match
         // to their end, while the title may go on after the file number.
         for (const char* line : {"Title:           F-118 ", "Author:          MARY APPRAISER\n",
                                  "Subject:         Small Residential Income Property-FNMA 1025\n",
                                  "Creator:         TAMSU\n", "Page size:       612 x 792 pts (letter)"})
           EXPECT_NE(p.info.find(line), std::string::npos) << line << p.info;
       }},
      {"the PostScript is one clean document",
       [&] {
         auto count = [&](const std::string& what) {
           size_t n = 0;
           for (size_t at = p.postscript.find(what); at != std::string::npos; at = p.postscript.find(what, at + 1)) ++n;
           return n;
         };
         EXPECT_EQ(count("%!PS-Adobe-3.0"), 1u);
         EXPECT_EQ(count("%%EOF"), 1u);
         // The line break in front and the colon keep the "%%Pages:" comment out of the count.
         // Seven is the PDF's page count too.
         EXPECT_EQ(count("\n%%Page: "), 7u);
         const std::string ps = (inst.dir / "PRINT" / "SMITH.PS").string();
         int status = 0;
         // Ghostscript runs each page without drawing it. With -q it prints nothing by itself, so
         // the output has to be empty.
         EXPECT_EQ(command_output("gs -q -dSAFER -dNOPAUSE -dBATCH -sDEVICE=nullpage " + shell_quoted(ps), &status),
                   "");
         EXPECT_EQ(status, 0);
       }},
  };
  for (const Check& c : checks) {
    // Names the check in each failure message, since the assertions sit in lambdas that look
    // alike.
    SCOPED_TRACE(c.what);
    c.check();
  }
}

// A package without form pages or photos must still give a job, and its numbering covers only what
// is printed: the second addendum page says 2 of 2, where the full report has it as page 4 of 7.
TEST(CompleteReport, AJobOfTheAddendumAloneIsDrawnOnTheLaserPrinter) {
  if (!have_tools()) FAIL() << "gs and poppler-utils are needed; the test command installs them";
  E2eInstallation inst;
  ASSERT_TRUE(inst.ok);
  ASSERT_TRUE(complete_report::write_report(inst, "SMITH"));
  // The file name ends in the letter that is passed as the package below.
  std::ofstream(inst.dir / "PAK" / "1025-F.PAK") << "V 071387\nT Addendum alone\nT Addendum\nN 1 1 0 0 0\nP 3 0\n*\n";
  const Printed p = print(inst, "F", "4");
  // Stops the test here on another count, because the next lines index pages 1 and 2.
  ASSERT_EQ(p.pages, 2) << p.info;
  EXPECT_NE(p.page_text[1].find("Legal Description"), std::string::npos);
  EXPECT_NE(p.page_text[2].find("Page 2 of 2"), std::string::npos);
}

// Prints package E twice, as a PDF and through configuration 3 as plain text, and uses the plain
// text as the list of what the PDF must contain.
TEST(CompleteReport, TheTextProofOnThePdfPrinterIsAPdfOfTheProofsText) {
  if (!have_tools()) FAIL() << "gs and poppler-utils are needed; the test command installs them";
  E2eInstallation inst;
  ASSERT_TRUE(inst.ok);
  ASSERT_TRUE(complete_report::write_report(inst, "SMITH"));
  const Printed pdf = print(inst, "E", "4");
  command_output(shell_quoted(inst.program("tamsu")) + " --install " + shell_quoted(inst.dir.string()) +
                 " --print SMITH --pak E --config 3");
  const std::string proof = test_support::file_bytes((inst.dir / "PRINT" / "PROOF.TXT").string());
  // Makes sure the proof runs over several pages, so that words next to a page break are tested
  // too.
  ASSERT_GT(pdf.pages, 2);
  std::string text;
  // Pages are joined with a line break so that words on either side of a page change stay apart.
  for (int n = 1; n <= pdf.pages; ++n) text += pdf.page_text[static_cast<size_t>(n)] + "\n";
  std::istringstream in(proof);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  // The proof holds the addendum and the captions too, each word whole in the PDF.
  EXPECT_NE(proof.find("Legal Description\n=================\n"), std::string::npos);
  // The last line of the second caption on photo page 1 shows that captions are carried to their
  // end.
  EXPECT_NE(proof.find("P1PHOTO2LINE12"), std::string::npos);
  // This goes one way: each word of the proof must be in the PDF, but the PDF may hold more, and
  // neither order nor number of occurrences is compared.
  for (const std::string& w : words(lines)) EXPECT_TRUE(has_word(text, w)) << w;
}

// The reversed page order prints the photo pages first and form page 1 last;
// each page still says its place in the report.
TEST(CompleteReport, TheReversedPageOrderKeepsTheReportsPageNumbers) {
  if (!have_tools()) FAIL() << "gs and poppler-utils are needed; the test command installs them";
  E2eInstallation inst;
  ASSERT_TRUE(inst.ok);
  ASSERT_TRUE(complete_report::write_report(inst, "SMITH"));
  // Package A, one copy, on configuration 4, in the order INV (the fifth letter after the second "~").
  const std::string stateline = "C~A1~0101IF1F04TN0000FFFF~1~130~F000100~FF~01" + std::string(26, '@') + "~4";
  // The blank before the option is needed because print adds this text directly after the
  // configuration number. The quotes keep the shell from touching the "~" and "@" characters.
  const Printed p = print(inst, "A", "4", " --stateline " + shell_quoted(stateline));
  ASSERT_EQ(p.pages, 7) << p.info;
  // Pairs a position in the PDF with a text from that page and the number it must carry. The
  // groups come out in reverse, photos, addendum, form, but the photo pages keep their own order:
  // 1 and 3 are printed first and third. The form's pages are turned round, page 2 at position 6
  // and page 1 at position 7.
  struct Case {
    int printed;
    const char* holds;
    const char* says;
  } cases[] = {
      {1, "PHOTO PAGE 1 TITLE", "Page 5 of 7"}, {3, "PHOTO PAGE 3 TITLE", "Page 7 of 7"},
      {4, "Legal Description", "Page 3 of 7"},  {6, "RECONCILIATION", "Page 2 of 7"},
      {7, "08852-1407", "Page 1 of 7"},
  };
  for (const Case& c : cases) {
    // The index is the position in the PDF, not the number printed on the page; the count checked
    // above keeps it in range.
    const std::string& text = p.page_text[static_cast<size_t>(c.printed)];
    EXPECT_NE(text.find(c.holds), std::string::npos) << c.printed << ": " << c.holds;
    EXPECT_NE(text.find(c.says), std::string::npos) << c.printed << ": " << c.says;
  }
}
