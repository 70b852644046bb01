// TAMSU's entry on an installation: names, the header check, the print run
// with its stateline, the way back and the field export file.
#include "tamsu/print_main.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "console/keyboard.h"
#include "platform/key_codes.h"
#include "runtime/launcher_block.h"
#include "tamsu/interpreter/chain_out.h"
#include "tamsu/queue/stateline.h"
#include "tamsu_install.h"

namespace {

using tamsu_test::TamsuInstall;

// Tests plant this in the launcher block's return slot. Finding it in the next-command slot after
// a run shows that TAMSU handed control back to its caller.
constexpr const char* kWayBack = "C:\\BIN\\VELDA.EXE SMITH";

// Shows each box's text as it waits for its key, so a test sees every box.
void collect_boxes(TamsuInstall& install, std::vector<std::string>& boxes) {
  // The box has to be read while its key is still awaited, since it need not be on the screen once
  // the run is over. A blank at the probed position means no box is drawn. The hook holds both
  // arguments by reference, so they must outlive every key read of the run.
  install.keys->on_read = [&install, &boxes](long) {
    const std::string t = install.box_text();
    if (!t.empty() && install.keys->text_at(10, 5, 1) != " ") boxes.push_back(t);
  };
}

// The argument given as report name and the full text of the box it must raise.
struct Name {
  std::string name;
  std::string box;
};

// GoogleTest finds this by the type's namespace when it prints a parameter. The cut to 20
// characters keeps the 300-letter name from flooding the output.
void PrintTo(const Name& n, std::ostream* os) { *os << '"' << n.name.substr(0, 20) << '"'; }

class TamsuNames : public ::testing::TestWithParam<Name> {};

// A refused name still ends with status 0 and the ordinary hand-back; only the box and the menu
// loop that never ran tell it from a good run. The single key pushed answers the single box.
TEST_P(TamsuNames, ABadNameIsAWarningAndNothingIsPrinted) {
  TamsuInstall install("tamsu_names");
  ASSERT_TRUE(frame::write_return_command(install.block.get(), kWayBack));
  std::vector<std::string> boxes;
  collect_boxes(install, boxes);
  install.keys->push_key(key::Enter);
  bool printed = false;
  EXPECT_EQ(install.run_tamsu({GetParam().name},
                              [&](tamsu::PrintContext& ctx) { ctx.hooks.menu_loop = [&](auto&) { printed = true; }; }),
            0);
  EXPECT_FALSE(printed);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0], GetParam().box);
  EXPECT_EQ(frame::read_next_command(install.block.get()), kWayBack);
}

// A name may not be empty or carry a path, a drive or an extension, and the 11 letters of
// TOOLONGNAME are too many. The box quotes at most 35 characters, so of the 300 letters only the
// first 35 appear.
INSTANTIATE_TEST_SUITE_P(
    Names, TamsuNames,
    ::testing::Values(Name{"", "WARNING: Not a report name <>."}, Name{"../x", "WARNING: Not a report name <../x>."},
                      Name{"TOOLONGNAME", "WARNING: Not a report name <TOOLONGNAME>."},
                      Name{"SMITH.RPT", "WARNING: Not a report name <SMITH.RPT>."},
                      Name{"C:SMITH", "WARNING: Not a report name <C:SMITH>."},
                      Name{std::string(300, 'A'), "WARNING: Not a report name <" + std::string(35, 'A') + ">."}));

// A report that fails the header check: `bytes` written over its header at
// `at` (no file at all when empty), and the line 23 of the one key read, if any.
struct Skipped {
  const char* what;
  // Offset in the report file; the bytes there are overwritten, not inserted, so the rest of the
  // file keeps its place.
  size_t at;
  std::string bytes;
  std::string line23;
};

void PrintTo(const Skipped& s, std::ostream* os) { *os << s.what; }

class TamsuHeaderCheck : public ::testing::TestWithParam<Skipped> {};

