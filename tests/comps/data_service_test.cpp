// The data service screen on the headless console: the list, typing to
// narrow it, the ranges, the detail, and posting with its question.
#include "comps/data_service.h"

#include <gtest/gtest.h>

#include "comps_fixture.h"
#include "platform/key_codes.h"
#include "support/file_bytes.h"
#include "support/saved_report.h"
#include "support/written_report.h"

namespace {

using comps_test::CompsInstall;

// Gives the tests a fresh install with three stored sales, the report SMITH and a service opened
// on that report's section H. A test scripts the keys first, lets the screen run through them,
// then checks the recorded screens, the result and the report file.
class DataServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    frame::set_builtin_colours(in.settings());
    store = in.open_sqlite();
    // The sales go in out of date order and with dates in two styles, so a list sorted newest
    // first (12 Elm St, 7 Oak Rd, 40 Elmwood Ave) cannot be mistaken for the order of storing.
    comps::in_transaction(*store, [&] {
      store->add_sale(comps_test::sale("12 Elm St", "Springfield", "240000", "6/14/2024", "4", "4000"));
      store->add_sale(comps_test::sale("40 Elmwood Ave", "Shelbyville", "310000", "2023-01-05", "2", "2600"));
      store->add_sale(comps_test::sale("7 Oak Rd", "Springfield", "199000", "3/1/2024", "3", "3100"));
    });
    // An address in J-1-67 makes comparable #2 occupied. The posting test needs that for its
    // question, and needs comparable #3 left empty.
    ASSERT_TRUE(test_support::write_report(
        in.root, "SMITH", [](const form::Form&, form::FieldValues& v) { v.set_by_id("J-1-67", "5 Old Comp Ln"); }));
    ds = std::make_unique<comps::DataService>(in.console.con, in.fs, *store);
    ds->report = "SMITH";
    ds->report_path = "C:\\DATA\\SMITH.RPT";
    ds->section = 'H';
  }
  comps_test::RecordingKeys& keys() { return in.console.headless; }
  // Runs the screen on the keys; the screens at each wait for a key are in keys().seen.
  void run(std::initializer_list<uint16_t> codes) {
    keys().push_keys(codes);
    // OutOfKeys ends a screen that still waits when the script is used up. The screens seen so far
    // stay available, but result keeps the value it had before.
    try {
      result = comps::run_data_service(*ds);
    } catch (const platform::OutOfKeys&) {
    }
  }
  // Row r of the screen as it was when key k was read.
  std::string row(size_t k, int r) {
    // A script that ended early gives a readable text here instead of an index out of range. The
    // row number itself is not checked.
    return k < keys().seen.size() ? keys().seen[k][static_cast<size_t>(r)] : "<no such wait>";
  }

  // Members are destroyed in reverse order, so ds goes before the store and the console it was
  // built on. Keep this order.
  CompsInstall in;
  std::unique_ptr<comps::ComparablesStore> store;
  std::unique_ptr<comps::DataService> ds;
  comps::ServiceResult result;
};

TEST_F(DataServiceTest, ListsNewestFirstAndTypingNarrows) {
  const std::string before = test_support::file_bytes((in.root / "DATA" / "SMITH.RPT").string());
  // e l m, then x matches nothing: refused with a beep.
  run({'e', 'l', 'm', 'x', key::Backspace, key::Esc, 'o', key::Esc, key::Esc});
  // Wait k shows the screen before key k acts, counted from 0: wait 3 is the screen after e, l, m,
  // wait 4 the one after the refused x, wait 7 the one after "o".
  EXPECT_NE(row(0, 2).find(" 3 of 3 "), std::string::npos) << row(0, 2);
  EXPECT_EQ(row(0, 3).substr(2, 76), "Address            City       Sold           Price Unts    GBA Source       ");
  EXPECT_EQ(row(0, 4).substr(2, 76), "12 Elm St          Springfiel 06/14/2024   240,000    4  4,000 test         ");
  EXPECT_EQ(row(0, 5).substr(2, 8), "7 Oak Rd");
  EXPECT_EQ(row(0, 6).substr(2, 14), "40 Elmwood Ave");
  EXPECT_NE(row(3, 2).find(" 2 of 3 "), std::string::npos) << row(3, 2);
  EXPECT_NE(row(3, 2).find(" Find: elm "), std::string::npos) << row(3, 2);
  // "elm" also finds Elmwood. With Oak Rd gone, 40 Elmwood Ave moves up from row 6 to row 5, and
  // row 6 must be blanked.
  EXPECT_EQ(row(3, 5).substr(2, 14), "40 Elmwood Ave");
  EXPECT_EQ(row(3, 6).substr(2, 10), std::string(10, ' '));
  EXPECT_EQ(row(4, 2), row(3, 2));  // x changed nothing
  EXPECT_EQ(keys().beeps(), 1);
  EXPECT_NE(row(5, 2).find(" Find: el "), std::string::npos) << row(5, 2);
  EXPECT_NE(row(6, 2).find(" 3 of 3 "), std::string::npos) << row(6, 2);  // Esc dropped the search
  EXPECT_NE(row(7, 2).find(" 1 of 3 "), std::string::npos) << row(7, 2);  // "o": Oak
  EXPECT_EQ(result.end, comps::ServiceEnd::left);
  EXPECT_EQ(result.posted, 0);
  EXPECT_EQ(test_support::file_bytes((in.root / "DATA" / "SMITH.RPT").string()), before);  // Esc writes nothing
}

