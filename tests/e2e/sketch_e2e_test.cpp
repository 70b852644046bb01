// A sketch program's areas brought into N-1 as a user meets it: Alt-D, the
// program (a stand-in named under [commands] where VELDA looks for it),
// KEDGE back to VELDA, the question, the rows.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "e2e_fixture.h"
#include "pty_session.h"
#include "support/saved_report.h"
#include "support/written_report.h"
#include "tools/sketch_fixture.h"

namespace {

const std::string kF1 = "\x1bOP", kF2 = "\x1bOQ",
                  kAltD =
                      "\x1b"
                      "d";

// An executable stand-in at `at` that runs the shell lines, named for the
// launcher under [commands].
void stand_in(const E2eInstallation& inst, const std::filesystem::path& at, const std::string& dos_name,
              const std::string& lines) {
  std::filesystem::create_directories(at.parent_path());
  std::ofstream(at) << "#!/bin/sh\n" << lines << "\n";
  ::chmod(at.c_str(), 0755);
  std::ofstream(inst.dir / "KEDGE.INI", std::ios::app) << dos_name << " = " << at.string() << "\n";
}

std::unique_ptr<PtySession> open_smith(const E2eInstallation& inst) {
  return std::make_unique<PtySession>(
      std::vector<std::string>{inst.program("kedge"), "--install", inst.dir.string(), "SMITH"}, inst.env(),
      inst.dir.string());
}

// From the report's first field to the section menu, then Alt-D to the draw menu.
void to_draw_menu(PtySession& s) {
  ASSERT_TRUE(s.wait_for("A-1-1")) << s.screen();
  s.send(kF1);
  ASSERT_TRUE(s.wait_for("Please Make a Selection")) << s.screen();
  s.send(kAltD);
  ASSERT_TRUE(s.wait_for("DRAW MENU")) << s.screen();
}

// Saves and waits for the report file to change.
void save(PtySession& s, const std::filesystem::path& report) {
  const auto before =
      std::filesystem::exists(report) ? std::filesystem::last_write_time(report) : std::filesystem::file_time_type{};
  s.send(kF2);
  ASSERT_TRUE(s.pump_until([&] {
    return std::filesystem::exists(report) && std::filesystem::last_write_time(report) != before;
  })) << "the report was not saved\n"
      << s.screen();
}

}  // namespace

TEST(SketchE2e, LaserDrawStandInLeavesAPictureWhoseAreasComeIntoN1) {
  E2eInstallation inst;
  ASSERT_TRUE(inst.ok);
  unsetenv("APEX3");
  const auto fixture = inst.dir / "fixture.rpp";
  ASSERT_TRUE(sketch_test::write_picture(
      fixture.string(),
      sketch_test::picture_layout({{'X', 0}, {'F', 1}}, {{3, 2400, 1000, {100}}, {3, 1000, 800, {50}, true}})));
  stand_in(inst, inst.dir / "SKETCH" / "DRAW.EXE", "DRAW.EXE",
           "cp '" + fixture.string() + "' '" + (inst.dir / "PICTURES" / "SMITH.RPP").string() + "'");
  auto s = open_smith(inst);
  ASSERT_NO_FATAL_FAILURE(to_draw_menu(*s));
  EXPECT_TRUE(s->contains("1. Laser Draw") && s->contains("2. Apex II")) << s->screen();
  s->send("\r");
  ASSERT_TRUE(s->wait_for("Import: D=Dimensions Only", 15000)) << s->screen();
  s->send("p");
  ASSERT_TRUE(s->wait_for("A-1-")) << s->screen();
  ASSERT_NO_FATAL_FAILURE(save(*s, inst.dir / "DATA" / "SMITH.RPT"));
  const test_support::SavedReport saved(inst.dir, "SMITH");
  ASSERT_TRUE(saved.loaded);
  EXPECT_EQ(saved.value("N-1-3"), "F");
  EXPECT_EQ(saved.value("N-1-6"), "F0.50/T");
  EXPECT_EQ(saved.value("N-1-91"), "I");
}