TEST_P(TamsuHeaderCheck, PassesTheReportOverWithoutABox) {
  const Skipped& c = GetParam();
  TamsuInstall install(std::string("tamsu_skip_") + c.what);
  ASSERT_TRUE(frame::write_return_command(install.block.get(), kWayBack));
  if (!c.bytes.empty()) {
    install.write_report("SMITH");
    std::string file = install.read("DATA/SMITH.RPT");
    file.replace(c.at, c.bytes.size(), c.bytes);
    install.write("DATA/SMITH.RPT", file);
  }
  std::vector<std::string> boxes, lines;
  install.keys->on_read = [&](long) {
    if (install.keys->text_at(10, 5, 1) != " ") boxes.push_back(install.box_text());
    lines.push_back(install.keys->row_text(23));
  };
  // Pushed for every case, though only the old version reads it; for the others it stays unread.
  install.keys->push_key(key::Enter);
  bool printed = false;
  EXPECT_EQ(install.run_tamsu({"SMITH"},
                              [&](tamsu::PrintContext& ctx) { ctx.hooks.menu_loop = [&](auto&) { printed = true; }; }),
            0);
  EXPECT_FALSE(printed);
  // The message after << is evaluated only when the check fails, so boxes[0] is not touched while
  // the vector is empty.
  EXPECT_TRUE(boxes.empty()) << boxes[0];
  // One key, for the conversion message only.
  ASSERT_EQ(lines.size(), c.line23.empty() ? 0u : 1u);
  if (!lines.empty()) {
    // Only the start of the row is compared, as the screen row may run on past the message.
    EXPECT_EQ(lines[0].substr(0, c.line23.size()), c.line23);
  }
  EXPECT_EQ(frame::read_next_command(install.block.get()), kWayBack);
}

// "1024:" replaces the first five bytes, so the report belongs to another form than the 1025 used
// here. The byte 2 at offset 6 brings the conversion message. The names become part of the test
// names, where GoogleTest takes only letters, digits and underscores, and they must differ from
// each other.
INSTANTIATE_TEST_SUITE_P(Reports, TamsuHeaderCheck,
                         ::testing::Values(Skipped{"missing", 0, "", ""}, Skipped{"other_form", 0, "1024:", ""},
                                           Skipped{"old_version", 6, "\x02",
                                                   "First Run Maint to Convert Old RPT File (SMITH)."}),
                         [](const ::testing::TestParamInfo<Skipped>& i) { return std::string(i.param.what); });

// No argument at all is not treated as a bad name: no key is pushed because no box is expected,
// and the run goes straight to the hand-back.
TEST(TamsuStart, WithoutANameHandsBack) {
  TamsuInstall install("tamsu_noname");
  ASSERT_TRUE(frame::write_return_command(install.block.get(), kWayBack));
  EXPECT_EQ(install.run_tamsu({}), 0);
  EXPECT_EQ(frame::read_next_command(install.block.get()), kWayBack);
  EXPECT_EQ(install.keys->row_text(23).substr(0, 27), "Loading Previous Program...");
}

TEST(TamsuStart, WithoutKedgeSaysSoAndWritesNoSlot) {
  TamsuInstall install("tamsu_alone");
  frame::write_next_command(install.block.get(), "untouched");
  // The program finds the launcher block through this variable. The test keeps its own hold on the
  // block, so it can still check afterwards that the slot was left alone.
  unsetenv(platform::kBlockEnv);
  install.keys->push_key(key::Enter);
  // Status 1 here, where a bad name or a PAK fault ends with 0.
  EXPECT_EQ(install.run_tamsu({"SMITH"}), 1);
  EXPECT_EQ(install.keys->row_text(23).substr(0, 19), "MUST RUN WITH KEDGE");
  EXPECT_EQ(frame::read_next_command(install.block.get()), "untouched");
}

