// The PCD: configurations, settings and their locks, the name lists, printer
// sections, and configuration checking on a recording printer.
#include "tamsu/pak/printer_config.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using tamsu::ParseCode;

struct PcdParts {
  // Printer, feed, paper, kind. Printers count from 1 and 0 marks a slot not in use; the other
  // three are indexes from 0 into the name lists, so N 2 0 1 1 is printer Two with Sheet, Legal
  // and File.
  std::string configs = "N 1 0 0 2\nN 2 0 1 1\nN 0 0 0 0\nN 0 0 0 0\nN 0 0 0 0\n";
  std::string settings = "T FINAL\nT 2\nT NOQUEUE\nT NORMAL\nT SPAWN\n";
  std::string printers =
      "T One\nT LPT1:\nB\nB end1\nC\nC\nC 13\nC 10\nC\nB\nB\nB\nB\nN 88 2 3 0\n*\n"
      "T Two\nT C:\\OUT.TXT\nB start2\nB end2\nC\nC\nC 13\nC 10\nC\nB\nB\nB\nB\nN 1 0 0 0\n*\n";
  std::string kinds = "T Text\nT File\nT Printer\n";
  std::string feeds = "T Sheet\n";
  std::string papers = "T Letter\nT Legal\n";
  std::string text() const {
    return "V 071387\n" + configs + "*\n" + settings + "*\n" + printers + "*\n" + kinds + "*\n*\n" + feeds + "*\n" +
           papers + "*\n";
  }
};

// The device LPT1: is kept without its colon, but the path C:\OUT.TXT keeps the one after its
// drive letter.
TEST(Pcd, ReadsConfigurationsSettingsAndNames) {
  auto h = tamsu::read_pcd_header(PcdParts{}.text());
  ASSERT_TRUE(h.ok()) << tamsu::parse_message(h.error->code) << " " << h.error->line;
  EXPECT_EQ(h.value->configs_in_use, 2);
  EXPECT_EQ(h.value->printers, 2);
  EXPECT_EQ(h.value->config(1).name, "One");
  EXPECT_EQ(h.value->config(1).device, "LPT1");
  EXPECT_EQ(h.value->config(2).device, "C:\\OUT.TXT");
  EXPECT_EQ(h.value->config(2).paper, 1);
  EXPECT_EQ(h.value->settings.default_copies, '2');
  EXPECT_EQ(h.value->settings.copies_f, 'N');
  EXPECT_EQ(h.value->settings.spawn_f, 'N');
  EXPECT_EQ(h.value->kinds.size(), 3u);
  EXPECT_EQ(h.value->papers, (std::vector<std::string>{"Letter", "Legal"}));
}

// A lock is kept as the lower case of the setting's letter. A digit has no case, so the copies
// stay '3' and their lock goes into copies_f, which is N when unlocked. LOCK, LOCKED and L all
// count as the lock word.
TEST(Pcd, LockedSettingsAreLowerCase) {
  PcdParts p;
  p.settings = "T LOCK DRAFT\nT LOCKED 3\nT LOCK QUEUE\nT L ALT\nT LOCK NOSPAWN\n";
  auto h = tamsu::read_pcd_header(p.text());
  ASSERT_TRUE(h.ok());
  EXPECT_EQ(h.value->settings.stage_f, 'd');
  EXPECT_EQ(h.value->settings.default_copies, '3');
  EXPECT_EQ(h.value->settings.copies_f, 'l');
  EXPECT_EQ(h.value->settings.queue_f, 'n');
  EXPECT_EQ(h.value->settings.order_f, 'a');
  EXPECT_EQ(h.value->settings.spawn_f, 'f');
}

// Counting stops at the first slot whose printer is 0, so the filled second slot does not count.
TEST(Pcd, NoConfigurationInUse) {
  PcdParts p;
  p.configs = "N 0 0 0 0\nN 1 0 0 0\nN 0 0 0 0\nN 0 0 0 0\nN 0 0 0 0\n";
  auto h = tamsu::read_pcd_header(p.text());
  ASSERT_TRUE(h.ok());
  EXPECT_EQ(h.value->configs_in_use, 0);
}