// The picture holds three records and ends there: the two to import come into
// rows 1-2, and rows 3-6 and the totals stay as they were.
TEST(SketchE2e, APictureThatEndsEarlyBringsInTheRowsReadAndLeavesTheRest) {
  E2eInstallation inst;
  ASSERT_TRUE(inst.ok);
  unsetenv("APEX3");
  const std::map<std::string, std::string> kept = {{"N-1-103", "        0"}, {"N-1-111", "      486"}};
  ASSERT_TRUE(test_support::write_report(inst.dir, "SMITH", [&kept](const form::Form&, form::FieldValues& values) {
    for (int row = 0; row < 6; ++row)
      for (auto [field, text] : {std::pair{1, "   9.00"}, std::pair{2, "   9.00"}, std::pair{3, "G"}})
        values.set_by_id("N-1-" + std::to_string(row * 3 + field), text);
    for (auto& [id, text] : kept) values.set_by_id(id, text);
  }));
  const auto fixture = inst.dir / "fixture.rpp";
  ASSERT_TRUE(sketch_test::write_picture(
      fixture.string(), sketch_test::picture_layout(
                            {{'X', 0}, {'F', 1}}, {{3, 1000, 1000, {100}}, {1, 0, 0, {}}, {3, 2000, 1000, {100}}}, 3)));
  stand_in(inst, inst.dir / "SKETCH" / "DRAW.EXE", "DRAW.EXE",
           "cp '" + fixture.string() + "' '" + (inst.dir / "PICTURES" / "SMITH.RPP").string() + "'");
  auto s = open_smith(inst);
  ASSERT_TRUE(s->wait_for("Please Make a Selection")) << s->screen();  // a saved report opens on the menu
  s->send(kAltD);
  ASSERT_TRUE(s->wait_for("DRAW MENU")) << s->screen();
  s->send("1\r");
  ASSERT_TRUE(s->wait_for("Import: D=Dimensions Only", 15000)) << s->screen();
  s->send("d");
  ASSERT_TRUE(s->wait_for("Error...Bad Picture File!")) << s->screen();
  s->send(" ");
  ASSERT_TRUE(s->wait_for("Please Make a Selection")) << s->screen();
  save(*s, inst.dir / "DATA" / "SMITH.RPT");
  const test_support::SavedReport saved(inst.dir, "SMITH");
  ASSERT_TRUE(saved.loaded);
  const std::vector<std::string> rows = {"10.00", "10.00", "F", "20.00", "10.00", "F"};
  for (int f = 1; f <= 18; ++f) {
    std::string v = saved.value("N-1-" + std::to_string(f));
    v.erase(0, v.find_first_not_of(' '));
    EXPECT_EQ(v, f <= 6 ? rows[static_cast<size_t>(f - 1)] : f % 3 == 0 ? "G" : "9.00") << "N-1-" << f;
  }
  for (auto& [id, text] : kept) EXPECT_EQ(saved.value(id), text) << id;
}

TEST(SketchE2e, ApexStandInStartsInItsDirectoryAndLeavesXchangeApiThere) {
  E2eInstallation inst;
  ASSERT_TRUE(inst.ok);
  unsetenv("APEX3");
  // It writes the exchange file in the folder it was started in.
  stand_in(inst, inst.dir / "APEX" / "APEX.EXE", "APEX.EXE",
           "test -f SMITH.API || exit 3\nprintf 'x\\r\\n1450\\r\\n0\\r\\n120\\r\\nx\\r\\n900\\r\\nx\\r\\n400\\r\\n' > "
           "XCHANGE.API");
  auto s = open_smith(inst);
  ASSERT_NO_FATAL_FAILURE(to_draw_menu(*s));
  s->send("2\r");
  ASSERT_TRUE(s->wait_for("Import APEX II Dimensions? <N>", 15000)) << s->screen();
  s->send("y");
  ASSERT_TRUE(s->wait_for("A-1-")) << s->screen();
  ASSERT_NO_FATAL_FAILURE(save(*s, inst.dir / "DATA" / "SMITH.RPT"));
  const test_support::SavedReport saved(inst.dir, "SMITH");
  ASSERT_TRUE(saved.loaded);
  EXPECT_EQ(saved.value("N-1-3"), "F");
  EXPECT_EQ(saved.value("N-1-6"), "O");  // the second floor was 0: no row for it
  EXPECT_EQ(saved.value("N-1-9"), "B");
  EXPECT_EQ(saved.value("N-1-12"), "G");
  EXPECT_EQ(saved.value("N-1-15"), "");
  EXPECT_FALSE(std::filesystem::exists(inst.dir / "APEX" / "XCHANGE.API"));
}
