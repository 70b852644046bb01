// A job is one document: the page drawings joined under one header, each
// prolog once, Letter asked for, every page numbered, typed text kept data.
#include "tamsu/output/postscript_document.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "support/file_bytes.h"
#include "support/host_tools.h"
#include "support/temp_dir.h"

using namespace tamsu;

namespace {

size_t count(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

std::string drawing(int page) {
  return test_support::file_bytes(std::string(VELDA_BINARY_DIR) + "/data/1025P" + std::to_string(page) + ".PS");
}

// Two form pages with their rows, as the A package sends them; the rows
// hold texts a user could type that look like document comments.
std::string two_page_job() {
  return drawing(1) + "  F-118  %%EOF\n%%Page: 9 9\n%!PS-Adobe-3.0\n\f\n" + drawing(2) + "  (unbalanced\n\f\n";
}

const DocumentInfo kInfo{"F-118 1 ELM ROAD", "MARY APPRAISER", "Small Residential Income Property Appraisal Report",
                         "F-118"};

void expect_clean_under_ghostscript(const std::string& document, const std::string& tag) {
  if (!test_support::on_path("gs")) FAIL() << "gs is not installed; the test command installs it";
  test_support::TempDir temp{tag};
  std::ofstream(temp.file("job.ps"), std::ios::binary) << document;
  int status = 0;
  const std::string said = test_support::command_output(
      "gs -q -dSAFER -dNOPAUSE -dBATCH -sDEVICE=nullpage " + test_support::shell_quoted(temp.file("job.ps")), &status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(said, "");
}

}  // namespace

TEST(PostscriptDocument, AJobOfTwoDrawingsIsOneConformingDocument) {
  const std::string doc = frame_postscript(two_page_job(), kInfo);
  struct Case {
    const char* what;
    size_t times;
  } cases[] = {
      {"\n%!PS-Adobe-3.0\n", 0},
      {"\n%%EOF\n", 1},
      {"%%Pages: 2\n", 1},
      {"%%Page: 1 1\n", 1},
      {"%%Page: 2 2\n", 1},
      {"\n%%Page:", 2},
      {"%%BeginProlog\n", 1},
      {"%%EndProlog\n", 1},
      {"%%DocumentMedia: Letter 612 792 0 () ()\n", 1},
      {"/PageSize [612 792]", 1},
      {"/CPENC 256 array def", 1},
      {"/PageCount 2 def", 1},
      {"/Author (MARY APPRAISER)", 1},
      {"/Title (F-118 1 ELM ROAD)", 1},
      // the typed texts stay rows of the page
      {"\n|  F-118  %%EOF\n", 1},
      {"\n|%%Page: 9 9\n", 1},
      {"\n|%!PS-Adobe-3.0\n", 1},
      {"\n|  (unbalanced\n", 1},
  };
  for (const Case& c : cases) EXPECT_EQ(count(doc, c.what), c.times) << c.what;
  EXPECT_EQ(doc.rfind("%!PS-Adobe-3.0\n", 0), 0u);
  expect_clean_under_ghostscript(doc, "ps_document");
}

TEST(PostscriptDocument, APostScriptJobWithoutOurCommentsKeepsItsCode) {
  const std::string doc = frame_postscript("%!PS\n%%Creator: someone\n72 72 moveto (hello) show\nshowpage\n", kInfo);
  EXPECT_NE(doc.find("\n72 72 moveto (hello) show\nshowpage\n"), std::string::npos) << doc;
  EXPECT_EQ(doc.find("someone"), std::string::npos);
}

TEST(PostscriptDocument, ATextJobBecomesPagesOfSixtySixLinesAndFormFeedsStartPages) {
  struct Case {
    std::string text;
    size_t pages;
  } cases[] = {
      {"one line\n", 1},
      {std::string(66, '\n'), 1},
      {std::string(67, '\n'), 2},
      {"page one\n\f\npage two (with a bracket\n\f\n", 2},
      {"a\fb\fc", 3},
  };
  for (const Case& c : cases) {
    const std::string doc = text_pages_postscript(c.text, kInfo);
    EXPECT_EQ(count(doc, "%%Page:"), c.pages) << c.text.size();
    EXPECT_EQ(count(doc, "%%Pages: " + std::to_string(c.pages) + "\n"), 1u);
    EXPECT_EQ(count(doc, "%%EOF"), 1u);
  }
  expect_clean_under_ghostscript(text_pages_postscript("page one\n\f\npage two (with a bracket\n", kInfo),
                                 "ps_text_pages");
}

// Copies of a report in one job: each copy's pages say "Page n of N" of
// that copy, as a reader of any one copy expects, in the drawn text.
TEST(PostscriptDocument, EachCopyOfTheReportNumbersItsOwnPages) {
  if (!test_support::on_path("gs")) FAIL() << "gs is not installed; the test command installs it";
  const std::string form = two_page_job();
  const std::string text = "a\fb\n";  // the second page ends without a form feed
  struct Case {
    const char* name;
    std::string document;
  } cases[] = {
      {"form pages", frame_postscript(form + form + form, kInfo, {0, form.size(), 2 * form.size()})},
      {"text pages", text_pages_postscript(text + text + text, kInfo, {0, text.size(), 2 * text.size()})},
  };
  for (const Case& c : cases) {
    test_support::TempDir temp{"ps_copies"};
    std::ofstream(temp.file("job.ps"), std::ios::binary) << c.document;
    const std::string said =
        test_support::command_output("gs -q -dSAFER -dNOPAUSE -dBATCH -sDEVICE=txtwrite -sOutputFile=- " +
                                     test_support::shell_quoted(temp.file("job.ps")));
    EXPECT_EQ(count(said, "Page 1 of 2"), 3u) << c.name << "\n" << said;
    EXPECT_EQ(count(said, "Page 2 of 2"), 3u) << c.name;
    EXPECT_EQ(count(said, " of 6"), 0u) << c.name;
    EXPECT_EQ(count(c.document, "%%Pages: 6\n"), 1u) << c.name;
  }
}

// A reversed page order prints the report's last block first; each page still
// says its place in the report, in every copy.
TEST(PostscriptDocument, PagesAreNumberedInTheReportsOwnOrderWhateverOrderTheyPrintIn) {
  if (!test_support::on_path("gs")) FAIL() << "gs is not installed; the test command installs it";
  const std::string second = drawing(2) + "  PAGE-TWO\n\f\n", first = drawing(1) + "  PAGE-ONE\n\f\n";
  const std::string copy = second + first;
  const std::vector<BlockStart> blocks = {
      {0, 1}, {second.size(), 0}, {copy.size(), 1}, {copy.size() + second.size(), 0}};
  test_support::TempDir temp{"ps_reversed"};
  std::ofstream(temp.file("job.ps"), std::ios::binary)
      << frame_postscript(copy + copy, kInfo, {0, copy.size()}, blocks);
  const std::string said =
      test_support::command_output("gs -q -dSAFER -dNOPAUSE -dBATCH -sDEVICE=txtwrite -sOutputFile=- " +
                                   test_support::shell_quoted(temp.file("job.ps")));
  std::vector<std::string> pages;
  for (size_t at = 0; (at = said.find("PAGE-", at)) != std::string::npos; at += 5) {
    const size_t page = said.find("Page ", at);
    ASSERT_NE(page, std::string::npos) << said;
    pages.push_back(said.substr(at, 8) + " " + said.substr(page, 11));
  }
  EXPECT_EQ(pages, (std::vector<std::string>{"PAGE-TWO Page 2 of 2", "PAGE-ONE Page 1 of 2", "PAGE-TWO Page 2 of 2",
                                             "PAGE-ONE Page 1 of 2"}))
      << said;
}