// One spoiled PCD with the code it must give and the line, counted from 1 over the whole text.
struct Refusal {
  std::string name;
  PcdParts parts;
  ParseCode code;
  int line;
};

void PrintTo(const Refusal& r, std::ostream* os) { *os << r.name; }

// Replaces a single group through a member pointer; the others keep their valid defaults, so the
// refusal can only come from the new text.
PcdParts with(std::string PcdParts::*part, std::string text) {
  PcdParts p;
  p.*part = std::move(text);
  return p;
}

class PcdRefusals : public ::testing::TestWithParam<Refusal> {};

TEST_P(PcdRefusals, NameTheirLine) {
  auto h = tamsu::read_pcd_header(GetParam().parts.text());
  ASSERT_TRUE(h.error);
  EXPECT_EQ(tamsu::parse_message(h.error->code), tamsu::parse_message(GetParam().code));
  EXPECT_EQ(h.error->line, GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PcdRefusals,
    ::testing::Values(
        Refusal{"copies0", with(&PcdParts::settings, "T FINAL\nT 0\nT NOQUEUE\nT NORMAL\nT SPAWN\n"),
                ParseCode::number_range, 9},
        Refusal{"stage", with(&PcdParts::settings, "T X\nT 1\nT NOQUEUE\nT NORMAL\nT SPAWN\n"), ParseCode::syntax_bad,
                8},
        Refusal{"order", with(&PcdParts::settings, "T F\nT 1\nT N\nT Z\nT SPAWN\n"), ParseCode::syntax_bad, 11},
        Refusal{"three numbers", with(&PcdParts::configs, "N 1 0 0\nN 0 0 0 0\nN 0 0 0 0\nN 0 0 0 0\nN 0 0 0 0\n"),
                ParseCode::wrong_number_count, 2},
        Refusal{"big number", with(&PcdParts::configs, "N 1 0 0 70000\nN 0 0 0 0\nN 0 0 0 0\nN 0 0 0 0\nN 0 0 0 0\n"),
                ParseCode::number_range, 2},
        Refusal{"six configs",
                with(&PcdParts::configs, "N 1 0 0 0\nN 0 0 0 0\nN 0 0 0 0\nN 0 0 0 0\nN 0 0 0 0\nN 0 0 0 0\n"),
                ParseCode::expected_end, 7},
        Refusal{"paper", with(&PcdParts::configs, "N 1 0 0 0\nN 2 0 2 0\nN 0 0 0 0\nN 0 0 0 0\nN 0 0 0 0\n"),
                ParseCode::number_range, 3},
        Refusal{"feed", with(&PcdParts::configs, "N 1 1 0 0\nN 0 0 0 0\nN 0 0 0 0\nN 0 0 0 0\nN 0 0 0 0\n"),
                ParseCode::number_range, 2},
        Refusal{"kind", with(&PcdParts::configs, "N 1 0 0 3\nN 0 0 0 0\nN 0 0 0 0\nN 0 0 0 0\nN 0 0 0 0\n"),
                ParseCode::number_range, 2},
        Refusal{"15 kinds",
                with(&PcdParts::kinds,
                     [] {
                       std::string s;
                       for (int i = 0; i < 15; ++i) s += "T K\n";
                       return s;
                     }()),
                ParseCode::expected_end, 59},
        Refusal{"11 printers",
                with(&PcdParts::printers,
                     [] {
                       std::string s;
                       for (int i = 0; i < 11; ++i) s += "T P\nT LPT1\n*\n";
                       return s;
                     }()),
                ParseCode::too_many_printers, 44},
        Refusal{"device not T", with(&PcdParts::printers, "T P\nB LPT1\n*\n"), ParseCode::wrong_line_type, 15}));

// A command's text keeps its type letter in front, with C codes turned into the character itself:
// "C 10" becomes C and a line feed. Number 11 is refused as a fault before any parsing result,
// while 3 is a possible number that this PCD lacks, so the search runs into the end of the text
// and gives a parse error.
TEST(Pcd, LoadptReadsOnePrinterSection) {
  const std::string pcd = PcdParts{}.text();
  auto two = tamsu::loadpt(pcd, 2, 3, 1);
  ASSERT_TRUE(two.ok()) << tamsu::parse_message(two.error->code) << " " << two.error->line;
  EXPECT_EQ(two.value->name, "Two");
  EXPECT_EQ(two.value->commands[tamsu::start_cmd].text, "Bstart2");
  EXPECT_EQ(two.value->commands[tamsu::lf_cmd].text, "C\n");
  auto one = tamsu::loadpt(pcd, 1, 3, 1);
  ASSERT_TRUE(one.ok());
  EXPECT_EQ(one.value->check_char, 88);
  EXPECT_EQ(one.value->left_offset, 2);
  EXPECT_EQ(one.value->print_mode, 3);
  EXPECT_EQ(tamsu::loadpt(pcd, 11, 3, 1).fault, "loadpt() Bad config table value? location=11");
  auto missing = tamsu::loadpt(pcd, 3, 3, 1);
  ASSERT_TRUE(missing.error);
  EXPECT_EQ(missing.error->code, ParseCode::premature_eof);
}

// Records what configuration checking does to the printer.
class RecordingPrinter : public tamsu::PrinterPort {
 public:
  bool is_open() const override { return open_; }
  tamsu::Fault open() override {
    open_ = true;
    log.push_back("open");
    return std::nullopt;
  }
  tamsu::Fault close() override {
    open_ = false;
    log.push_back("close");
    return std::nullopt;
  }
  // Logs the command before deciding on the result, so one that fails still shows in the log. Only
  // the text "Bfail" fails.
  tamsu::Fault run_command(const tamsu::PakCommand& c) override {
    log.push_back(c.text);
    return c.text == "Bfail" ? tamsu::Fault("prtopen() open error: test") : std::nullopt;
  }
  void show_printer() override { log.push_back("show"); }
  std::vector<std::string> log;

 private:
  bool open_ = false;
};

// The state carries over from call to call: each step starts from the configuration the step
// before left, and the log is cleared between them to show one call's work.
TEST(ConfigOk, SwitchesToTheConfigurationWithThePaperAroundEndAndStart) {
  const std::string pcd = PcdParts{}.text();
  auto header = tamsu::read_pcd_header(pcd);
  ASSERT_TRUE(header.ok());
  tamsu::PrintState st;
  st.config_check = 'N';
  tamsu::PrinterDef printer = *tamsu::loadpt(pcd, 1, 3, 1).value;
  RecordingPrinter port;
  // The callback replaces the same printer object that the switch was given. The old end string
  // must therefore go out before the load and the new start string after it, which is the order
  // the log checks.
  tamsu::ConfigSwitch sw{port, printer, [&](int n) -> tamsu::Fault {
                           printer = *tamsu::loadpt(pcd, n, 3, 1).value;
                           port.log.push_back("loadpt " + std::to_string(n));
                           return std::nullopt;
                         }};
  port.open();
  port.log.clear();
  // The last two numbers are the draft paper and the final paper. `letter` is Letter only in the
  // final stage; its draft paper is 1, Legal.
  tamsu::PakBlock letter{"a", false, 1, 1, 0, 1, 0, {}}, legal{"b", false, 1, 1, 0, 0, 1, {}};
  ASSERT_FALSE(tamsu::config_ok(st, *header.value, letter, sw));
  EXPECT_EQ(port.log, std::vector<std::string>{"show"});
  port.log.clear();
  ASSERT_FALSE(tamsu::config_ok(st, *header.value, legal, sw));
  EXPECT_EQ(st.cur_config, 2);
  EXPECT_EQ(port.log, (std::vector<std::string>{"Bend1", "close", "loadpt 2", "open", "Bstart2", "show"}));
  port.log.clear();
  st.stage_f = 'd';  // the draft paper of `legal` is Letter
  ASSERT_FALSE(tamsu::config_ok(st, *header.value, legal, sw));
  EXPECT_EQ(st.cur_config, 1);
  EXPECT_EQ(port.log, (std::vector<std::string>{"Bend2", "close", "loadpt 1", "open", "B", "show"}));
  port.log.clear();
  // In draft `letter` wants Legal and the current configuration has Letter, so a switch would be
  // due; the empty log shows that 'F' turns off the check and the display too.
  st.config_check = 'F';
  ASSERT_FALSE(tamsu::config_ok(st, *header.value, letter, sw));
  EXPECT_TRUE(port.log.empty());
  st.config_check = 'N';
  st.stage_f = 'X';
  EXPECT_EQ(tamsu::config_ok(st, *header.value, letter, sw).value_or(""), "config_ok()");
}

// The fault comes from the end string, the first step of a switch, so the old printer stays open
// and no other is loaded.
TEST(ConfigOk, AFailingPrinterCommandIsTheFault) {
  const std::string pcd = PcdParts{}.text();
  auto header = tamsu::read_pcd_header(pcd);
  tamsu::PrintState st;
  tamsu::PrinterDef printer = *tamsu::loadpt(pcd, 1, 3, 1).value;
  printer.commands[tamsu::end_cmd].text = "Bfail";
  RecordingPrinter port;
  tamsu::ConfigSwitch sw{port, printer, [&](int) -> tamsu::Fault { return "not reached"; }};
  port.open();
  tamsu::PakBlock legal{"b", false, 1, 1, 0, 0, 1, {}};
  EXPECT_EQ(tamsu::config_ok(st, *header.value, legal, sw).value_or(""), "prtopen() open error: test");
  EXPECT_TRUE(port.is_open());
}

// Paper 9 stands for both stages, so the result does not depend on stage_f, and no configuration
// has it. The printer can stay empty because no command is sent.
TEST(ConfigOk, NoConfigurationWithThePaperKeepsTheCurrentOne) {
  const std::string pcd = PcdParts{}.text();
  auto header = tamsu::read_pcd_header(pcd);
  tamsu::PrintState st;
  tamsu::PrinterDef printer;
  RecordingPrinter port;
  tamsu::ConfigSwitch sw{port, printer, [&](int) -> tamsu::Fault { return "not called"; }};
  tamsu::PakBlock odd{"c", false, 1, 1, 0, 9, 9, {}};
  ASSERT_FALSE(tamsu::config_ok(st, *header.value, odd, sw));
  EXPECT_EQ(st.cur_config, 1);
  EXPECT_EQ(port.log, std::vector<std::string>{"show"});
}

// The order is the letter behind the type letter in the command text, in upper case: "Bi" gives
// 'I' for 0, and the next call with 1 gives 'N'. `remembered` must outlive the calls, as they
// share it. A resumed job is refused.
TEST(PrinterOrder, APageModePrinterGivesItsOwnOrder) {
  tamsu::PrintState st;
  tamsu::PrinterDef p;
  p.print_mode = 3;
  p.commands[tamsu::pos_mark_cmd] = {"Bi", 0, 0};
  char remembered = 0;
  EXPECT_TRUE(tamsu::printer_order(st, p, 0, remembered));
  EXPECT_EQ(st.order_f, 'I');
  EXPECT_TRUE(tamsu::printer_order(st, p, 1, remembered));
  EXPECT_EQ(st.order_f, 'N');
  st.resume = true;
  EXPECT_FALSE(tamsu::printer_order(st, p, 0, remembered));
}

}  // namespace
