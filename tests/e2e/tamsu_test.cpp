// TAMSU as a user meets it: from VELDA's Alt-P through KEDGE in a terminal,
// and headless from the command line.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>

#include "e2e_fixture.h"
#include "form/field_values.h"
#include "form/form.h"
#include "pty_session.h"
#include "support/dead_pid.h"
#include "support/temp_dir.h"
#include "support/wait_for.h"
#include "support/written_report.h"

namespace {

// The error box and the headless stderr line carry the same words, so both bad-PAK tests compare
// with this one. L1 is the line of the PAK at fault, which is the first in both.
const std::string kNeedVersion = "ERROR: Need version line. {L1 [C:\\PAK\\1025-A.PAK]}.";

// Binary mode and trunc put exactly these bytes on the disk in place of what was there. The folder
// has to exist already, since a stream that fails to open is not reported here.
void write_file(const std::filesystem::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// A file that is missing reads as an empty string, the same as one with nothing in it. The loops
// that wait for printed output rely on this.
std::string read_file(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Report SMITH in the installation's data directory, blank but for `fields`.
void write_smith(const E2eInstallation& inst, const std::map<std::string, std::string>& fields = {}) {
  test_support::write_report(inst.dir, "SMITH", [&fields](const form::Form&, form::FieldValues& values) {
    for (auto& [id, text] : fields) values.set_by_id(id, text);
  });
}

// What one headless run gave: its exit code and all it wrote to stderr. It is a different type
// from platform::Headless, which write_smith uses.
struct Headless {
  int code = -1;
  std::string err;
};

Headless run_headless(const E2eInstallation& inst, const std::string& options, const std::string& env = "") {
  const std::filesystem::path err = inst.dir / "stderr.txt";
  auto r = platform::run_shell(env + " " + inst.program("tamsu") + " --install '" + inst.dir.string() + "' " + options +
                               " 2>'" + err.string() + "' </dev/null");
  return {r.exit_code, read_file(err)};
}

// KEDGE on SMITH, VELDA's section menu, then Alt-P.

}  // namespace

TEST(Tamsu, AltPWithABadPakShowsTheErrorBoxAndReturnGoesBackToVelda) {
  E2eInstallation inst;
  ASSERT_TRUE(inst.ok);
  // The PAK begins with its T line where the working ones begin with a V line, hence the error on
  // L1.
  write_file(inst.dir / "PAK" / "1025-A.PAK", "T Test\n");
  auto p = press_alt_p(inst, inst.env());
  PtySession& s = *p;
  ASSERT_TRUE(s.wait_for(kNeedVersion, 15000)) << s.screen();
  EXPECT_TRUE(s.contains(" Error Message ")) << s.screen();
  EXPECT_TRUE(s.contains(" Press RETURN to continue ")) << s.screen();
  s.send("\r");
  // The field number is left open: any field of A-1 shows that VELDA is back.
  ASSERT_TRUE(s.wait_for("A-1-", 15000)) << s.screen();
  EXPECT_FALSE(std::filesystem::exists(inst.dir / "DATA" / "SMITH.RPS"));
}

TEST(Tamsu, HeadlessABadPakIsOneLineOnStderrAndExitCode1) {
  E2eInstallation inst;
  ASSERT_TRUE(inst.ok);
  write_smith(inst);
  write_file(inst.dir / "PAK" / "1025-A.PAK", "T Test\n");
  Headless h = run_headless(inst, "--print SMITH");
  EXPECT_EQ(h.code, 1);
  // The whole of stderr is compared, so an additional line would fail as well.
  EXPECT_EQ(h.err, kNeedVersion + "\n");
  EXPECT_FALSE(std::filesystem::exists(inst.dir / "DATA" / "SMITH.RPS"));
}

TEST(Tamsu, HeadlessOnAFreshInstallationPrintsTheTextProof) {
  E2eInstallation inst;
  ASSERT_TRUE(inst.ok);
  write_smith(inst);
  Headless h = run_headless(inst, "--print SMITH --pak E --copies 2");
  EXPECT_EQ(h.code, 0) << h.err;
  EXPECT_EQ(h.err, "");
  const std::string proof = read_file(inst.dir / "PRINT" / "PROOF.TXT");
  // Two equal copies add up to an even number of bytes. An empty file would pass this too, but not
  // the search for a form feed below.
  EXPECT_EQ(proof.size() % 2, 0u);
  EXPECT_NE(proof.find("\f\n"), std::string::npos);
  // A report that is not there is only a WARNING in the text, yet the exit code is 1, as for an
  // ERROR.
  Headless missing = run_headless(inst, "--print JONES");
  EXPECT_EQ(missing.code, 1);
  EXPECT_EQ(missing.err, "WARNING: Report JONES not printed.\n");
  Headless config = run_headless(inst, "--print SMITH --config 5");
  EXPECT_EQ(config.code, 1);
  EXPECT_EQ(config.err, "ERROR: No printer configuration 5.\n");
}

// The --out file is replaced when the run ends: a run that fails before it
// prints anything leaves the old file, where it once emptied it first.
TEST(Tamsu, AFailedHeadlessRunLeavesTheOldOutFile) {
  E2eInstallation inst;
  ASSERT_TRUE(inst.ok);
  write_smith(inst);
  write_file(inst.dir / "PAK" / "1025-A.PAK", "V 071387\nT Test\nT Page\nN 1 1 0 0 0\nC 65\n*\n");
  const std::filesystem::path out = inst.dir / "out.prn";
  write_file(out, "the last good job");
  Headless failed = run_headless(inst, "--print JONES --out '" + out.string() + "'");
  EXPECT_EQ(failed.code, 1) << failed.err;
  EXPECT_EQ(read_file(out), "the last good job");
  Headless good = run_headless(inst, "--print SMITH --pak A --out '" + out.string() + "'");
  EXPECT_EQ(good.code, 0) << good.err;
  EXPECT_NE(read_file(out).find('A'), std::string::npos);
  EXPECT_EQ(read_file(out).find("the last good job"), std::string::npos);
  for (const auto& e : std::filesystem::directory_iterator(inst.dir))
    EXPECT_FALSE(e.path().filename().string().ends_with(".saving")) << e.path();
}

// A job that ends the run by an X command or a chain out keeps what it printed
// to --out, as a run that ends at the menu does.
TEST(Tamsu, AHeadlessRunEndedByAPakCommandPutsTheOutFileInPlace) {
  struct Case {
    const char* name;
    const char* command;
  } cases[] = {{"x_command", "X 0\n"}, {"chain_out", "O OUTSIDE.EXE ARG\n"}};
  for (const Case& c : cases) {
    E2eInstallation inst;
    ASSERT_TRUE(inst.ok);
    write_smith(inst);
    write_file(inst.dir / "PAK" / "1025-A.PAK",
               std::string("V 071387\nT Test\nT Page\nN 1 1 0 0 0\nC 65 66\n") + c.command + "C 67\n*\n");
    const std::filesystem::path out = inst.dir / "out.prn";
    write_file(out, "the last job");
    Headless h = run_headless(inst, "--print SMITH --pak A --out '" + out.string() + "'");
    EXPECT_EQ(h.code, 0) << c.name << ": " << h.err;
    const std::string printed = read_file(out);
    EXPECT_NE(printed.find("AB"), std::string::npos) << c.name << ": " << printed;
    EXPECT_EQ(printed.find('C'), std::string::npos) << c.name << ": " << printed;
    for (const auto& e : std::filesystem::directory_iterator(inst.dir))
      EXPECT_FALSE(e.path().filename().string().ends_with(".saving")) << c.name << ": " << e.path();
  }
}

// Cut-off saves of print files, PDFs and PAKs go at TAMSU's start; a report's
// beside them stays for that report's own start.
TEST(Tamsu, TheStartRemovesCutOffPrintOutputsAndPaks) {
  E2eInstallation inst;
  ASSERT_TRUE(inst.ok);
  write_smith(inst);
  const pid_t child = test_support::ended_process_id();
  auto temp = [&](const char* folder, const char* target) {
    return inst.dir / folder / ("." + std::string(target) + "." + std::to_string(child) + ".abc123.saving");
  };
  struct Case {
    std::filesystem::path path;
    bool removed;
  } cases[] = {{temp("PRINT", "SMITH.PDF"), true},
               {temp("PRINT", "LPT2.PRN"), true},
               {temp("PAK", "1025-A.PAK"), true},
               {temp("PRINT", "JONES.RPT"), false}};
  for (const Case& c : cases) write_file(c.path, "cut off");
  Headless h = run_headless(inst, "--print SMITH --pak E");
  EXPECT_EQ(h.code, 0) << h.err;
  for (const Case& c : cases) EXPECT_EQ(std::filesystem::exists(c.path), !c.removed) << c.path;
}

TEST(Tamsu, HeadlessUsageIsExitCode2) {
  E2eInstallation inst;
  ASSERT_TRUE(inst.ok);
  for (const std::string bad :
       {"", "--print SMITH --pak Z", "--print SMITH --copies 10", "--print SMITH --bogus x", "--print"}) {
    Headless h = run_headless(inst, bad);
    EXPECT_EQ(h.code, 2) << bad;
    EXPECT_NE(h.err.find("usage: tamsu --install DIR --print NAME"), std::string::npos) << bad;
  }
}

TEST(Tamsu, HeadlessQueueRunLeavesTheQueueUnmarked) {
  E2eInstallation inst;
  ASSERT_TRUE(inst.ok);
  write_smith(inst);
  // The queue names one report that exists and one that does not; the missing one alone turns the
  // exit code of the run into 1.
  write_file(inst.dir / "DATA" / "PRINT.Q", "SMITH\nNOBODY\n");
  write_file(inst.dir / "PAK" / "1025-A.PAK", "V 071387\nT Test\nT Page\nN 1 1 0 0 0\nC 65\n*\n");
  Headless h = run_headless(inst, "--print PRINT.Q --out '" + (inst.dir / "out.ps").string() + "'");
  EXPECT_EQ(h.code, 1);
  EXPECT_EQ(h.err, "WARNING: Report NOBODY not printed.\n");
  EXPECT_EQ(read_file(inst.dir / "DATA" / "PRINT.Q"), "SMITH\nNOBODY\n");
}

// A PAK command that runs an outside program chains through KEDGE: the
// program runs once, then TAMSU resumes the job from its J stateline (and does
// not chain again), then VELDA comes back on the report. The printer's start
// string is "S" and its end string "E"; `printed` is what each file got.
struct ChainCase {
  const char* name;
  const char* commands;  // of the PAK's one block
  std::map<std::string, std::string> printed;
};

void PrintTo(const ChainCase& c, std::ostream* os) { *os << c.name; }

class TamsuChainOut : public ::testing::TestWithParam<ChainCase> {};

TEST_P(TamsuChainOut, AnOCommandRunsTheProgramThenTheJResumePrintsTheRest) {
  E2eInstallation inst;
  ASSERT_TRUE(inst.ok);
  const std::filesystem::path script = inst.dir / "outside.sh";
  const std::filesystem::path marker = inst.dir / "ran.txt";
  write_file(script, "#!/bin/sh\necho \"$@\" >> '" + marker.string() + "'\n");
  std::filesystem::permissions(script, std::filesystem::perms::owner_all);
  {
    std::string ini = read_file(inst.dir / "KEDGE.INI");
    ini.replace(ini.find("LPT1 = spool lp"), 15, "LPT1 = file C:\\PRINT\\LPT1.PRN");
    write_file(inst.dir / "KEDGE.INI", ini + "OUTSIDE.EXE = " + script.string() + "\n");
  }
  start_printing_on(inst, 1);
  write_file(inst.dir / "PAK" / "1025-A.PAK",
             std::string("V 071387\nT Test\nT Page\nN 1 1 0 0 0\n") + GetParam().commands + "*\n");
  {
    std::string pcd = read_file(inst.dir / "PAK" / "vurl.pcd");
    const size_t at = pcd.find("T LPT1\nB\nB\n");
    ASSERT_NE(at, std::string::npos);
    pcd.replace(at, 11, "T LPT1\nC 'S'\nC 'E'\n");
    write_file(inst.dir / "PAK" / "vurl.pcd", pcd);
  }
  auto p = press_alt_p(inst, inst.env());
  PtySession& s = *p;
  ASSERT_TRUE(s.wait_for("MAIN PRINT-MENU", 15000)) << s.screen();
  s.send("\r");
  ASSERT_TRUE(s.pump_until([&] { return std::filesystem::exists(marker); }, 15000)) << s.screen();
  // The J resume prints the rest, the end string last, before the main print menu comes back.
  auto all_printed = [&] {
    for (auto& [file, bytes] : GetParam().printed)
      if (read_file(inst.dir / "PRINT" / file) != bytes) return false;
    return true;
  };
  const bool printed = s.pump_until(all_printed, 15000);
  // The job resumes in the main print menu; F3 and yes leave it.
  ASSERT_TRUE(s.wait_for("MAIN PRINT-MENU", 15000)) << s.screen();
  s.send(xterm::F3);
  ASSERT_TRUE(answer_stop_question(s, "Y")) << s.screen();
  ASSERT_TRUE(s.wait_for("A-1-", 15000)) << s.screen();
  EXPECT_EQ(read_file(marker), "ARG\n");
  EXPECT_TRUE(printed);
  for (auto& [file, bytes] : GetParam().printed) EXPECT_EQ(read_file(inst.dir / "PRINT" / file), bytes) << file;
}

INSTANTIATE_TEST_SUITE_P(Jobs, TamsuChainOut,
                         ::testing::Values(
                             // The start string once, at the start of the job.
                             ChainCase{"on_the_printer", "C 65\nO OUTSIDE.EXE ARG\nC 66\n", {{"LPT1.PRN", "SABE"}}},
                             // The device of the D command again after the chain out, and the end string there.
                             ChainCase{"on_the_device_of_a_d_command",
                                       "D C:\\PRINT\\D.PRN\nC 65\nO OUTSIDE.EXE ARG\nC 66\n",
                                       {{"LPT1.PRN", "SE"}, {"D.PRN", "ABE"}}}),
                         [](const ::testing::TestParamInfo<ChainCase>& i) { return std::string(i.param.name); });

// In diagnostic mode Alt-S hands the terminal to a shell under its banner;
// exit comes back to the menu.
TEST(Tamsu, AltSInDiagnosticModeShowsTheShellItsBannerAndExitComesBack) {
  E2eInstallation inst;
  ASSERT_TRUE(inst.ok);
  std::map<std::string, std::string> env = inst.env();
  env["PRTDIAG"] = "1";
  env["SHELL"] = "/bin/sh";
  env["PS1"] = "shell> ";
  auto p = press_alt_p(inst, env);
  PtySession& s = *p;
  ASSERT_TRUE(s.wait_for("MAIN PRINT-MENU", 15000)) << s.screen();
  s.send("\x1bs");
  const bool prompt = s.wait_for("shell> ");
  const std::string shell_screen = s.screen();
  s.send("exit\r");  // whatever the screen shows, so that the shell ends
  ASSERT_TRUE(prompt) << shell_screen;
  EXPECT_NE(shell_screen.find("DOS SHELL. Use EXIT to get back to print."), std::string::npos) << shell_screen;
  EXPECT_EQ(shell_screen.find("MAIN PRINT-MENU"), std::string::npos) << shell_screen;
  ASSERT_TRUE(s.wait_for("MAIN PRINT-MENU", 15000)) << s.screen();
  s.send(xterm::F3);
  ASSERT_TRUE(answer_stop_question(s, "Y")) << s.screen();
  ASSERT_TRUE(s.wait_for("PRESS ANY KEY TO FINISH EXIT.")) << s.screen();  // diagnostic mode's end check
  s.send(" ");
  ASSERT_TRUE(s.wait_for("A-1-", 15000)) << s.screen();
}

namespace {

// Maps a DOS device of the installation in KEDGE.INI's [devices].
void map_device(const E2eInstallation& inst, const std::string& device, const std::string& value) {
  std::string ini = read_file(inst.dir / "KEDGE.INI");
  // The newline in front ties the name to the start of a line, so a longer name that ends in the
  // same letters is not taken.
  const size_t at = ini.find("\n" + device + " = ");
  ASSERT_NE(at, std::string::npos) << device;
  const size_t end = ini.find('\n', at + 1);
  // Replaces from the first letter of the name up to the line's newline, which stays. A device can
  // therefore be mapped again later in the same test.
  ini.replace(at + 1, end - at - 1, device + " = " + value);
  write_file(inst.dir / "KEDGE.INI", ini);
}

const char* kHelloPak =
    "V 071387\nT Hello\n"
    "T Page 1\nN 1 1 0 0 0\nC 72 73 10\n*\n";

}  // namespace

TEST(TamsuPrinting, AltPReturnPrintsOnTheDeviceThatDevicesMapsToAFile) {
  E2eInstallation inst;
  ASSERT_TRUE(inst.ok);
  map_device(inst, "LPT1", "file C:\\PRINT\\LPT1.PRN");
  start_printing_on(inst, 1);
  write_file(inst.dir / "PAK" / "1025-A.PAK", kHelloPak);
  auto p = press_alt_p(inst, inst.env());
  PtySession& s = *p;
  ASSERT_TRUE(s.wait_for("MAIN PRINT-MENU", 15000)) << s.screen();
  EXPECT_TRUE(s.contains("When LASER printer ready, press RETURN to process selected PAK.")) << s.screen();
  s.send("\r");
  const std::filesystem::path out = inst.dir / "PRINT" / "LPT1.PRN";
  ASSERT_TRUE(s.pump_until([&] { return !read_file(out).empty(); })) << s.screen();
  s.send(xterm::F3);
  ASSERT_TRUE(answer_stop_question(s, "Y")) << s.screen();
  ASSERT_TRUE(s.wait_for("A-1-", 15000)) << s.screen();
  EXPECT_EQ(read_file(out), "HI\n");
}

TEST(TamsuPrinting, ASpoolProgramThatExits1GivesTheCloseError) {
  E2eInstallation inst;
  ASSERT_TRUE(inst.ok);
  write_smith(inst);
  const std::filesystem::path spool = inst.dir / "lp";
  write_file(spool, "#!/bin/sh\ncat >/dev/null\nexit 1\n");
  std::filesystem::permissions(spool, std::filesystem::perms::owner_all);
  map_device(inst, "LPT1", "spool " + spool.string());
  start_printing_on(inst, 1);
  write_file(inst.dir / "PAK" / "1025-A.PAK", kHelloPak);
  Headless h = run_headless(inst, "--print SMITH");
  EXPECT_EQ(h.code, 1);
  EXPECT_EQ(h.err, "ERROR: prtclose() close error: lp exited 1.\n");
  map_device(inst, "LPT1", "spool no-such-spooler-here");
  h = run_headless(inst, "--print SMITH");
  EXPECT_EQ(h.code, 1);
  EXPECT_EQ(h.err, "ERROR: prtopen() open error: no-such-spooler-here: No such file or directory.\n");
}

TEST(TamsuPrinting, AnUnmappedDeviceIsAnOpenError) {
  E2eInstallation inst;
  ASSERT_TRUE(inst.ok);
  write_smith(inst);
  std::string ini = read_file(inst.dir / "KEDGE.INI");
  const size_t at = ini.find("\nLPT1 = ");
  ini.erase(at + 1, ini.find('\n', at + 1) - at);
  write_file(inst.dir / "KEDGE.INI", ini);
  start_printing_on(inst, 1);
  write_file(inst.dir / "PAK" / "1025-A.PAK", kHelloPak);
  Headless h = run_headless(inst, "--print SMITH");
  EXPECT_EQ(h.code, 1);
  EXPECT_EQ(h.err, "ERROR: prtopen() open error: LPT1 is not mapped in [devices] of KEDGE.INI.\n");
}

// A block named by the environment it inherits (from KEDGE, or from a TAMSU
// that started it) is not its own: it prints on the block of --install DIR.
TEST(Tamsu, HeadlessTamsuUnderAnotherProgramsBlockMakesItsOwn) {
  E2eInstallation inst;
  ASSERT_TRUE(inst.ok);
  write_smith(inst);
  write_file(inst.dir / "PAK" / "1025-A.PAK", kHelloPak);
  for (const char* inherited :
       {"KEDGE_BLOCK=/proc/self/fd/0", "KEDGE_BLOCK=/proc/self/fd/0 TAMSU_HEADLESS_BLOCK=1:/proc/self/fd/0"}) {
    Headless h = run_headless(inst, "--print SMITH --out '" + (inst.dir / "out.txt").string() + "'", inherited);
    EXPECT_EQ(h.code, 0) << inherited << "\n" << h.err;
    EXPECT_EQ(read_file(inst.dir / "out.txt"), "HI\n") << inherited;
  }
}

// The block of a headless run lives in that run's process only: a program
// that its PAK starts still finds it, and the drives, through its environment.
TEST(Tamsu, AProgramThatAHeadlessRunStartsGetsItsBlock) {
  E2eInstallation inst;
  ASSERT_TRUE(inst.ok);
  write_smith(inst);
  const std::filesystem::path script = inst.dir / "child.sh";
  const std::filesystem::path seen = inst.dir / "seen.txt";
  write_file(script, "#!/bin/sh\nod -An -tx1 -j252 -N1 \"$KEDGE_BLOCK\" > '" + seen.string() +
                         "'\necho \"$KEDGE_DRIVES\" >> '" + seen.string() + "'\n");
  std::filesystem::permissions(script, std::filesystem::perms::owner_all);
  write_file(inst.dir / "PAK" / "1025-A.PAK",
             "V 071387\nT Test\nT Page\nN 1 1 0 0 0\nS " + script.string() + "\nC 65\n*\n");
  Headless h = run_headless(inst, "--print SMITH --pak A --out '" + (inst.dir / "out.prn").string() + "'");
  EXPECT_EQ(h.code, 0) << h.err;
  const std::string child = read_file(seen);
  EXPECT_EQ(child.substr(0, child.find('\n')), " aa") << child;
  EXPECT_NE(child.find("C=" + inst.dir.string()), std::string::npos) << child;
}

TEST(TamsuPrinting, AHeadlessQueueOfTwoReportsPrintsBoth) {
  E2eInstallation inst;
  ASSERT_TRUE(inst.ok);
  write_smith(inst);
  std::filesystem::copy_file(inst.dir / "DATA" / "SMITH.RPT", inst.dir / "DATA" / "JONES.RPT");
  write_file(inst.dir / "DATA" / "PRINT.Q", "SMITH\nJONES\n");
  write_file(inst.dir / "PAK" / "1025-A.PAK", kHelloPak);
  map_device(inst, "LPT1", "file C:\\PRINT\\LPT1.PRN");
  start_printing_on(inst, 1);
  Headless h = run_headless(inst, "--print PRINT.Q");
  EXPECT_EQ(h.code, 0) << h.err;
  EXPECT_EQ(h.err, "");
  EXPECT_EQ(read_file(inst.dir / "PRINT" / "LPT1.PRN"), "HI\nHI\n");
  EXPECT_EQ(read_file(inst.dir / "DATA" / "PRINT.Q"), "SMITH\nJONES\n");
}

TEST(TamsuPrinting, HeadlessQueuingSavesTheQueueEntryAndExits0) {
  E2eInstallation inst;
  ASSERT_TRUE(inst.ok);
  write_smith(inst);
  std::string pcd = read_file(inst.dir / "PAK" / "vurl.pcd");
  const size_t at = pcd.find("T NOQUEUE");
  ASSERT_NE(at, std::string::npos);
  write_file(inst.dir / "PAK" / "vurl.pcd", pcd.replace(at, 9, "T QUEUE"));
  Headless h = run_headless(inst, "--print SMITH --copies 2");
  EXPECT_EQ(h.code, 0) << h.err;
  EXPECT_EQ(h.err, "");
  EXPECT_EQ(read_file(inst.dir / "DATA" / "PRINT.Q"), "SMITH\n");
  EXPECT_NE(read_file(inst.dir / "DATA" / "SMITH.RPT").find("Q~A2~"), std::string::npos);
}

namespace {

bool on_path(const std::string& program) {
  return platform::run_shell("command -v " + program + " >/dev/null").exit_code == 0;
}

}  // namespace

TEST(TamsuPrinting, ThePdfConfigurationMakesAPdfOfTheWholeFilledForm) {
  // Both are declared dependencies (scripts/packages.txt, scripts/test_packages.txt).
  for (const char* program : {"gs", "pdftotext", "pdftoppm"}) ASSERT_TRUE(on_path(program)) << program << " is missing";
  E2eInstallation inst;
  ASSERT_TRUE(inst.ok);
  write_smith(inst, {{"A-1-1", "F-123"}, {"A-1-2", "JOHN Q BORROWER"}, {"A-1-11", "150000"}});
  Headless h = run_headless(inst, "--print SMITH --config 4");
  EXPECT_EQ(h.code, 0) << h.err;
  EXPECT_EQ(h.err, "");
  const std::filesystem::path pdf = inst.dir / "PRINT" / "SMITH.PDF";
  ASSERT_TRUE(std::filesystem::exists(pdf));
  const std::filesystem::path txt = inst.dir / "page1.txt";
  ASSERT_EQ(platform::run_child({"pdftotext", "-f", "1", "-l", "1", pdf.string(), txt.string()}).exit_code, 0);
  const std::string page1 = read_file(txt);
  for (const char* expected : {"JOHN Q BORROWER", "150,000", "Borrower", "Sale Price"})
    EXPECT_NE(page1.find(expected), std::string::npos) << expected << "\n" << page1;
  const std::filesystem::path png = inst.dir / "page";
  ASSERT_EQ(platform::run_child({"pdftoppm", "-r", "30", "-png", pdf.string(), png.string()}).exit_code, 0);
  int pages = 0;
  for (auto& e : std::filesystem::directory_iterator(inst.dir))
    if (e.path().extension() == ".png") ++pages;
  EXPECT_EQ(pages, 2);
}

// A headless run and a queue run without a stateline start where each report
// starts: on a machine without a spooler kedge init names the PDF printer,
// and the job must not fall back to configuration 1 and its missing lp.
TEST(TamsuPrinting, HeadlessAndQueueRunsStartOnTheInstallationsConfiguration) {
  ASSERT_TRUE(on_path("gs"));
  struct Case {
    int start;
    const char* name;
    const char* output;  // in PRINT
    const char* begins;
  } cases[] = {
      {4, "SMITH", "SMITH.PDF", "%PDF-"},
      {4, "PRINT.Q", "SMITH.PDF", "%PDF-"},
      {1, "SMITH", "LPT1.PRN", "HI\n"},
      {1, "PRINT.Q", "LPT1.PRN", "HI\n"},
  };
  for (const Case& c : cases) {
    E2eInstallation inst;
    ASSERT_TRUE(inst.ok);
    write_smith(inst);
    write_file(inst.dir / "DATA" / "PRINT.Q", "SMITH\n");
    write_file(inst.dir / "PAK" / "1025-A.PAK", kHelloPak);
    map_device(inst, "LPT1", "file C:\\PRINT\\LPT1.PRN");
    start_printing_on(inst, c.start);
    Headless h = run_headless(inst, std::string("--print ") + c.name);
    EXPECT_EQ(h.code, 0) << c.start << " " << c.name << "\n" << h.err;
    EXPECT_EQ(h.err, "") << c.start << " " << c.name;
    EXPECT_EQ(read_file(inst.dir / "PRINT" / c.output).rfind(c.begins, 0), 0u) << c.start << " " << c.name;
  }
}

TEST(TamsuPrinting, TheTextProofHoldsThePagesRowsAndAFormFeedAfterEach) {
  E2eInstallation inst;
  ASSERT_TRUE(inst.ok);
  write_smith(inst, {{"A-1-2", "JOHN Q BORROWER"}});
  Headless h = run_headless(inst, "--print SMITH --pak E");
  EXPECT_EQ(h.code, 0) << h.err;
  const std::string proof = read_file(inst.dir / "PRINT" / "PROOF.TXT");
  EXPECT_NE(proof.find("JOHN Q BORROWER"), std::string::npos);
  // Without three bytes to take, size() - 3 would wrap around and substr would throw.
  ASSERT_GE(proof.size(), 4u);
  EXPECT_EQ(proof.substr(proof.size() - 3), "\n\f\n");
  EXPECT_EQ(proof.find("\r"), std::string::npos);
  EXPECT_EQ(proof.find(" \n"), std::string::npos) << "rows end without trailing blanks";
}

namespace {

// Everything under `dir` whose name starts with a dot or with one of `prefixes`.
std::vector<std::string> leftovers(const std::filesystem::path& dir, std::initializer_list<std::string> prefixes) {
  std::vector<std::string> found;
  for (const auto& e : std::filesystem::recursive_directory_iterator(dir)) {
    const std::string name = e.path().filename().string();
    bool match = name[0] == '.';
    for (const std::string& p : prefixes) match = match || name.rfind(p, 0) == 0;
    if (match) found.push_back(e.path().string());
  }
  return found;
}

}  // namespace

// A headless run hung up on or terminated while gs makes its PDF: gs is ended
// too, and no block, export file, PDF temporary or gs temporary is left; the
// old PDF stays.
TEST(TamsuPrinting, HeadlessTamsuEndedBySigtermOrSighupWhileGsRunsLeavesNothingBehind) {
  for (const int sig : {SIGTERM, SIGHUP}) {
    SCOPED_TRACE(sig);
    E2eInstallation inst;
    ASSERT_TRUE(inst.ok);
    write_smith(inst);
    write_file(inst.dir / "PAK" / "1025-A.PAK", kHelloPak);
    write_file(inst.dir / "PRINT" / "SMITH.PDF", "old pdf");
    test_support::TempDir bin{"fake_gs"}, tmp{"tamsu_tmp"};
    const std::filesystem::path ready = bin.path() / "ready";
    // A gs that leaves a temporary of its own, says it runs, and waits to be ended.
    write_file(bin.path() / "gs", "#!/bin/sh\n: > \"$TMPDIR/gs_fake\"\n: > '" + ready.string() + "'\nexec sleep 60\n");
    std::filesystem::permissions(bin.path() / "gs", std::filesystem::perms::owner_all);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      setenv("PATH", (bin.str() + ":" + std::getenv("PATH")).c_str(), 1);
      setenv("TMPDIR", tmp.str().c_str(), 1);
      const int null_fd = open("/dev/null", O_RDWR);
      dup2(null_fd, 0);
      dup2(null_fd, 2);
      const std::string program = inst.program("tamsu"), dir = inst.dir.string();
      execl(program.c_str(), "tamsu", "--install", dir.c_str(), "--print", "SMITH", "--config", "4",
            static_cast<char*>(nullptr));
      _exit(127);
    }
    ASSERT_TRUE(test_support::wait_for([&] { return std::filesystem::exists(ready); }));
    EXPECT_TRUE(std::filesystem::exists(inst.dir / "DATA" / "SMITH.RPS")) << "the export file is there while it prints";
    kill(pid, sig);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == sig) << status;
    EXPECT_EQ(leftovers(inst.dir, {"SMITH.RPS"}), std::vector<std::string>{});
    EXPECT_EQ(leftovers(tmp.path(), {""}), std::vector<std::string>{});
    EXPECT_EQ(read_file(inst.dir / "PRINT" / "SMITH.PDF"), "old pdf");
  }
}
