/*
 * Checks which report headers offer which exchange keys, by asking the capability functions about
 * known, unknown and empty headers. The first test puts six keys to each header and compares the
 * answers with a row of expected flags. The second looks at the texts behind some of the flags and
 * at how strictly a header is matched.
 */
#include "screens/form_capabilities.h"

#include <gtest/gtest.h>

#include "platform/key_codes.h"
#include "report/report_header.h"

using namespace screens;

TEST(FormCapabilities, OnlyAltMReachesAHandOverForThisForm) {
  struct Case {
    std::string_view header;
    bool comps, data_service, scan, analysis;
  };
  const Case cases[] = {
      {report::kFormId, false, true, false, false},
      {"URA:", true, true, true, true},
      {"1073:", true, true, false, true},
      {"ERC:", true, false, false, false},
      {"LFR:", false, true, false, false},
      {"XYZ:", false, false, false, false},
      {"", false, false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.header);
    EXPECT_EQ(offers_handover_key(c.header, key::AltC), c.comps);
    EXPECT_EQ(offers_handover_key(c.header, key::AltE), c.comps);
    EXPECT_EQ(offers_handover_key(c.header, key::AltM), c.data_service);
    EXPECT_EQ(offers_handover_key(c.header, key::AltI), c.scan);
    EXPECT_EQ(offers_handover_key(c.header, key::AltR), c.analysis);
    EXPECT_FALSE(offers_handover_key(c.header, key::AltP));  // not table-driven
  }
}

TEST(FormCapabilities, RowsAndStoredHeaders) {
  EXPECT_EQ(scan_definition("URA:"), "URAR.SCF");
  EXPECT_EQ(analysis_command("1073:"), "QV73_&LTYPE&.COM &DATPATH&&FILE& QVCNR.TXT &PP3& VIEW");
  EXPECT_EQ(analysis_command("URA:"), "QV_&LTYPE&.COM &DATPATH&&FILE& QVURR.TXT &PP3& VIEW");
  EXPECT_FALSE(scan_definition("1025:").has_value());

  // As stored at the start of a report: the header, then whatever follows it.
  using namespace std::string_view_literals;
  // The sv suffix keeps the zero bytes, so the view is 8 characters long; a plain literal would
  // end at the first zero and test only the 5 of the header.
  EXPECT_TRUE(has_data_service("1025:\0\x05\0"sv));
  EXPECT_FALSE(has_comps("1025:\0\x05\0"sv));
  EXPECT_TRUE(has_comps("704:xyz"));
  EXPECT_FALSE(has_data_service("1025"));    // no colon, no header
  EXPECT_FALSE(has_data_service("01025:"));  // a header is matched whole
}
