// The addendum as a user meets it through KEDGE: a field typed past its end
// moves into its section, the section editor saves, and a restart shows the
// lines again.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>

#include "e2e_fixture.h"
#include "pty_session.h"
#include "report/addendum_file.h"
#include "support/file_bytes.h"
#include "support/report_bytes.h"

namespace {

// The sequences a terminal sends for F1 to F3, and Alt as an Esc before the letter. The last
// literal is split because 'a' is a hex digit and would be drawn into the escape.
const std::string kF1 = "\x1bOP", kF2 = "\x1bOQ", kF3 = "\x1bOR",
                  kAltA =
                      "\x1b"
                      "a";

// Rewrites the value after "name = " up to the end of its line. The name is used as a regular
// expression and the value as a replacement pattern, so characters special to either need
// escaping. A name that does not occur leaves the text as it was. The file is read whole before
// the output stream truncates it.
void set_setting(const std::filesystem::path& ini, const std::string& name, const std::string& value) {
  std::string text = test_support::file_bytes(ini.string());
  text = std::regex_replace(text, std::regex(name + " = [^\\n]*"), name + " = " + value);
  std::ofstream(ini) << text;
}

// Starts KEDGE straight on the report SMITH. The first run and the restart use the same command,
// so the second session can know only what the first left on the disk.
std::unique_ptr<PtySession> open_smith(const E2eInstallation& inst) {
  return std::make_unique<PtySession>(
      std::vector<std::string>{inst.program("kedge"), "--install", inst.dir.string(), "SMITH"}, inst.env(),
      inst.dir.string());
}

}  // namespace

TEST(AddendumE2e, TypingPastALegalDescriptionMovesItIntoTheAddendumThatARestartShows) {
  E2eInstallation inst;
  ASSERT_TRUE(inst.ok);
  set_setting(inst.dir / "KEDGE.INI", "overflow_to_addendum", "1");
  auto s = open_smith(inst);
  ASSERT_TRUE(s->wait_for("A-1-1")) << s->screen();
  // Nine Enters lead from field 1 to field 10, the legal description.
  for (int i = 0; i < 9; ++i) s->send("\r");
  ASSERT_TRUE(s->wait_for("A-1-10")) << s->screen();
  // 83 characters fill the field; the next one moves the text.
  const std::string typed = "Lot 5 of Block 2 of the Riverside Addition, as recorded in Plat Book 12, page 34, of";
  // The text has 84 characters, so its last letter is the one that no longer fits and opens the
  // addendum.
  s->send(typed);
  ASSERT_TRUE(s->wait_for(" ADDENDUM ")) << s->screen();
  // These keys already go to the section editor, and F2 there writes the addendum file.
  s->send(" the county.");
  s->send(kF2);
  const auto add_file = inst.dir / "ADDENDA" / "SMITH.RPA";
  ASSERT_TRUE(s->pump_until([&] { return std::filesystem::exists(add_file); })) << s->screen();
  const std::string bytes = test_support::file_bytes(add_file.string());
  EXPECT_EQ(bytes[0], 2);
  // The length is given because the zero bytes would otherwise end the string early.
  EXPECT_EQ(bytes.substr(1, 8), std::string("\x07\xFF\xFF\xFF\xFF\x00\x00\x00", 8));
  const text::ParsedAddendum saved = text::parse_addendum(bytes);
  EXPECT_FALSE(saved.damaged);
  ASSERT_EQ(saved.sections[1].state, text::SectionRecords::lines);
  std::string joined;
  // The editor breaks the text into lines; joining them with one blank makes the comparison
  // independent of where the breaks fall.
  for (const auto& l : saved.sections[1].lines) joined += (joined.empty() ? "" : " ") + l.text;
  EXPECT_EQ(joined, typed + " the county.");
  // Only section 1 received text; the other sections up to 12 must stay empty.
  for (int sct = 2; sct < 13; ++sct) EXPECT_EQ(saved.sections[sct].state, text::SectionRecords::empty) << sct;

  // Back in the field: the placeholder; F2 keeps it with the report.
  s->send(kF3);
  ASSERT_TRUE(s->wait_for("See Attached Addendum.")) << s->screen();
  s->send(kF2);
  // Leaves the report and then KEDGE itself, waiting for each prompt before answering it. The
  // program has to end here, otherwise the second session would not prove that the lines come from
  // the files.
  s->send(kF1);
  ASSERT_TRUE(s->wait_for("Please Make a Selection")) << s->screen();
  s->send("\x1b");
  ASSERT_TRUE(s->wait_for("Exit Without Saving?")) << s->screen();
  s->send("y");
  ASSERT_TRUE(s->wait_for("KEDGE - Select a Report")) << s->screen();
  s->send("\x1b");
  ASSERT_TRUE(s->wait_for("Leave KEDGE <Y/N>? Y")) << s->screen();
  s->send("y");
  EXPECT_EQ(s->wait_exit(), 0);

  auto again = open_smith(inst);
  // The prefix accepts whichever field of screen A-1 the report opens on.
  ASSERT_TRUE(again->wait_for("A-1-")) << again->screen();
  again->send(kF1);
  ASSERT_TRUE(again->wait_for("Please Make a Selection")) << again->screen();
  again->send(kAltA);
  ASSERT_TRUE(again->wait_for("ADDENDUM WRITER SECTIONS")) << again->screen();
  // The list must show the star at section A, whose lines were saved.
  EXPECT_TRUE(again->contains("* A Legal Description")) << again->screen();
  again->send("A\r");
  ASSERT_TRUE(again->wait_for(" ADDENDUM ")) << again->screen();
  EXPECT_TRUE(again->wait_for("Lot 5 of Block 2 of the Riverside")) << again->screen();
}