TEST(TamsuStart, AReportRunsTheMenuLoopAndItsExportFileGoes) {
  TamsuInstall install("tamsu_single");
  install.write_report("SMITH");
  ASSERT_TRUE(frame::write_return_command(install.block.get(), kWayBack));
  std::string title;
  bool export_seen = false;
  EXPECT_EQ(install.run_tamsu({"SMITH"},
                              [&](tamsu::PrintContext& ctx) {
                                // Takes the place of the real export and leaves a file for the run
                                // to clean up. It must return true, or the report is not printed.
                                // It runs before the menu loop, which is why the loop can already
                                // see the file.
                                ctx.hooks.write_field_export = [&](tamsu::PrintContext&) {
                                  install.write("DATA/SMITH.RPS", "export");
                                  return true;
                                };
                                ctx.hooks.menu_loop = [&](tamsu::PrintContext& c) {
                                  title = c.items[0].title;
                                  export_seen = install.exists("DATA/SMITH.RPS");
                                };
                              }),
            0);
  EXPECT_EQ(title, "Complete report");
  EXPECT_TRUE(export_seen);
  // The export file lives only as long as the run: present in the menu loop, gone when run_tamsu
  // returns.
  EXPECT_FALSE(install.exists("DATA/SMITH.RPS"));
  EXPECT_EQ(frame::read_next_command(install.block.get()), kWayBack);
}

// A final Q could be taken for a queue file. The full path ends in .RPT, and that decides.
TEST(TamsuStart, ANameEndingInQIsAReportWhenItsPathEndsInTheExtension) {
  TamsuInstall install("tamsu_barbeq");
  install.write_report("BARBEQ");
  std::string printed;
  // Starts as true so that the false below can only come from the menu loop.
  bool queue = true;
  install.run_tamsu({"BARBEQ"}, [&](tamsu::PrintContext& ctx) {
    ctx.hooks.menu_loop = [&](tamsu::PrintContext& c) {
      printed = c.report_path;
      queue = c.queue_run;
    };
  });
  EXPECT_EQ(printed, "C:\\DATA\\BARBEQ.RPT");
  EXPECT_FALSE(queue);
}

TEST(TamsuStart, AParseErrorIsAnErrorBoxAndTheExportFileGoes) {
  TamsuInstall install("tamsu_parse");
  install.write_report("SMITH");
  install.write("PAK/1025-A.PAK", "T Test\n");
  ASSERT_TRUE(frame::write_return_command(install.block.get(), kWayBack));
  std::vector<std::string> boxes;
  collect_boxes(install, boxes);
  install.keys->push_key(key::Enter);
  EXPECT_EQ(install.run_tamsu({"SMITH"},
                              [&](tamsu::PrintContext& ctx) {
                                ctx.hooks.write_field_export = [&](tamsu::PrintContext&) {
                                  install.write("DATA/SMITH.RPS", "export");
                                  return true;
                                };
                              }),
            0);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0], "ERROR: Need version line. {L1 [C:\\PAK\\1025-A.PAK]}.");
  EXPECT_FALSE(install.exists("DATA/SMITH.RPS"));
  EXPECT_EQ(frame::read_next_command(install.block.get()), kWayBack);
}

// What p_init found: the items' paths and titles, the report's sizes.
struct Prepared {
  std::vector<std::string> items;  // "path|title" of A-I
  uint64_t addendum_size = 0;
  // Still -1 after a run if the menu loop was never reached.
  int client = -1;
};

// The values are copied out inside the menu loop, because the context is only at hand there. A
// disabled item becomes an empty string, while an enabled item without a PAK of its own keeps the
// bar with nothing before it.
Prepared prepare(TamsuInstall& install) {
  Prepared p;
  install.run_tamsu({"SMITH"}, [&](tamsu::PrintContext& ctx) {
    ctx.hooks.menu_loop = [&](tamsu::PrintContext& c) {
      for (size_t i = 0; i < 9; ++i)
        p.items.push_back(c.items[i].enabled ? c.items[i].path + "|" + c.items[i].title : "");
      p.addendum_size = c.addendum_size;
      p.client = c.client;
    };
  });
  return p;
}

