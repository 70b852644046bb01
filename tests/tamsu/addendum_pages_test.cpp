// The addendum after the form: only sections with text, in the sections
// menu's order, without rulers and trailing empty lines; pages that go on
// with "(continued)"; nothing at all for an empty addendum.
#include "tamsu/pages/addendum_pages.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "recording_port.h"
#include "report/addendum_file.h"
#include "runtime/paths.h"
#include "support/file_bytes.h"
#include "tamsu/pak/pak_setup.h"
#include "tamsu_install.h"

using namespace tamsu;

namespace {

struct Line {
  int section;
  std::string text;
  uint8_t flags = 0;
};

// A port whose job began as PostScript, or as text.
class JobPort : public tamsu_test::RecordingPort {
 public:
  JobPort(PrintContext& ctx, std::string& log, bool postscript) : RecordingPort(ctx, log), postscript_(postscript) {}
  bool postscript_job() const override { return postscript_; }

 private:
  bool postscript_;
};

// An installation with one report, SMITH, and a folder for addenda. The folder must exist before
// write_addendum() opens a file in it, and the path slot points the settings at it.
struct AddendumInstall : tamsu_test::TamsuInstall {
  AddendumInstall() : TamsuInstall("addendum_pages") {
    std::filesystem::create_directories(root / "ADDENDA");
    settings().set_path(platform::PathSlot::add, "C:", "\\ADDENDA\\");
    write("PAK/ATTACH.PS", test_support::file_bytes(std::string(VELDA_BINARY_DIR) + "/data/ATTACH.PS"));
    write_report("SMITH");
  }

  void write_addendum(const std::vector<Line>& lines) {
    text::AddendumPool pool;
    // The last line put into each section, -1 while it has none, so a new line goes in behind the
    // one before it even when sections alternate.
    std::vector<int> last(text::kSections, -1);
    for (const Line& l : lines) {
      const int at = pool.insert_after(l.section, last[static_cast<size_t>(l.section)]);
      pool.line(at).text = l.text;
      pool.line(at).flags = l.flags;
      last[static_cast<size_t>(l.section)] = at;
    }
    const std::string own = frame::addendum_files(settings(), fs, "SMITH").own;
    const std::string bytes = text::encode_addendum(pool);
    // An addendum that encodes to no bytes leaves no file at all.
    if (bytes.empty()) return;
    std::ofstream(*fs.host_path(own), std::ios::binary) << bytes;
  }

  // What the P command of the addendum sends on a PostScript or a text job.
  std::string printed(bool postscript) {
    // Declared outside the run, so that what the port recorded is still there when the run has
    // ended.
    std::string log;
    run_tamsu({"SMITH"}, [&](PrintContext& ctx) {
      ctx.hooks.port = std::make_unique<JobPort>(ctx, log, postscript);
      ctx.hooks.menu_loop = [&](PrintContext& c) {
        load_printer(c, c.pcd.config(1).printer);  // its line feed is "C 10"
        EXPECT_TRUE(c.hooks.print_form_page(c, 3, 0));
      };
    });
    return log;
  }

  std::vector<PrintedSection> sections() {
    std::vector<PrintedSection> out;
    run_tamsu({"SMITH"},
              [&](PrintContext& ctx) { ctx.hooks.menu_loop = [&](PrintContext& c) { out = printed_sections(c); }; });
    return out;
  }
};

// Counts overlapping matches too, since each search starts one character after the start of the
// last match.
size_t count(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

}  // namespace

// In the third case section 12 is written first and printed last. Of the five lines of section 11
// the ruler and the last empty line go, while the empty line between two texts stays, which leaves
// three.
TEST(AddendumPages, SectionsWithTextInMenuOrderWithoutRulersOrTrailingEmptyLines) {
  const std::string ruler(78, '\xF9');
  struct Case {
    const char* what;
    std::vector<Line> file;
    std::vector<std::pair<std::string, std::vector<std::string>>> printed;
  } cases[] = {
      {"no addendum file", {}, {}},
      {"a ruler alone", {{3, ruler, text::line_flag::ruler}}, {}},
      {"the ending text, a field section and the beginning text",
       {{12, "closing words", 1},
        {11, "first", 0},
        {11, ruler, text::line_flag::ruler},
        {11, "", 0},
        {11, "    aligned   12.50", 1},
        {11, "", 0},
        {0, "opening words", 1}},
       {{"Addendum", {"opening words"}},
        {"Comments, Conditions, Final Reconciliation", {"first", "", "    aligned   12.50"}},
        {"Addendum", {"closing words"}}}},
  };
  for (const Case& c : cases) {
    AddendumInstall install;
    install.write_addendum(c.file);
    std::vector<std::pair<std::string, std::vector<std::string>>> got;
    for (const PrintedSection& s : install.sections()) got.push_back({s.heading, s.lines});
    EXPECT_EQ(got, c.printed) << c.what;
  }
}

TEST(AddendumPages, ALongSectionGoesOnOnANewPageAndAnEmptyAddendumPrintsNothing) {
  AddendumInstall install;
  // Must run before the addendum is written below, while there is none.
  EXPECT_EQ(install.printed(true), "");
  EXPECT_EQ(install.printed(false), "");
  std::vector<Line> lines{{1, "Lot 14, Block 22", 1}};
  // Both arms are uint8_t because an int known only at run time may not narrow inside braces.
  for (int i = 1; i <= 120; ++i) lines.push_back({11, "line " + std::to_string(i), i == 120 ? uint8_t{1} : uint8_t{0}});
  install.write_addendum(lines);
  const std::string ps = install.printed(true);
  // Two pages: a heading that opens a page is sent with 6, the one that follows another section
  // with 10. The parentheses of "(continued)" are escaped for a PostScript string.
  EXPECT_EQ(count(ps, "\nreadrows\n"), 2u);
  EXPECT_EQ(count(ps, "(Legal Description) 6 S\n"), 1u);
  EXPECT_EQ(count(ps, "(Comments, Conditions, Final Reconciliation) 10 S\n"), 1u);
  EXPECT_EQ(count(ps, "(Comments, Conditions, Final Reconciliation \\(continued\\)) 6 S\n"), 1u);
  for (int i : {1, 72, 73, 120}) EXPECT_EQ(count(ps, "line " + std::to_string(i) + "\n"), 1u) << i;
  const std::string text = install.printed(false);
  // rfind with position 0 tests only the start of the text.
  EXPECT_EQ(text.rfind("Legal Description\n=================\nLot 14, Block 22\n\n"
                       "Comments, Conditions, Final Reconciliation\n"
                       "==========================================\nline 1\n",
                       0),
            0u)
      << text;
  // The text job runs on without a form feed, though the same lines took two pages above.
  EXPECT_EQ(count(text, "\f"), 0u);
}
