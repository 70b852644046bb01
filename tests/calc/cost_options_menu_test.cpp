// The "Cost Approach Options" menu of Alt-O: each option edited in its box,
// stored on S-1 and followed by its recalculation; the screen comes back.
#include "calc/cost_options_menu.h"

#include "calc_fixture.h"
#include "platform/key_codes.h"

namespace {

class CostOptionsMenuTest : public CalcTest {
 protected:
  // The stored value 212600 is 100 more than 171000 + 41500, so a test can tell whether the
  // indicated value was worked out again: a fresh sum gives 212500, an untouched field still reads
  // 212600.
  CostOptionsMenuTest() {
    enter_screen(form::first_screen_of('E'));
    put("E-1-29", "X");
    put("E-1-38", "    171000");
    put("E-1-39", "     41500");
    put("E-1-42", "    212600");
  }
};

TEST_F(CostOptionsMenuTest, TheMenuAndItsBoxShowTheOption) {
  // The letter opens the rounding box, the first Esc closes the box and the second leaves the
  // menu.
  backend.push_keys({'c', key::Esc, key::Esc});
  const platform::Video before = video;
  calc::cost_options_menu(ctx);
  ASSERT_TRUE(backend.first_read);
  const platform::Video& menu = *backend.first_read;
  auto row_text = [&](const platform::Video& v, int row) {
    std::string s;
    for (int c = 0; c < 80; ++c) s += static_cast<char>(v.ch(row, c));
    return s;
  };
  EXPECT_NE(row_text(menu, 7).find("Cost Approach Options"), std::string::npos);
  EXPECT_NE(row_text(menu, 9).find("Cost Approach Rounding"), std::string::npos);
  EXPECT_NE(row_text(menu, 10).find("Age/Life Method"), std::string::npos);
  EXPECT_NE(row_text(menu, 11).find("Functional % Calculation"), std::string::npos);
  for (int row = 0; row < 25; ++row) {
    // Row 23 is left out because the ratio line is written there on the way out, so it need not
    // match the earlier screen.
    if (row == 23) continue;
    EXPECT_EQ(row_text(video, row), row_text(before, row)) << row;  // all put back
  }
  // 41500 / 212600 is 19.52%; the recomputed sum 212500 would give 19.53%.
  EXPECT_EQ(backend.text_at(23, 26, 29), " Land to Value Ratio: 19.52% ");  // shown again at the end
}

// While an option is edited the status row names its kind; afterwards it is blank.
TEST_F(CostOptionsMenuTest, TheStatusRowNamesTheKindOfTheOption) {
  class KindSeen : public SnapshotBackend {
   public:
    using SnapshotBackend::SnapshotBackend;
    // The status row is copied before the key is handed over, so each entry shows what stood there
    // while the program waited.
    uint16_t read_key() override {
      kinds.push_back(text_at(24, 74, 6));
      return SnapshotBackend::read_key();
    }
    std::vector<std::string> kinds;
  };
  KindSeen seen(video);
  console::Console here(seen, block->settings());
  // This context writes to the recording backend but shares form and values with the fixture; the
  // position is copied so that it stands on the same screen.
  calc::CalcContext menu_ctx(here, form, values, position);
  menu_ctx.pos = ctx.pos;
  seen.push_keys({'c', key::Esc, 'a', key::Esc, key::Esc});
  calc::cost_options_menu(menu_ctx);
  // Five keys make five reads: entries 0, 2 and 4 belong to the menu, 1 and 3 to the option boxes.
  ASSERT_EQ(seen.kinds.size(), 5u);
  EXPECT_EQ(seen.kinds[1], "NUMBER");
  EXPECT_EQ(seen.kinds[3], "CHECK ");
  EXPECT_EQ(seen.text_at(24, 74, 6), "      ");
}

TEST_F(CostOptionsMenuTest, RoundingIsStoredAndTheIndicatedValueRecomputed) {
  backend.push_text("C5000");
  backend.push_keys({key::Enter, key::Esc});
  calc::cost_options_menu(ctx);
  EXPECT_EQ(shown("S-1-2"), "5000");
  // 212500 / 5000 is 42.5, which goes up to 43, hence 215000.
  EXPECT_EQ(shown("E-1-42"), "215000");
}

TEST_F(CostOptionsMenuTest, EscLeavesTheOptionAsItWas) {
  put("S-1-2", "  1000");
  backend.push_text("c9");
  backend.push_keys({key::Esc, key::Esc});
  calc::cost_options_menu(ctx);
  EXPECT_EQ(shown("S-1-2"), "1000");
  // A recalculation with the stored 1000 would have changed this figure, so Esc also skips the
  // recalculation.
  EXPECT_EQ(shown("E-1-42"), "212600");
}

TEST_F(CostOptionsMenuTest, AYesNoEntryKeepsItsLetterAndABadOneBecomesEmpty) {
  backend.push_text("Fy");
  backend.push_keys({key::Enter});
  backend.push_text("aq");
  // One Esc is enough for both options, because Enter in a box returns to the menu.
  backend.push_keys({key::Enter, key::Esc});
  calc::cost_options_menu(ctx);
  EXPECT_EQ(get("S-1-4"), "y");
  EXPECT_EQ(get("S-1-3"), "");
}

TEST_F(CostOptionsMenuTest, FunctionalAfterPhysicalRecomputesTheChain) {
  put("E-1-29", "");
  put("E-1-30", "X");
  put("E-1-28", "200000");
  put("E-1-31", "10");
  put("E-1-32", "5");
  put("E-1-34", "20000");
  put("E-1-35", "10000");
  backend.push_text("f");
  backend.push_keys({'Y', key::Enter, key::Esc});
  calc::cost_options_menu(ctx);
  // The functional 5% is taken from what physical depreciation leaves: 200000 - 20000 = 180000,
  // and 5% of that is 9000, not the earlier 10000. The total is then -29000, and 200000 - 29000 +
  // 41500 = 212500.
  EXPECT_EQ(shown("E-1-35"), "9000");
  EXPECT_EQ(shown("E-1-37"), "-29000");
  EXPECT_EQ(shown("E-1-42"), "212500");
}

}  // namespace
