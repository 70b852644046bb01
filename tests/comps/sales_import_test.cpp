/*
 * Feeds CSV text to import_sales() and checks the summary it returns against what the store then
 * holds. A bad row is refused by line number and the others go in, but a missing address column or
 * a locked database ends the whole import with an exception and leaves nothing behind. The
 * character set is decided for the file as a whole.
 */
#include "comps/sales_import.h"

#include <gtest/gtest.h>

#include "comps_fixture.h"

namespace {

using comps::SalesMapping;

TEST(SalesImport, RefusedLinesAreNamedAndTheRestImported) {
  comps_test::CompsInstall in;
  auto store = in.open_sqlite();
  const std::string csv =
      "Address,City,Sale Price,Sale Date,Units,GBA\r\n"
      "12 Elm St,Springfield,\"$1,250,000\",6/14/2024,4,\"4,000\"\r\n"
      "\"40 Elmwood Ave\nRear\",Shelbyville,310000,2023-01-05,2,2600\r\n"
      "7 Oak Rd,Springfield,cheap,3/1/2024,3,3100\r\n"
      ",Nowhere,1,,,\r\n"
      "9 Pine Ct,Ogdenville,199000,3/1/2024,3,3100\r\n";
  const auto s = comps::import_sales(*store, csv, "SALES.CSV", SalesMapping::defaults(), 42);
  EXPECT_EQ(s.imported, 3);
  ASSERT_EQ(s.refused.size(), 2u);
  EXPECT_EQ(s.refused[0], (std::pair<int, std::string>{5, "the sale price \"cheap\" is no amount"}));
  EXPECT_EQ(s.refused[1].first, 6);
  EXPECT_EQ(comps::import_summary_text(s), "3 imported, 2 refused (see lines 5, 6)");
  const auto found = store->search({"elm"}, 10);
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0].price, "1250000");
  EXPECT_EQ(found[0].gba_value, 4000);
  EXPECT_EQ(found[0].source, "SALES.CSV line 2");
  EXPECT_EQ(found[0].added, 42);
  // A sale spread over several lines is named by its first.
  EXPECT_EQ(found[1].source, "SALES.CSV line 3");
}

TEST(SalesImport, EncodingIsChosenPerFile) {
  struct Case {
    const char* name;
    // A file that is valid UTF-8 is read as such, otherwise as Latin-1: a lone E9 before a blank
    // is no valid UTF-8. Both forms of the accented e end as 82, and a character without a PC
    // equivalent becomes "?" and is counted. Some literals are split because a hex escape would
    // swallow a following "a".
    std::string bytes;
    std::string address;  // in the PC set
    int replaced;
    bool latin1;
  } cases[] = {
      {"UTF-8", "Address\n5 Caf\xC3\xA9 \xE2\x82\xAC Rd\n", "5 Caf\x82 ? Rd", 1, false},
      {"Latin-1",
       "Address\n5 Caf\xE9 Pe\xF1"
       "a\n",
       "5 Caf\x82 Pe\xA4"
       "a",
       0, true},
      {"Latin-1 without a PC character", "Address\n5 \xBE Rd\n", "5 ? Rd", 1, true},
  };
  for (const Case& c : cases) {
    // A new install per case, so the search for everything finds that case's sale alone.
    comps_test::CompsInstall in;
    auto store = in.open_sqlite();
    const auto s = comps::import_sales(*store, c.bytes, "X.CSV", SalesMapping::defaults(), 1);
    EXPECT_EQ(s.latin1, c.latin1) << c.name;
    EXPECT_EQ(s.replaced_characters, c.replaced) << c.name;
    const auto found = store->search({}, 10);
    ASSERT_EQ(found.size(), 1u) << c.name;
    EXPECT_EQ(found[0].address, c.address) << c.name;
  }
  comps::ImportSummary s;
  s.imported = 1204;
  // The reasons can stay empty, as the summary text names just the line numbers.
  s.refused = {{17, ""}, {90, ""}, {311, ""}};
  s.replaced_characters = 2;
  EXPECT_EQ(comps::import_summary_text(s),
            "1,204 imported, 3 refused (see lines 17, 90, 311); 2 characters the PC cannot show became \"?\"");
}

TEST(SalesImport, AFileWithoutAnAddressColumnImportsNothing) {
  comps_test::CompsInstall in;
  auto store = in.open_sqlite();
  // "Street" is not among the default names for the address, and without an address no row could
  // be stored.
  EXPECT_THROW(comps::import_sales(*store, "Street,Price\n1 A St,5\n", "X.CSV", SalesMapping::defaults(), 1),
               std::invalid_argument);
  EXPECT_EQ(store->count_all(), 0);
}

TEST(SalesImport, ADatabaseFailureMidwayLeavesItAsItWas) {
  comps_test::CompsInstall in;
  auto store = in.open_sqlite();
  store->add_sale(comps_test::sale("1 Kept", "", "1", ""));
  // Another connection holds the write lock: the import gives up whole.
  auto other = in.open_sqlite();
  // The open transaction with a sale in it keeps the write lock until the rollback below, so the
  // import meets it on its first write at the latest.
  other->begin();
  other->add_sale(comps_test::sale("2 Other", "", "1", ""));
  auto blocked = in.open_sqlite(50);
  try {
    comps::import_sales(*blocked, "Address\n3 New\n", "X.CSV", SalesMapping::defaults(), 1);
    FAIL() << "imported past a lock";
  } catch (const comps::StoreError& e) {
    EXPECT_EQ(e.kind(), comps::StoreError::Kind::locked);
    EXPECT_NE(std::string(e.what()).find("C:\\DATA\\COMPS.DB is locked"), std::string::npos) << e.what();
  }
  other->rollback();
  // "2 Other" was rolled back and "3 New" never got in, which leaves "1 Kept".
  EXPECT_EQ(store->count_all(), 1);
}

}  // namespace
