// The replacement tokens of command texts and the hard replace.
#include "tamsu/interpreter/replace.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using tamsu::ReplaceStatus;

// Runs tamsu::replace over a table of command texts and compares the status, the text and the
// warning it gives. This function builds the values the tokens draw on, and a row may name another
// report to see how the paths change. The last test, outside the table, passes a destination size
// of its own.
tamsu::ReplaceValues values(const std::string& report = "SMITH") {
  tamsu::ReplaceValues v;
  // Without a dot, find gives npos and substr keeps the whole name.
  v.file = report.substr(0, report.find('.'));
  v.paths = {{"DATPATH", "C:\\DATA\\"},
             {"DEFPATH", "C:\\DEF\\"},
             {"PIMPATH", "C:\\PIM\\"},
             {"ADDPATH", "C:\\ADD\\"},
             {"PAKPATH", "C:\\PAK\\"}};
  v.def_path = "C:\\DEF\\";
  // The first eight characters decide, so a longer name that begins with DEFAULTS counts too.
  v.defaults_report = report.substr(0, 8) == "DEFAULTS";
  v.client = 42;
  v.outdev = "LPT1";
  // Set in lower case on purpose: the row with &ORDER& expects "I".
  v.order_f = 'i';
  v.prt_line = 7;
  // A name without a photo gives an empty string, which the &PHOTO2& row expects as a replacement
  // by nothing, not as a failure.
  v.photo = [](std::string_view name) { return name == "PHOTO1" ? std::string("C:\\PIM\\SMITH.P1") : std::string(); };
  return v;
}

struct Case {
  std::string source;
  ReplaceStatus status;
  std::string text;
  std::string warning;
  // Last and with a default, so that a row names a report just when it needs another one.
  std::string report = "SMITH";
};

// GoogleTest finds this by the argument's namespace and prints the source text for a failing row.
void PrintTo(const Case& c, std::ostream* os) { *os << c.source; }

class Replace : public ::testing::TestWithParam<Case> {};

TEST_P(Replace, GivesItsTextOrItsWarning) {
  const Case& c = GetParam();
  tamsu::Replaced r = tamsu::replace(c.source, values(c.report), 3, 4);
  EXPECT_EQ(r.status, c.status);
  EXPECT_EQ(r.text, c.text);
  EXPECT_EQ(r.warning, c.warning);
}

// The last three rows mark the length limit of the result. &PAKPATH& becomes 7 characters, so 118
// more make 125 and pass, while 119 more make 126 and fail. A warning quotes the first 35
// characters of the source, here 9 of the token and 26 of the rest.
INSTANTIATE_TEST_SUITE_P(
    Cases, Replace,
    ::testing::Values(Case{"COPY X", ReplaceStatus::unchanged, "", ""}, Case{"", ReplaceStatus::unchanged, "", ""},
                      Case{"&DATPATH&&FILE&.RPT", ReplaceStatus::replaced, "C:\\DATA\\SMITH.RPT", ""},
                      Case{"&DATPATH&&FILE&.RPT", ReplaceStatus::replaced, "C:\\DEF\\DEFAULTS.RPT", "", "DEFAULTS"},
                      Case{"&DATPATH& &FILE&", ReplaceStatus::replaced, "C:\\DATA\\ DEFAULTS", "", "DEFAULTS"},
                      Case{"&PIMPATH&&FILE&", ReplaceStatus::replaced, "C:\\PIM\\DEFAULTS", "", "DEFAULTS"},
                      Case{"A && B", ReplaceStatus::failed, "", "hard_replace() block 3, com 4 <A && B>"},
                      Case{"A &&&& B", ReplaceStatus::replaced, "A & B", ""},
                      Case{"ends &", ReplaceStatus::failed, "", "replace() block 3, com 4 <ends &>"},
                      Case{"&NOSUCH& x", ReplaceStatus::failed, "", "hard_replace() block 3, com 4 <&NOSUCH& x>"},
                      Case{"&PHOTO1&", ReplaceStatus::replaced, "C:\\PIM\\SMITH.P1", ""},
                      Case{"&PHOTO2&", ReplaceStatus::replaced, "", ""},
                      Case{"N1&PP3&", ReplaceStatus::replaced, "N1FALSE", ""},
                      Case{"&CLIENT&.PAK", ReplaceStatus::replaced, "42.PAK", ""},
                      Case{"&APPR&.PAK", ReplaceStatus::replaced, ".PAK", ""},
                      Case{"&OUTDEV& &ORDER& &PRTLINE& &PIC&&APIC&", ReplaceStatus::replaced, "LPT1 I 7 N1", ""},
                      Case{"&file&", ReplaceStatus::failed, "", "hard_replace() block 3, com 4 <&file&>"},
                      Case{std::string(126, 'x'), ReplaceStatus::failed, "",
                           "replace() block 3, com 4 <" + std::string(35, 'x') + ">"},
                      Case{"&PAKPATH&" + std::string(119, 'x'), ReplaceStatus::failed, "",
                           "replace() block 3, com 4 <&PAKPATH&" + std::string(26, 'x') + ">"},
                      Case{"&PAKPATH&" + std::string(118, 'x'), ReplaceStatus::replaced,
                           "C:\\PAK\\" + std::string(118, 'x'), ""}));

TEST(Replace, ADestinationOf128BytesIsFatal) {
  tamsu::Replaced r = tamsu::replace("&FILE&", values(), 0, 0, 128);
  EXPECT_TRUE(r.fatal);
  EXPECT_EQ(r.warning, "replace() hstr[] to small");
}

}  // namespace