// Form 1025 and client 42 give 102542.PAK, which is preferred to 1025-X.PAK for item C. B and D
// have no PAK and offer single pages of the item above them, so D follows whatever C became. E has
// no PAK and stays disabled.
TEST(TamsuPakItems, TheClientPakFollowsTheCPakAndDFollowsC) {
  TamsuInstall install("tamsu_items");
  install.write_report("SMITH", "", 42);
  install.write("PAK/102542.PAK", "V 071387\nT Client 42\nT b\nN 1 1 0 0 0\n*\n");
  install.write("PAK/1025-X.PAK", "V 071387\nT Other clients\nT b\nN 1 1 0 0 0\n*\n");
  install.write("PAK/1025-F.PAK", "V 071387\nT Item F\nT b\nN 1 1 0 0 0\n*\n");
  Prepared p = prepare(install);
  EXPECT_EQ(p.client, 42);
  ASSERT_EQ(p.items.size(), 9u);
  EXPECT_EQ(p.items[0], "C:\\PAK\\1025-A.PAK|Complete report");
  EXPECT_EQ(p.items[1], "|Single page menu for above item A.");
  EXPECT_EQ(p.items[2], "C:\\PAK\\102542.PAK|Client 42");
  EXPECT_EQ(p.items[3], "|Single page menu for above item C.");
  EXPECT_EQ(p.items[4], "");
  EXPECT_EQ(p.items[5], "C:\\PAK\\1025-F.PAK|Item F");
}

// With 1025-A.PAK removed, item A falls back to 10250.PAK. Item C has no client number to build a
// name from and takes the X PAK.
TEST(TamsuPakItems, WithoutAClientNumberTheXPakServesAndWithoutAPakTheZeroPak) {
  TamsuInstall install("tamsu_items_x");
  install.write_report("SMITH");
  install.write("PAK/1025-X.PAK", "V 071387\nT Other clients\nT b\nN 1 1 0 0 0\n*\n");
  install.write("PAK/10250.PAK", "V 071387\nT Zero\nT b\nN 1 1 0 0 0\n*\n");
  std::filesystem::remove(install.root / "PAK" / "1025-A.PAK");
  Prepared p = prepare(install);
  EXPECT_EQ(p.items[0], "C:\\PAK\\10250.PAK|Zero");
  EXPECT_EQ(p.items[2], "C:\\PAK\\1025-X.PAK|Other clients");
}

// The two addenda differ in length, so the size tells which was measured: 7 bytes for the one in
// the addenda directory, 2 for the one beside the report.
TEST(TamsuPakItems, TheAddendumIsMeasuredWhereItLives) {
  TamsuInstall install("tamsu_addsize");
  std::filesystem::create_directories(install.root / "ADDENDA");
  install.settings().set_path(platform::PathSlot::add, "C:", "\\ADDENDA\\");
  install.write_report("SMITH");
  install.write("ADDENDA/SMITH.RPA", "1234567");
  install.write("DATA/SMITH.RPA", "12");
  EXPECT_EQ(prepare(install).addendum_size, 7u);
}

struct PakFault {
  std::string pak;  // 1025-A.PAK, or none
  std::string box;
};

void PrintTo(const PakFault& f, std::ostream* os) { *os << f.box; }

class TamsuPakFaults : public ::testing::TestWithParam<PakFault> {};