TEST_F(DataServiceTest, RangesNarrowByPriceAndDate) {
  keys().push_key(key::F2);
  keys().push_text("1/1/2024");
  keys().push_keys({key::Enter, key::Enter});  // sold to: none
  keys().push_text("200,000");
  keys().push_keys({key::Enter, key::Enter, key::Enter, key::Enter, key::Enter, key::Enter});
  run({key::Esc});
  // The last wait is the one that read Esc, after the ranges were closed, so the typed characters
  // need no counting. With no waits at all the subtraction wraps and row() answers "<no such
  // wait>".
  const size_t shown = keys().seen.size() - 1;
  // 7 Oak Rd is recent enough but its 199,000 is under 200,000; 40 Elmwood Ave costs enough but
  // was sold in 2023. That leaves 12 Elm St.
  EXPECT_NE(row(shown, 2).find(" 1 of 3 "), std::string::npos) << row(shown, 2);
  EXPECT_EQ(row(shown, 4).substr(2, 9), "12 Elm St");
  EXPECT_NE(row(shown, 22).find("Ranges: Sold 2024-01-01..  Price 200,000.."), std::string::npos) << row(shown, 22);
}

TEST_F(DataServiceTest, PostsIntoAColumnAfterAskingToReplaceIt) {
  // Enter on 12 Elm St; 2 asks about the sale there; N keeps it, then 3 posts at once.
  run({key::Enter, '2', 'n', '3', ' ', key::F3});
  // Wait 1 is the detail that Enter opened, wait 2 the question raised by "2", and wait 4 the
  // message after "3" posted.
  EXPECT_NE(row(1, 3).find("Comparable Sale"), std::string::npos) << row(1, 3);
  EXPECT_NE(row(1, 5).find("Address             12 Elm St"), std::string::npos) << row(1, 5);
  EXPECT_NE(row(2, 23).find("Comparable #2 holds 5 Old Comp Ln. Replace it <Y/N>? N"), std::string::npos) << row(2, 23);
  EXPECT_NE(row(4, 24).find("Posted into comparable #3 of SMITH. F3 returns to the report."), std::string::npos)
      << row(4, 24);
  EXPECT_EQ(result.end, comps::ServiceEnd::done);
  EXPECT_EQ(result.posted, 1);
  test_support::SavedReport r(in.root, "SMITH");
  // The report is read back from disk, so this checks what was written and not what the screen
  // said. The substr leaves out whatever padding follows the text.
  EXPECT_EQ(r.value("J-1-67").substr(0, 13), "5 Old Comp Ln");
  EXPECT_EQ(r.value("K-1-100").substr(0, 9), "12 Elm St");
}

}  // namespace

namespace {

TEST(SaleLine, TheSourceFitsItsColumn) {
  struct Case {
    const char* source;
    const char* shown;
  } cases[] = {
      {"SALES.CSV line 17", "SALES.CSV:17 "},
      {"SMITH comp 2", "SMITH comp 2 "},
      {"SMITH subject", "SMITH subject"},
      {"a-very-long-export-name.csv line 1", "a-very-long-e"},
  };
  for (const Case& c : cases) {
    comps::SaleRecord s = comps_test::sale("1 A St", "", "1", "");
    s.source = c.source;
    const std::string line = comps::sale_line(s);
    // Must stop the test on failure, because the substr below counts back 13 from the end and
    // needs a line at least that long.
    ASSERT_EQ(line.size(), static_cast<size_t>(comps::kSaleLineWidth));
    EXPECT_EQ(line.substr(line.size() - 13), c.shown);
  }
}

}  // namespace
