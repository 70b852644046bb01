// The free text of a choice head whose group may hold a text: keys that only
// end the text editor must not start it again and again.
#include <gtest/gtest.h>

#include "editor_fixture.h"
#include "platform/key_codes.h"
#include "screens/field_editor.h"

namespace {

constexpr int kD3 = 8;  // D-3-1 "Quality Of Construction:", a head with three choices
constexpr uint16_t kCtrlC = 3, kCtrlR = 18;

class ChoiceHeadText : public EditorTest {
 protected:
  int walk_d3(std::initializer_list<uint16_t> keys) {
    headless.push_keys(keys);
    calc.pos.field = 0;
    calc.pos.resume_field = 0;
    position.resume_flag = true;
    position.resume_screen = 2;
    return screens::edit_form_section(session, 'D', false, false);
  }
};

TEST_F(ChoiceHeadText, KeysThatOnlyEndTheEditorAreIgnoredInTheHeadText) {
  for (uint16_t k : {kCtrlC, kCtrlR}) {
    set_value(kD3, 0, "");
    set_value(kD3, 2, "X");
    // The key starts the head's text (the marks go); in the text it does nothing.
    EXPECT_EQ(walk_d3({k, 'A', 'B', k, 'C', key::Enter, key::F1}), key::F1) << k;
    EXPECT_EQ(value(kD3, 0), "ABC") << k;
    EXPECT_EQ(value(kD3, 2), "") << k;
    EXPECT_EQ(calc.pos.field, 4) << k;
  }
}

}  // namespace