// Comparing the whole vector also catches a second box. The full screen is saved at the key read
// too, because the version numbers stand outside the text that box_text gives.
TEST_P(TamsuPakFaults, AreErrorBoxesWithLineAndFile) {
  TamsuInstall install("tamsu_pakfault");
  install.write_report("SMITH");
  // TamsuInstall already supplies this PAK, so a case without one has to delete it.
  if (GetParam().pak.empty())
    std::filesystem::remove(install.root / "PAK" / "1025-A.PAK");
  else
    install.write("PAK/1025-A.PAK", GetParam().pak);
  std::vector<std::string> boxes;
  std::string screen;
  install.keys->on_read = [&](long) {
    screen = install.keys->dump();
    boxes.push_back(install.box_text());
  };
  install.keys->push_key(key::Enter);
  EXPECT_EQ(install.run_tamsu({"SMITH"}), 0);
  EXPECT_EQ(boxes, std::vector<std::string>{GetParam().box});
  if (GetParam().box.find("Wrong file version") != std::string::npos) {
    EXPECT_NE(screen.find("Print version: 102688"), std::string::npos) << screen;
    EXPECT_NE(screen.find("    110787"), std::string::npos) << screen;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TamsuPakFaults,
    ::testing::Values(PakFault{"", "ERROR: No find ?0.PAK or ?-A.PAK. {L0 [C:\\PAK\\1025-A.PAK]}."},
                      PakFault{"V 102688\nT x\n", "ERROR: Wrong file version. {L1 [C:\\PAK\\1025-A.PAK]}."},
                      PakFault{"; c\nV ??????\nT x\nT b\n*\n", "ERROR: Wrong line type. {L5 [C:\\PAK\\1025-A.PAK]}."}));

// The paper file is needed for every report, and its absence is reported by its full DOS path like
// a PAK fault.
TEST(TamsuStart, AMissingPcdIsAnErrorBox) {
  TamsuInstall install("tamsu_nopcd");
  install.write_report("SMITH");
  std::filesystem::remove(install.root / "PAK" / "vurl.pcd");
  std::vector<std::string> boxes;
  collect_boxes(install, boxes);
  install.keys->push_key(key::Enter);
  install.run_tamsu({"SMITH"});
  EXPECT_EQ(boxes, std::vector<std::string>{"ERROR: loadpaper() Paper file [C:\\PAK\\vurl.pcd] not found."});
}

// A false from the export hook ends the run before printing with a warning, yet still with status
// 0.
TEST(TamsuStart, AnExportThatFailsIsNotPrinted) {
  TamsuInstall install("tamsu_export");
  install.write_report("SMITH");
  std::vector<std::string> boxes;
  collect_boxes(install, boxes);
  install.keys->push_key(key::Enter);
  EXPECT_EQ(install.run_tamsu({"SMITH"},
                              [](tamsu::PrintContext& ctx) {
                                ctx.hooks.write_field_export = [](tamsu::PrintContext&) { return false; };
                              }),
            0);
  EXPECT_EQ(boxes, std::vector<std::string>{"WARNING: Report SMITH not printed."});
}

// The export file takes the report's name with the extension RPS, as the tests above show, and is
// deleted after the run. A report with that same extension would be the very file written over and
// removed.
TEST(TamsuStart, AReportExtensionEndingInSIsRefused) {
  TamsuInstall install("tamsu_ext");
  platform::write_text(install.settings().data() + platform::setting_at::report_ext, 4, "RPS");
  std::vector<std::string> boxes;
  collect_boxes(install, boxes);
  install.keys->push_key(key::Enter);
  EXPECT_EQ(install.run_tamsu({"SMITH"}), 0);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].substr(0, 31), "ERROR: Report extension RPS wou");
}

// The stateline of a print run: what the menu loop finds.
struct RunSeen {
  std::string stateline;
  char item = 0;
  bool resume = false;
  // Keys waiting in the console when the menu loop starts, in the order they would be read.
  std::vector<uint16_t> keys;
};

// Runs TAMSU with the given arguments and notes what the menu loop would start from. It drains the
// console's waiting keys until `top` falls below 0, so typed-ahead keys are seen without a real
// menu consuming them.
RunSeen run_with(TamsuInstall& install, const std::vector<std::string>& args) {
  RunSeen seen;
  install.run_tamsu(args, [&](tamsu::PrintContext& ctx) {
    ctx.hooks.menu_loop = [&](tamsu::PrintContext& c) {
      seen.stateline = c.st.stateline;
      seen.item = c.st.menu_item;
      seen.resume = c.st.resume;
      while (c.con().top >= 0) seen.keys.push_back(console::get_key(c.con()));
    };
  });
  return seen;
}

