/*
 * Checks swapping, zapping and jumping between grid columns. Column 1 is the subject and columns 2
 * to 4 are comparables 1 to 3, so Alt1 means column 2. The tests snapshot columns, make one
 * current with show_market or show_rental, run the command and compare the texts afterwards. A
 * recording callback shows which grid was recomputed, and how often.
 */
#include "screens/grid_columns.h"

#include <vector>

#include "calc/grid_pages.h"
#include "commands_fixture.h"
#include "console/keyboard.h"
#include "platform/key_codes.h"

using namespace screens;

class GridColumns : public GridTest {
 protected:
  GridColumns() { fill_market(); }
  // Returns copies of the 33 market rows, so a snapshot stays as it was when the command changes
  // the fields.
  std::vector<std::string> column(int c) {
    std::vector<std::string> out;
    for (int r = 0; r < 33; ++r) out.push_back(values.get(market(c, r)));
    return out;
  }
  // Records only the grid number and calculates nothing, so the compared texts are those the
  // command itself left.
  RecomputeGrid counting() {
    return [this](int grid) { recomputed.push_back(grid); };
  }
  std::vector<int> recomputed;
};

TEST_F(GridColumns, SwapExchangesEveryFieldAndRecomputes) {
  const auto comp1 = column(2), comp3 = column(4);
  show_market(4);
  EXPECT_TRUE(swap_columns(ctx, key::Alt1, counting()));
  EXPECT_EQ(column(4), comp1);
  EXPECT_EQ(column(2), comp3);
  EXPECT_EQ(recomputed, std::vector<int>{calc::kSalesGrid});
  EXPECT_EQ(headless.text_at(3, 60, 4), "c2r0");  // comparable 3's address is shown again
  EXPECT_EQ(headless.text_at(3, 20, 4), "c4r0");
}

TEST_F(GridColumns, SwapThatChangesNothing) {
  struct Case {
    int current;
    uint16_t key;
  };
  // The first two name the column that is already current: column 3 is comparable 2, column 2 is
  // comparable 1. Alt4 and Alt6 name no comparable, and AltZ is no digit. All are refused
  // silently, without a beep.
  for (const auto& c : {Case{3, key::Alt2}, {2, key::Alt1}, {3, key::Alt4}, {3, key::Alt6}, {3, key::AltZ}}) {
    show_market(c.current);
    const auto before = column(c.current);
    EXPECT_FALSE(swap_columns(ctx, c.key, counting())) << c.key;
    EXPECT_EQ(column(c.current), before);
  }
  EXPECT_TRUE(recomputed.empty());
  EXPECT_EQ(headless.beeps(), 0);
}

TEST_F(GridColumns, SwapWithTheNarrowerColumnKeepsEveryValue) {
  // The subject's vacancies are four wide, a comparable's three.
  values.set(market(1, kVacancies), "  12");
  values.set(market(2, kVacancies), "  5");
  show_market(1);
  ASSERT_TRUE(swap_columns(ctx, key::Alt1, counting()));
  // The four-wide "  12" gives up one leading blank to fit three places.
  EXPECT_EQ(values.get(market(2, kVacancies)), " 12");
  EXPECT_EQ(values.get(market(1, kVacancies)), "  5");
  ASSERT_TRUE(swap_columns(ctx, key::Alt1, counting()));
  // Swapping back does not bring the lost blank back: the subject now holds " 12", not "  12". The
  // number is the same, the padding is not.
  EXPECT_EQ(values.get(market(1, kVacancies)), " 12");
  EXPECT_EQ(values.get(market(2, kVacancies)), "  5");

  // A text that the narrower field cannot hold: no field of either column moves.
  values.set(market(1, kVacancies), "ABCD");
  const auto subject = column(1), comp1 = column(2);
  // One field that does not fit refuses the whole swap, so the columns never end up half
  // exchanged.
  EXPECT_FALSE(swap_columns(ctx, key::Alt1, counting()));
  EXPECT_EQ(column(1), subject);
  EXPECT_EQ(column(2), comp1);
  EXPECT_EQ(headless.text_at(24, 50, 22), std::string(kTooWideToSwap));
  EXPECT_EQ(headless.beeps(), 1);
  // Both entries come from the two successful swaps above; the refused one adds none.
  EXPECT_EQ(recomputed.size(), 2u);
}

