// Alt-X through VELDA on a temporary installation: a bad report or a missing
// addendum file changes nothing; the section editor's Insert, Append and
// Replace.
#include <gtest/gtest.h>

#include <fstream>

#include "form/field_values.h"
#include "form/form.h"
#include "platform/key_codes.h"
#include "report/addendum_file.h"
#include "report/report_file.h"
#include "support/file_bytes.h"
#include "support/report_bytes.h"
#include "velda_install.h"

namespace {

// Plays a scripted session in which the report SMITH takes over data from a second report, OTHER,
// and then checks what was saved. A test puts the files in place, queues every key, and only then
// calls run_velda, which works through the queue. The keys must therefore be queued in the exact
// order of the prompts and end with ones that leave the program. Results are read back from the
// files on disk, so a test has to save before it can check anything.
struct ExtractRun : ::testing::Test {
  velda_test::VeldaInstall inst{"extract"};
  std::filesystem::path& root = inst.root;

  void put(const std::filesystem::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }
  std::string saved_value(const char* id) { return velda_test::SavedReport(root, "SMITH").value(id); }
  // Parses the whole addendum file and returns the texts of one section in order; s is not checked
  // against the number of sections.
  std::vector<std::string> saved_section(int s) {
    const auto p = text::parse_addendum(test_support::file_bytes((root / "SMITH.RPA").string()));
    std::vector<std::string> out;
    for (const auto& l : p.sections[static_cast<size_t>(s)].lines) out.push_back(l.text);
    return out;
  }
  // Keys: Alt-X, the other report, then the answers given.
  void extract(std::initializer_list<std::string> answers) {
    inst.keys->push_key(key::AltX);
    inst.keys->push_text("OTHER\r");
    for (const auto& a : answers) inst.keys->push_text(a);
  }
  void save_and_leave() { inst.keys->push_keys({key::F1, key::F3}); }
};

}  // namespace

TEST_F(ExtractRun, ABadReportChangesNothing) {
  // It ends inside section A.
  put(root / "DATA" / "OTHER.RPT", test_support::report_bytes({{0, "THEIRS"}}).substr(0, 140));
  std::vector<std::string> line12;
  inst.keys->on_read = [&](long) { line12.push_back(inst.keys->row_text(12)); };
  inst.keys->push_text("MINE\r");
  extract({" "});  // the key after the error
  save_and_leave();
  EXPECT_EQ(inst.run_velda({"SMITH"}), 0);
  EXPECT_EQ(saved_value("A-1-1"), "MINE");
  EXPECT_TRUE(std::any_of(line12.begin(), line12.end(), [](const std::string& l) {
    // The message is 35 characters long and starts at column 22. substr throws on a row shorter
    // than 22.
    return l.substr(22, 35) == "Error...Incompatible or Bad Report!";
  }));
}

TEST_F(ExtractRun, AVersion4ReportFillsSectionAAndAMissingAddendumLeavesOurs) {
  // The field count must match the version: 1071 less the 20 that version 4 does not have.
  put(root / "DATA" / "OTHER.RPT", test_support::report_bytes({{0, "THEIRS"}, {1, "BORROWER"}}, 4, 1071 - 20));
  put(root / "SMITH.RPA", test_support::addendum_bytes({{1, "Our legal description."}}));
  extract({"y\r"});
  save_and_leave();
  EXPECT_EQ(inst.run_velda({"SMITH"}), 0);
  EXPECT_EQ(saved_value("A-1-1"), "THEIRS");
  EXPECT_EQ(saved_value("A-1-2"), "BORROWER");
  // OTHER has no addendum file, and that must not count as an empty one that clears our section.
  EXPECT_EQ(saved_section(1), std::vector<std::string>{"Our legal description."});
}

TEST_F(ExtractRun, TheSectionEditorAppendsInsertsAndReplaces) {
  put(root / "DATA" / "OTHER.RPT", test_support::report_bytes({}));
  put(root / "OTHER.RPA", test_support::addendum_bytes({{1, "Theirs."}}));
  put(root / "SMITH.RPA", test_support::addendum_bytes({{1, "Ours."}}));
  // Section A of the addendum writer: Append, then Insert at the start, then leave.
  inst.keys->push_keys({key::F1, key::AltA, 'A', key::Enter});
  extract({"a\r"});
  // Appending has given Ours, Theirs. Moving to the start makes the next insert land above both,
  // hence Theirs, Ours, Theirs.
  inst.keys->push_key(key::CtrlHome);
  extract({"i\r"});
  inst.keys->push_keys({key::F3, key::Esc, key::F3});
  EXPECT_EQ(inst.run_velda({"SMITH"}), 0);
  EXPECT_EQ(saved_section(1), (std::vector<std::string>{"Theirs.", "Ours.", "Theirs."}));
}

TEST_F(ExtractRun, ReplaceFromAReportWithoutAnAddendumKeepsTheSection) {
  put(root / "DATA" / "OTHER.RPT", test_support::report_bytes({}));
  put(root / "SMITH.RPA", test_support::addendum_bytes({{1, "Ours."}}));
  inst.keys->push_keys({key::F1, key::AltA, 'A', key::Enter});
  // Replace has to find the other addendum before it drops the section's own lines.
  extract({"r\r"});
  inst.keys->push_keys({key::F3, key::Esc, key::F3});
  EXPECT_EQ(inst.run_velda({"SMITH"}), 0);
  EXPECT_EQ(saved_section(1), std::vector<std::string>{"Ours."});
}