TEST(AddendumE2e, AltXExtractsSectionAWithItsAddendumFromAnotherReport) {
  E2eInstallation inst;
  ASSERT_TRUE(inst.ok);
  // Field numbers count from 0 here, so 9 is A-1-10, the field that points to the addendum section
  // written next.
  std::ofstream(inst.dir / "DATA" / "OTHER.RPT", std::ios::binary)
      << test_support::report_bytes({{0, "F-OTHER"}, {9, "See Attached Addendum."}});
  std::ofstream(inst.dir / "ADDENDA" / "OTHER.RPA", std::ios::binary)
      << test_support::addendum_bytes({{1, "Lot 9 of Block 4."}});
  auto s = open_smith(inst);
  ASSERT_TRUE(s->wait_for("A-1-1")) << s->screen();
  s->send("\x1bx");
  ASSERT_TRUE(s->wait_for("Report Name:")) << s->screen();
  EXPECT_TRUE(s->contains("Extract Section From Report")) << s->screen();
  s->send("NOSUCH\r");
  ASSERT_TRUE(s->wait_for("Error...File not found!")) << s->screen();
  // After the error one key brings the prompt back, and the next name is typed without pressing
  // Alt-X again.
  s->send(" ");
  s->send("OTHER\r");
  ASSERT_TRUE(s->wait_for("Extract Addendum with Section (Y/N):")) << s->screen();
  s->send("y\r");
  // The other report's file number on the screen shows that the fields have arrived; only then is
  // the report saved.
  ASSERT_TRUE(s->wait_for("F-OTHER")) << s->screen();
  s->send(kF2);
  const auto add_file = inst.dir / "ADDENDA" / "SMITH.RPA";
  ASSERT_TRUE(s->pump_until([&] { return std::filesystem::exists(add_file); })) << s->screen();
  const text::ParsedAddendum saved = text::parse_addendum(test_support::file_bytes(add_file.string()));
  ASSERT_EQ(saved.sections[1].state, text::SectionRecords::lines) << s->screen();
  // The lines must now be in SMITH's own addendum file, not just reachable through OTHER.
  EXPECT_EQ(saved.sections[1].lines.at(0).text, "Lot 9 of Block 4.");
}