// The function letter is raised to upper case and the rest of the stateline is kept. Item A and
// copies 2 become the keys A and 2, and the two F3 after them leave the menus so the run ends by
// itself.
TEST(TamsuRun, ACStatelineTypesItsKeysThenEnds) {
  TamsuInstall install("tamsu_c");
  install.write_report("SMITH");
  const std::string s = tamsu::default_stateline('c', 'A', '2');
  RunSeen seen = run_with(install, {"SMITH", s});
  EXPECT_EQ(seen.stateline, "C" + s.substr(1));
  EXPECT_TRUE(seen.resume);
  EXPECT_EQ(seen.keys, (std::vector<uint16_t>{'A', '2', key::F3, key::F3}));
}

// The argument is a bare F, so B and 3 can only have come from the stateline stored in the report.
TEST(TamsuRun, AnFStatelineGivesWayToTheOneSavedInTheReport) {
  TamsuInstall install("tamsu_f");
  const std::string saved = tamsu::default_stateline('Q', 'B', '3');
  install.write_report("SMITH", saved);
  RunSeen seen = run_with(install, {"SMITH", "F"});
  EXPECT_EQ(seen.stateline, saved);
  EXPECT_EQ(seen.keys, (std::vector<uint16_t>{'B', '3', key::F3, key::F3}));
}

// Without a stateline in the report an F has nothing to resume and types nothing. K types the text
// between its tildes as it stands, the ^ included, and does not set resume or add F3.
TEST(TamsuRun, ABareFIsAnInteractiveRunAndKOnlyTypes) {
  TamsuInstall install("tamsu_k");
  install.write_report("SMITH");
  RunSeen bare = run_with(install, {"SMITH", "F"});
  EXPECT_FALSE(bare.resume);
  EXPECT_TRUE(bare.keys.empty());
  // The second run needs a new program on the same installation, so that nothing of the first run
  // carries over.
  install.fresh_program();
  RunSeen k = run_with(install, {"SMITH", "K~B^2~"});
  EXPECT_FALSE(k.resume);
  EXPECT_EQ(k.keys, (std::vector<uint16_t>{'B', '^', '2'}));
}

// A J run is the return from an outside program. The return slot then names TAMSU itself, so the
// real way back has to come from the arguments after the stateline, joined again with a space.
TEST(TamsuRun, AJStatelineRestoresTheWayBackFromTheRestOfTheLine) {
  TamsuInstall install("tamsu_j");
  install.write_report("SMITH");
  frame::write_return_command(install.block.get(), "TAMSU.exe SMITH x");
  RunSeen seen = run_with(install, {"SMITH", tamsu::default_stateline('J', 'A', '1'), "C:\\BIN\\VELDA.EXE", "SMITH"});
  EXPECT_TRUE(seen.resume);
  EXPECT_EQ(seen.keys, (std::vector<uint16_t>{'A', '1'}));  // no F3 outside a queue run
  EXPECT_EQ(frame::read_next_command(install.block.get()), "C:\\BIN\\VELDA.EXE SMITH");
}

TEST(TamsuRun, ABadStatelineIsAnErrorBox) {
  TamsuInstall install("tamsu_badsl");
  install.write_report("SMITH");
  std::vector<std::string> boxes;
  collect_boxes(install, boxes);
  install.keys->push_key(key::Enter);
  std::string s = tamsu::default_stateline('C', 'A', '1');
  // The search starts at 2 to pass over the tilde after the function letter. In a line such as
  // C~A1~0000 it finds the one at index 4, so the 3 lands at index 13.
  s[s.find('~', 2) + 9] = '3';  // configuration 3 of 1
  install.run_tamsu({"SMITH", s});
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].substr(0, 33), "ERROR: get_stateline_data() bad <");
}

// Unlike a bad stateline, which is an error, this one only warns: after the key the menu loop runs
// as if no second argument had been given.
TEST(TamsuRun, AnUnknownFunctionLetterIsAWarningAndTheRunGoesOn) {
  TamsuInstall install("tamsu_badarg");
  install.write_report("SMITH");
  std::vector<std::string> boxes;
  collect_boxes(install, boxes);
  install.keys->push_key(key::Enter);
  RunSeen seen = run_with(install, {"SMITH", "Zebra"});
  EXPECT_EQ(boxes, std::vector<std::string>{"WARNING: Bad argv[2] <Zebra>."});
  EXPECT_FALSE(seen.resume);
}

