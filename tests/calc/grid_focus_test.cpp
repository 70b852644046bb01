/*
 * Moves the cursor through the rental and market grids and checks the focused column, its heading
 * colour and the screen position that follows. Field entry marks the column and narrows the
 * position to it; the after-field pass then decides whether a key stays, changes column or leaves
 * the screen. A result of -1 means the next screen and -2 the one before, so tests enter a field
 * first and then leave it with a key.
 */
#include "calc/grid_focus.h"

#include "calc/dispatch.h"
#include "calc/grid_pages.h"
#include "calc_fixture.h"
#include "platform/key_codes.h"

namespace {

constexpr int kF = 10, kG1 = 11, kG2 = 12, kH = 13, kI = 14, kJ = 15, kK = 16, kL = 17;

// Keeps the position in step with the editor, because the after-field rules depend on the field
// and column that the entry pass left behind.
class GridFocusTest : public CalcTest {
 protected:
  // The editor enters a field of a grid screen with the cursor coming from `from`.
  void enter_field(int screen, int from, int field, int key = key::Enter) {
    enter_screen(screen, from);
    EXPECT_EQ(calc::run_field_entry(ctx, field, key), field);
    // The entry pass does not set the current field here, and the after-field call that follows
    // leaves from it.
    ctx.pos.field = field;
  }
  // The editor's move after a result of -1 or -2 or a page key.
  int next_screen(int result) const { return result == -2 ? ctx.pos.screen - 1 : ctx.pos.screen + 1; }
};

TEST_F(GridFocusTest, GridPagesAndTheirColumns) {
  const calc::GridPage* rental = calc::grid_page_of_screen(kF);
  ASSERT_TRUE(rental);
  EXPECT_EQ(rental->table, form::table_of(kF));
  // The four market screens share one grid page, each showing the focus in a different column of
  // the same field table.
  for (int s : {kH, kI, kJ, kK}) EXPECT_EQ(calc::grid_page_of_screen(s), calc::grid_page_of_screen(kH));
  for (int s : {kG1, kG2, kL, -1, 29}) EXPECT_FALSE(calc::grid_page_of_screen(s));
  const calc::GridPage& market = *calc::grid_page_of_screen(kH);
  struct Case {
    const calc::GridPage* grid;
    int column, first_field, end;
  };
  // Fields count from 0 and the end is exclusive. Market columns start 33 apart but just 29 fields
  // can be reached, so column 2 runs from 33 to 62. Rental columns start at number 2 and all 35 of
  // their fields are reachable.
  for (Case c : {Case{&market, 1, 0, 29}, Case{&market, 2, 33, 62}, Case{&market, 4, 99, 128}, Case{rental, 2, 0, 35},
                 Case{rental, 4, 70, 105}}) {
    EXPECT_EQ(calc::column_of(*c.grid, c.first_field), c.column);
    EXPECT_EQ(calc::reachable_end(form, *c.grid, c.column), c.end) << c.column;
  }
  EXPECT_EQ(calc::first_column(*rental), 2);
  // The last rental column ends at 105, so that index belongs to no column and gives 0.
  EXPECT_EQ(calc::column_of(*rental, 105), 0);
  const auto texts = form::static_texts(kH);
  EXPECT_EQ(texts[market.heading[0]].text, "Subject Unit");
  EXPECT_EQ(form::static_texts(kF)[rental->heading[1]].text, "Comparable #1");
}

TEST_F(GridFocusTest, EnteringAColumnMarksItsHeadingAndNarrowsTheScreenToIt) {
  enter_field(kH, -1, 0);
  EXPECT_EQ(backend.attr_at(2, 3), attr(5));  // "Subject Unit"
  // Field 34 lies in column 2, which starts at 33, so the focus moves to section I, the old
  // heading loses its mark and the stop count becomes 33 + 29 = 62.
  enter_field(kH, 0, 34);
  EXPECT_EQ(backend.attr_at(2, 3), attr(1));
  EXPECT_EQ(backend.text_at(2, 23, 13), "Comparable #1");
  EXPECT_EQ(backend.attr_at(2, 23), attr(5));
  EXPECT_EQ(ctx.pos.grid_column, 2);
  EXPECT_EQ(ctx.pos.section, 'I');
  EXPECT_EQ(ctx.pos.column_first_field, 33);
  EXPECT_EQ(ctx.pos.stop_count, 62);
}

TEST_F(GridFocusTest, KeyMinusOneMarksTheColumnButKeepsTheFocus) {
  enter_screen(kH, -1);
  calc::run_field_entry(ctx, 40, -1);
  EXPECT_EQ(ctx.pos.grid_column, 2);
  // An ordinary key would have moved the section to I, as field 40 is in column 2.
  EXPECT_EQ(ctx.pos.section, 'H');
  EXPECT_EQ(backend.attr_at(2, 23), attr(5));
}

TEST_F(GridFocusTest, NothingHappensOutsideTheGrids) {
  enter_screen(kG1, 3);
  EXPECT_EQ(calc::column_focus_on_entry(ctx, 4, key::Enter), 4);
  EXPECT_EQ(calc::run_after_field(ctx, 1, key::Enter), 1);
  EXPECT_EQ(ctx.pos.section, 'G');
  EXPECT_EQ(ctx.pos.screen, kG1);
}

TEST_F(GridFocusTest, UpFromTheFirstFieldOfAColumnGoesToTheLastReachableFieldBefore) {
  struct Case {
    int screen, field, proposed;
    char section;
    int resume, grid_column;
  };
  // I-1-34 to H-1-29; L-1-1 to K-1-128; G-1-1 to F-1-105.
  for (Case c : {Case{kI, 33, 28, 'H', 28, 2}, Case{kL, 0, -1, 'K', 127, 4}, Case{kG1, 0, -1, 'F', 104, 4}}) {
    // After the move back, the stop count carries the field to resume at, one less than the
    // earlier column's reachable end: 29 - 1 = 28, 128 - 1 = 127 and 105 - 1 = 104.
    SCOPED_TRACE(c.screen);
    if (form::is_grid_screen(c.screen))
      enter_field(c.screen, -1, c.field);
    else
      enter_screen(c.screen, c.field);
    const int result = calc::run_after_field(ctx, c.proposed, key::Up);
    EXPECT_EQ(result, -2);
    EXPECT_EQ(next_screen(result), c.screen - 1);
    EXPECT_EQ(ctx.pos.section, c.section);
    EXPECT_EQ(ctx.pos.stop_count, c.resume);
    EXPECT_EQ(ctx.pos.grid_column, c.grid_column);
  }
}

TEST_F(GridFocusTest, UpInTheRentalGridStaysOnTheScreenUntilItsFirstColumn) {
  enter_field(kF, -1, 35);
  // Field 35 opens column 3 and 34 closes column 2 on the same screen, so the proposal stands and
  // just the column changes.
  EXPECT_EQ(calc::run_after_field(ctx, 34, key::Up), 34);
  EXPECT_EQ(ctx.pos.grid_column, 2);
  enter_field(kF, 35, 0);
  EXPECT_EQ(calc::run_after_field(ctx, -1, key::Up), -2);
  enter_field(kH, -1, 0);
  EXPECT_EQ(calc::run_after_field(ctx, -1, key::Up), -2);  // G-2 is no grid page
}

TEST_F(GridFocusTest, EnterPastAColumnsEnd) {
  // Rental comparables #1 and #2 go on into the next column, #3 to the rent schedule.
  enter_field(kF, -1, 34);
  EXPECT_EQ(calc::run_after_field(ctx, 35, key::Enter), 35);
  EXPECT_EQ(ctx.pos.grid_column, 3);
  enter_field(kF, 34, 35);
  EXPECT_EQ(ctx.pos.stop_count, 70);
  EXPECT_EQ(backend.attr_at(3, 32), attr(5));  // "Comparable #2"
  EXPECT_EQ(backend.attr_at(3, 6), attr(1));
  enter_field(kF, -1, 104);
  // 105 is past the last rental column, so there is no column to go on to and the screen ends.
  EXPECT_EQ(calc::run_after_field(ctx, 105, key::Down), -1);
  EXPECT_EQ(next_screen(-1), kG1);
  // The market grid's columns are screens: the end of a column ends the screen.
  enter_field(kI, -1, 61);
  // 61 is the last reachable field of column 2, and the proposed 66 already belongs to column 3,
  // which is another screen.
  EXPECT_EQ(calc::run_after_field(ctx, 66, key::Enter), -1);
  // Enter on the subject's GBA skips its rent, fed from the rent schedule: the column ends.
  enter_field(kH, -1, 27);
  // 28 is still below the column's reachable end of 29, yet the result is -1, so the bound alone
  // does not decide this case.
  EXPECT_EQ(calc::run_after_field(ctx, 28, key::Enter), -1);
}

TEST_F(GridFocusTest, TabIntoAnotherColumnMovesTheScreenToIt) {
  enter_field(kH, -1, 0);
  EXPECT_EQ(calc::run_after_field(ctx, 33, key::Tab), 33);
  EXPECT_EQ(ctx.pos.grid_column, 2);
  EXPECT_EQ(ctx.pos.section, 'I');
  EXPECT_EQ(ctx.pos.screen, kI);
  EXPECT_EQ(ctx.pos.stop_count, 62);
  EXPECT_EQ(ctx.pos.column_first_field, 33);
  // Field 99 opens column 4, so Shift-Tab to 66 goes back to column 3 and screen J.
  ctx.pos.field = 99;
  EXPECT_EQ(calc::run_after_field(ctx, 66, key::ShiftTab), 66);
  EXPECT_EQ(ctx.pos.screen, kJ);
  EXPECT_EQ(ctx.pos.resume_field, 0);
  EXPECT_EQ(ctx.pos.start_field, 0);
}

TEST_F(GridFocusTest, PageKeysTreatTheWholeGridAsOneScreen) {
  struct Case {
    int screen, key, lands_on;
  };
  for (Case c :
       {Case{kH, key::PgDn, kL}, Case{kI, key::PgDn, kL}, Case{kJ, key::PgDn, kL}, Case{kK, key::PgDn, kL},
        Case{kH, key::PgUp, kG2}, Case{kI, key::PgUp, kG2}, Case{kJ, key::PgUp, kG2}, Case{kK, key::PgUp, kG2},
        Case{kL, key::PgUp, kH}, Case{kG2, key::PgDn, kH}, Case{kG1, key::PgUp, kF}, Case{kF, key::PgDn, kG1}}) {
    SCOPED_TRACE(testing::Message() << c.screen << " " << c.key);
    // At the end-of-screen question...
    enter_screen(c.screen, 0);
    calc::grid_page_change(ctx, c.key);
    // The call parks the position at the edge of the grid, and the editor's usual single step then
    // leaves it: Page Down on H must set K for the step to reach L. Page Up from L must set I, so
    // that the step lands on H, the grid's first screen.
    EXPECT_EQ(c.key == key::PgDn ? ctx.pos.screen + 1 : ctx.pos.screen - 1, c.lands_on);
    // ...and leaving a field with the key.
    enter_screen(c.screen, 0);
    const int result = calc::run_after_field(ctx, -1, c.key);
    EXPECT_EQ(c.key == key::PgDn ? ctx.pos.screen + 1 : ctx.pos.screen - 1, c.lands_on);
    // The result is -1 for Page Up as well, so the direction has to come from the key and not from
    // the result.
    EXPECT_EQ(result, -1);
  }
}

TEST_F(GridFocusTest, DisplayOffLeavesTheHeadingsAlone) {
  ctx.display_on = 0;
  enter_field(kH, -1, 40);
  EXPECT_EQ(backend.attr_at(2, 23), 0x07);
  // The focus still moves with the display off; just the heading colours are left out.
  EXPECT_EQ(ctx.pos.section, 'I');
}

}  // namespace
