// What the form session installs for the calculations: the one field painter
// (a recomputed field looks exactly as the screen draws it) and Alt-O.
#include <gtest/gtest.h>

#include "calc/field_access.h"
#include "editor_fixture.h"
#include "form/field_types.h"
#include "platform/key_codes.h"
#include "screens/draw_page.h"

namespace {

class CalcHooksTest : public EditorTest {
 protected:
  void show(char section) {
    calc.pos.screen = form::first_screen_of(section);
    calc::refresh_field_access(calc);
  }
};

TEST_F(CalcHooksTest, NumbersAreUnderscoresThenTheTextInTheFormatColour) {
  show('H');
  values.set_by_id("H-1-30", "  12.50");  // computed, row 19 col 11, display colour 8
  values.set_by_id("H-1-3", "9");         // typed number at row 5 col 0
  calc::redraw_field(calc, *form::find_field("H-1-30"));
  calc::redraw_field(calc, *form::find_field("H-1-3"));
  EXPECT_EQ(at(19, 11, 7), "  12.50");
  EXPECT_EQ(headless.attr_at(19, 11), attr(8));
  EXPECT_EQ(at(5, 0, 7), "9______");
  EXPECT_EQ(headless.attr_at(5, 0), attr(screens::kValueColour));
  EXPECT_EQ(headless.attr_at(5, 1), attr(6));
}

// Every field of the cost approach, repainted over the empty screen, gives
// the cells that draw_page gives the filled one.
TEST_F(CalcHooksTest, ARepaintMatchesTheDrawnScreen) {
  show('E');
  const int table = form::table_of(calc.pos.screen);
  const auto fields = form.field_table(calc.pos.screen);
  screens::ScreenState shown_screen;
  shown_screen.screen = calc.pos.screen;
  screens::draw_screen(con, shown_screen, form, values);
  for (size_t i = 0; i < fields.size(); ++i)
    values.set(form::FieldRef{table, static_cast<int>(i)}, form::is_check_type(fields[i].type()) ? "X" : "12");
  for (size_t i = 0; i < fields.size(); ++i) calc::redraw_field(calc, form::FieldRef{table, static_cast<int>(i)});
  const auto repainted = video.cells;
  screens::draw_screen(con, shown_screen, form, values);
  EXPECT_EQ(repainted, video.cells);
}

}  // namespace

namespace {

// Alt-O reaches the cost approach options only on E-1; elsewhere it does nothing.
TEST_F(CalcHooksTest, AltOOpensTheCostOptionsOnlyOnTheCostApproach) {
  ASSERT_TRUE(session.hooks.cost_options);
  headless.push_keys({key::Esc});
  show('A');
  calc.pos.section = 'A';
  session.hooks.cost_options();
  EXPECT_EQ(headless.keys_left(), 1u);
  show('E');
  calc.pos.section = 'E';
  calc.pos.page = 0;
  session.hooks.cost_options();
  EXPECT_EQ(headless.keys_left(), 0u);  // the menu read the Esc that leaves it
}

}  // namespace