TEST(TamsuRun, TheDiagnosticVariableTurnsDiagnosticModeOnAndUnlocks) {
  TamsuInstall install("tamsu_diag");
  install.write_report("SMITH");
  // Only the 7 characters of T FINAL are exchanged, the rest of the paper file stays. Should kPcd
  // lose that text, find gives npos and replace throws.
  install.write(
      "PAK/vurl.pcd",
      std::string(tamsu_test::kPcd).replace(std::string(tamsu_test::kPcd).find("T FINAL"), 7, "T LOCK DRAFT"));
  install.program->host.print_diagnostics = true;
  bool diag = false;
  char stage = 0;
  install.run_tamsu({"SMITH"}, [&](tamsu::PrintContext& ctx) {
    ctx.hooks.menu_loop = [&](tamsu::PrintContext& c) {
      diag = c.st.diag_mode;
      stage = c.st.stage_f;
    };
  });
  EXPECT_TRUE(diag);
  // D for the DRAFT that follows the word LOCK.
  EXPECT_EQ(stage, 'D');
}

// The return slot gets a command that restarts TAMSU with a J stateline and, behind it, the old
// way back, which the J run picks up again. Block 2 and command 5 appear in it as 0205, the place
// to resume. The end of the run must not do its usual hand-back, as that would overwrite
// OUTSIDE.EXE in the next-command slot.
TEST(TamsuChainOut, WritesBothSlotsAndEndsWithoutTheHandBack) {
  TamsuInstall install("tamsu_chain");
  install.write_report("SMITH");
  ASSERT_TRUE(frame::write_return_command(install.block.get(), kWayBack));
  EXPECT_EQ(install.run_tamsu({"SMITH"},
                              [&](tamsu::PrintContext& ctx) {
                                ctx.hooks.menu_loop = [](tamsu::PrintContext& c) {
                                  c.st.cur_block = 2;
                                  c.st.cur_command = 5;
                                  tamsu::chain_out(c, "OUTSIDE.EXE ARG");
                                };
                              }),
            0);
  EXPECT_EQ(frame::read_next_command(install.block.get()), "OUTSIDE.EXE ARG");
  const std::string back = frame::read_return_command(install.block.get());
  EXPECT_EQ(back,
            "TAMSU.exe SMITH J~A1~0000NF1F01TN0205FFFF~1~130~F000000~FF~01" + std::string(26, '@') + "~4 " + kWayBack);
}

// 125 characters do not fit the slot. chain_out then returns false and leaves both slots as they
// were, so the run ends like any other and the caller gets control back. The box quotes 35 of the
// characters, as with a long report name.
TEST(TamsuChainOut, ACommandTooLongForItsSlotWritesNothing) {
  TamsuInstall install("tamsu_chainlong");
  install.write_report("SMITH");
  ASSERT_TRUE(frame::write_return_command(install.block.get(), kWayBack));
  std::vector<std::string> boxes;
  collect_boxes(install, boxes);
  install.keys->push_key(key::Enter);
  bool stopped = false;
  install.run_tamsu({"SMITH"}, [&](tamsu::PrintContext& ctx) {
    ctx.hooks.menu_loop = [&](tamsu::PrintContext& c) { stopped = !tamsu::chain_out(c, std::string(125, 'X')); };
  });
  EXPECT_TRUE(stopped);
  EXPECT_EQ(boxes,
            std::vector<std::string>{"WARNING: Command too long for the launcher <" + std::string(35, 'X') + ">."});
  EXPECT_EQ(frame::read_return_command(install.block.get()), kWayBack);
  EXPECT_EQ(frame::read_next_command(install.block.get()), kWayBack);  // the ordinary hand-back
}

}  // namespace