TEST_F(GridColumns, SwapInTheRentalGrid) {
  // Each text carries its column and row, such as "v4.10", so a value that lands in the wrong row
  // fails the comparison too.
  for (int c = 2; c <= 4; ++c)
    for (int r = 0; r < 35; ++r) values.set(rental(c, r), "v" + std::to_string(c) + "." + std::to_string(r));
  std::vector<std::string> comp1, comp3;
  for (int r = 0; r < 35; ++r) {
    comp1.push_back(values.get(rental(2, r)));
    comp3.push_back(values.get(rental(4, r)));
  }
  show_rental(2);
  EXPECT_TRUE(swap_columns(ctx, key::Alt3, counting()));
  for (int r = 0; r < 35; ++r) {
    EXPECT_EQ(values.get(rental(2, r)), comp3[static_cast<size_t>(r)]);
    EXPECT_EQ(values.get(rental(4, r)), comp1[static_cast<size_t>(r)]);
  }
  EXPECT_EQ(recomputed, std::vector<int>{calc::kRentalGrid});
}

TEST_F(GridColumns, ZapComp) {
  const auto subject = column(1), comp1 = column(2), comp3 = column(4);
  show_market(3);
  zap_column(ctx, counting());
  const auto fields = form.table(kMarketTable);
  for (int r = 0; r < 33; ++r) {
    // Computed fields are told by their type. Rows 29 and 32 have two decimals, hence "   0.00";
    // the other computed rows show a bare zero, also padded to seven places.
    const bool computed = fields[static_cast<size_t>(market_field(3, r))].type() == 6;
    // Computed numbers show their zero text ("0" shows the number), typed fields are empty.
    EXPECT_EQ(values.get(market(3, r)), computed ? (r == 29 || r == 32 ? "   0.00" : "      0") : "") << r;
  }
  EXPECT_EQ(column(1), subject);
  EXPECT_EQ(column(2), comp1);
  EXPECT_EQ(column(4), comp3);
  EXPECT_EQ(recomputed, std::vector<int>{calc::kSalesGrid});
}

TEST_F(GridColumns, JumpToComparable) {
  struct Case {
    bool rental;
    uint16_t key;
    std::vector<uint16_t> queued;
  };
  // In the market grid each comparable has its own letter. In the rental grid the jump is 'F' plus
  // one Tab for each comparable after the first, so CtrlF3 queues two Tabs. Keys past the third
  // comparable queue nothing.
  const Case cases[] = {
      {false, key::CtrlF1, {'I'}},
      {false, key::CtrlF2, {'J'}},
      {false, key::CtrlF3, {'K'}},
      {true, key::CtrlF1, {'F'}},
      {true, key::CtrlF2, {'F', key::Tab}},
      {true, key::CtrlF3, {'F', key::Tab, key::Tab}},
      {false, key::CtrlF4, {}},
      {true, key::CtrlF6, {}},
  };
  for (const auto& c : cases) {
    if (c.rental)
      show_rental(3);
    else
      show_market(2);
    const uint16_t result = jump_to_comparable(ctx, c.key);
    // The key itself comes back when a jump was queued, 0 when there was none.
    EXPECT_EQ(result, c.queued.empty() ? 0 : c.key);
    std::vector<uint16_t> read;
    while (con.top >= 0) read.push_back(console::get_key(con));
    EXPECT_EQ(read, c.queued) << c.key;
  }
  ctx.pos.screen = 0;
  EXPECT_EQ(jump_to_comparable(ctx, key::CtrlF1), 0);
}
