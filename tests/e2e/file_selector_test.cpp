// The file selector as a user meets it: reports found by typing part of a
// borrower's name, and a report carried out and back in by export and import.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "e2e_fixture.h"
#include "form/field_values.h"
#include "form/form.h"
#include "pty_session.h"
#include "report/report_file.h"

namespace {

// Writes a report through the library, without starting a program. It returns void because
// ASSERT_EQ needs that, and a failed save ends this helper but not the test that called it.
void save_report(const E2eInstallation& inst, const std::string& name, const std::string& borrower) {
  form::Form form;
  form::FieldValues values(form);
  values.allocate_values();
  values.set_by_id("A-1-2", borrower);
  values.set_by_id("A-1-5", "12 Oak Lane");
  form::EditorPosition position;
  report::Report r(values, position);
  platform::DosFs fs;
  // Maps drive C to the installation, so C:\DATA\SMITH.RPT lands in its DATA directory, where
  // KEDGE looks for it.
  fs.map_drive('C', inst.dir.string());
  ASSERT_EQ(report::write_report(r, fs, "C:\\DATA\\" + name + ".RPT", "RPT"), report::SaveResult::saved);
}

// Gives the file's bytes unchanged; a file that cannot be opened gives an empty string.
std::string read(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

TEST(FileSelector, TypingPartOfTheBorrowersNameFindsTheReportToOpen) {
  E2eInstallation inst;
  ASSERT_TRUE(inst.ok);
  save_report(inst, "SMITH", "John Whitfield");
  save_report(inst, "JONES", "Ann Jones");
  save_report(inst, "BROWN", "Mary Brown");
  PtySession s({inst.program("kedge"), "--install", inst.dir.string()}, inst.env(), inst.dir.string());
  ASSERT_TRUE(s.wait_for("KEDGE - Select a Report")) << s.screen();
  // The three reports saved above and one that the new installation already has make four.
  ASSERT_TRUE(s.wait_for(" 4 of 4 ")) << s.screen();
  EXPECT_TRUE(s.contains("Ann Jones"));
  // Lower case letters from the middle of the borrower's name match, though the report itself is
  // called SMITH.
  s.send("whitf");
  // The list has to be narrowed to one report before Enter is sent, since Enter opens the selected
  // one.
  ASSERT_TRUE(s.wait_for(" 1 of 4 ")) << s.screen();
  EXPECT_TRUE(s.contains("Find: whitf"));
  EXPECT_FALSE(s.contains("Ann Jones"));
  s.send(xterm::Enter);
  // A saved report opens on the section menu; A shows the borrower typed for.
  ASSERT_TRUE(s.wait_for("Please Make a Selection")) << s.screen();
  s.send("a");
  ASSERT_TRUE(s.wait_for("**** LENDER INFORMATION ****")) << s.screen();
  EXPECT_NE(s.row(0).find("SMITH"), std::string::npos) << s.screen();
  EXPECT_TRUE(s.contains("John Whitfield"));
  leave_velda_and_kedge(s);
}

TEST(FileSelector, ExportAndImportThroughKedge) {
  E2eInstallation inst;
  ASSERT_TRUE(inst.ok);
  save_report(inst, "SMITH", "John Whitfield");
  // The JSON file lies beside the installation, not inside it.
  const std::string json = (inst.temp_folder.path() / "smith.json").string();
  auto exported = platform::run_child({inst.program("kedge"), "export", "--install", inst.dir.string(), "SMITH", json});
  ASSERT_TRUE(exported.started);
  EXPECT_EQ(exported.exit_code, 0);
  EXPECT_NE(read(json).find("\"A-1-2\": \"John Whitfield\""), std::string::npos);

  auto refused = platform::run_child({inst.program("kedge"), "import", "--install", inst.dir.string(), json, "SMITH"});
  EXPECT_EQ(refused.exit_code, 1) << "an existing report is kept without --force";
  auto imported = platform::run_child({inst.program("kedge"), "import", "--install", inst.dir.string(), json, "COPY"});
  EXPECT_EQ(imported.exit_code, 0);
  // Equal bytes show that the trip from SMITH through JSON to COPY loses nothing that the report
  // file stores.
  EXPECT_EQ(read(inst.dir / "DATA" / "COPY.RPT"), read(inst.dir / "DATA" / "SMITH.RPT"));
}
