// The data service program as KEDGE starts it: the database is opened (or a
// damaged one moved aside when the user says so), the reports are indexed,
// and the way back to VELDA is written on the way out.
#include "comps/comps_main.h"

#include <gtest/gtest.h>

#include <fstream>

#include "comps/comps_store.h"
#include "comps/sqlite_database.h"
#include "comps_fixture.h"
#include "platform/key_codes.h"
#include "runtime/launcher_block.h"
#include "runtime/program_install.h"
#include "support/file_bytes.h"
#include "support/written_report.h"

namespace {

using VeldaInstall = velda_test::ProgramInstall;

int run_comps(VeldaInstall& f, const std::vector<std::string>& args) { return f.run(comps::comps_main, args); }

TEST(CompsMain, IndexesTheReportsAndGoesBackToVelda) {
  VeldaInstall f("comps_main");
  ASSERT_TRUE(test_support::write_report(f.root, "SMITH", [](const form::Form&, form::FieldValues& v) {
    v.set_by_id("I-1-34", "12 Elm St");
    v.set_by_id("I-1-36", "240000");
  }));
  // Stored before the run, because the program only hands this command on as the next one when it
  // ends.
  frame::write_return_command(f.block.get(), "C:\\BIN\\VELDA.EXE SMITH");
  bool listed = false;
  // Called at each wait for a key. The flag stays set once the address was seen, whatever later
  // screens show.
  f.keys->on_read = [&](long) { listed = listed || f.keys->row_text(4).find("12 Elm St") != std::string::npos; };
  f.keys->push_keys({key::F3});
  EXPECT_EQ(run_comps(f, {"SMITH", "I"}), 0);
  EXPECT_TRUE(listed);
  EXPECT_EQ(frame::read_next_command(f.block.get()), "C:\\BIN\\VELDA.EXE SMITH");
  EXPECT_TRUE(std::filesystem::exists(f.root / "DATA" / "COMPS.DB"));
}

// The importer has its own connection to the same file. Its first sale is added outside a
// transaction and so is already stored, which is why the program can list it while the lock keeps
// SMITH from being indexed.
TEST(CompsMain, ADatabaseBusyWithAnotherWriterStillServesWhatItHolds) {
  VeldaInstall f("comps_busy");
  ASSERT_TRUE(test_support::write_report(
      f.root, "SMITH", [](const form::Form&, form::FieldValues& v) { v.set_by_id("I-1-34", "12 Elm St"); }));
  const std::string db = (f.root / "DATA" / "COMPS.DB").string();
  comps::ComparablesStore importer(std::make_unique<comps::SqliteDatabase>(db, "COMPS.DB"));
  importer.add_sale(comps_test::sale("7 Oak Rd", "", "1", ""));
  importer.begin();  // a long import, holding the write lock past the busy timeout
  std::string notice, listed;
  // Both rows are taken at the first wait, so the notice and the list must be on the screen
  // together, before the space answers.
  f.keys->on_read = [&](long n) {
    if (n == 0) notice = f.keys->row_text(24), listed = f.keys->row_text(4);
  };
  f.keys->push_keys({' ', key::F3});
  EXPECT_EQ(run_comps(f, {"SMITH", "I"}), 0);
  // The lock has to last for the whole run, so it is released only now.
  importer.rollback();
  EXPECT_NE(notice.find("COMPS.DB is busy: reports saved lately are not listed yet."), std::string::npos) << notice;
  EXPECT_NE(listed.find("7 Oak Rd"), std::string::npos) << listed;
}

// Answering n ends with code 1 and leaves the file under its own name; y moves it to COMPS.BAD and
// goes on with code 0. In both cases the 4096 damaged bytes must survive unchanged.
TEST(CompsMain, ADamagedDatabaseIsMovedAsideOnlyWhenTheUserSaysSo) {
  struct Case {
    uint16_t answer;
    int code;
    bool kept_aside;
  } cases[] = {{'n', 1, false}, {'y', 0, true}};
  for (const Case& c : cases) {
    VeldaInstall f("comps_damaged");
    const auto db = f.root / "DATA" / "COMPS.DB";
    // The unnamed stream closes at the end of the statement, so the file is complete before the
    // program opens it.
    std::ofstream(db) << std::string(4096, 'x');
    std::string question;
    f.keys->on_read = [&](long n) {
      // The bar between the two rows keeps a search from matching text that runs from one into the
      // other.
      if (n == 0) question = f.keys->row_text(22) + "|" + f.keys->row_text(23);
    };
    // The keys after the answer are for the run that goes on with a new database.
    f.keys->push_keys({c.answer, ' ', key::Esc, key::Enter});
    EXPECT_EQ(run_comps(f, {"SMITH", "H"}), c.code);
    EXPECT_NE(question.find("C:\\DATA\\COMPS.DB is damaged: file is not a database"), std::string::npos) << question;
    EXPECT_NE(question.find("Keep it as COMPS.BAD and start a new one <Y/N>? N"), std::string::npos) << question;
    EXPECT_EQ(std::filesystem::exists(f.root / "DATA" / "COMPS.BAD"), c.kept_aside);
    if (c.kept_aside)
      EXPECT_EQ(test_support::file_bytes((f.root / "DATA" / "COMPS.BAD").string()), std::string(4096, 'x'));
    else
      EXPECT_EQ(test_support::file_bytes(db.string()), std::string(4096, 'x'));
  }
}

}  // namespace
