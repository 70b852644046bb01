// Alt-= in a field: the calculator's total goes into the field only whole.
#include <gtest/gtest.h>

#include <string>

#include "editor_fixture.h"
#include "form/screen_directory.h"
#include "platform/key_codes.h"
#include "screens/field_editor.h"
#include "tools/calculator.h"

namespace {

class CalculatorKeyTest : public EditorTest {
 protected:
  CalculatorKeyTest() {
    session.hooks.calculator = [this](std::string& text, int& cursor) { return tools::calculator(con, text, cursor); };
  }
  // Alt-= on the site area (C-1-2, 7 columns), the expression, F3, then F1.
  void paste_into_area(const std::string& expression) {
    headless.push_key(key::AltEquals);
    headless.push_text(expression);
    headless.push_keys({key::Enter, key::F3, key::F1});
    calc.pos.field = 0;
    calc.pos.resume_field = 1;
    screens::edit_form_section(session, 'C', false, false);
  }
  const int c1 = form::screen_at('C', 1);
};

TEST_F(CalculatorKeyTest, F3PutsTheTotalIntoTheField) {
  paste_into_area("60X120");
  EXPECT_EQ(value(c1, 1), "7200");
}

TEST_F(CalculatorKeyTest, ATotalWiderThanTheFieldBeepsAndLeavesTheFieldAsItWas) {
  set_value(c1, 1, "  7200");
  const int beeps = headless.beeps();
  paste_into_area("1502.1234+0");
  EXPECT_EQ(value(c1, 1), "  7200");
  EXPECT_EQ(headless.beeps(), beeps + 1);
}

}  // namespace
