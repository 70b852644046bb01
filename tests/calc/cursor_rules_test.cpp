#include "calc/cursor_rules.h"

#include <utility>
#include <vector>

#include "calc/dispatch.h"
#include "calc_fixture.h"
#include "platform/key_codes.h"

namespace {

struct Case {
  const char* screen;  // "C-1"
  int field;           // being left
  std::vector<std::pair<const char*, const char*>> values;
  int proposed;
  int key;
  int expected;
};

class CursorRulesTest : public CalcTest, public ::testing::WithParamInterface<Case> {};

TEST_P(CursorRulesTest, LeavingTheFieldGoesWhereTheAnswerLeads) {
  const Case& c = GetParam();
  enter_screen(form::screen_at(c.screen[0], c.screen[2] - '0'), c.field);
  for (auto [id, text] : c.values) put(id, text);
  EXPECT_EQ(calc::run_after_field(ctx, c.proposed, c.key), c.expected);
}

constexpr int Enter = key::Enter, Tab = key::Tab, ShiftTab = key::ShiftTab, Up = key::Up, Down = key::Down;
const char* const kMark = "X";
const char* const kCtrlZMark = "\x1A";

INSTANTIATE_TEST_SUITE_P(
    Rules, CursorRulesTest,
    ::testing::Values(
        // Property rights: an empty third option skips its text.
        Case{"A-1", 13, {}, 16, Enter, 17}, Case{"A-1", 13, {{"A-1-16", kMark}}, 16, Enter, 16},
        Case{"A-1", 13, {}, 16, Tab, 16}, Case{"A-1", 13, {}, 16, ShiftTab, 16}, Case{"A-1", 13, {}, 12, Up, 12},
        // Highest and best use: the first option alone skips "Specify:".
        Case{"C-1", 8, {{"C-1-9", kMark}}, 10, Enter, 11}, Case{"C-1", 8, {}, 10, Enter, 10},
        Case{"C-1", 8, {{"C-1-9", kMark}, {"C-1-10", kMark}}, 10, Enter, 10},
        Case{"C-1", 8, {{"C-1-9", kCtrlZMark}}, 10, Enter, 10}, Case{"C-1", 8, {{"C-1-9", kMark}}, 10, ShiftTab, 10},
        // Public utilities: a marked box skips its "Other" text.
        Case{"C-1", 11, {{"C-1-12", kMark}}, 12, Enter, 13}, Case{"C-1", 11, {}, 12, Down, 12},
        Case{"C-1", 17, {{"C-1-18", kMark}}, 18, Down, 19}, Case{"C-1", 12, {{"C-1-13", "city"}}, 13, Enter, 13},
        Case{"C-1", 13, {{"C-1-14", kCtrlZMark}}, 14, Enter, 14}, Case{"C-1", 13, {{"C-1-14", kMark}}, 14, Tab, 14},
        // Enter goes one further, whichever way.
        Case{"G-2", 4, {}, 5, Enter, 6}, Case{"G-2", 4, {}, 3, Enter, 4}, Case{"G-2", 4, {}, 5, Down, 5},
        // Expense utilities: an empty box skips its amount.
        Case{"M-1", 0, {}, 1, Enter, 2}, Case{"M-1", 0, {{"M-1-1", kMark}}, 1, Enter, 1},
        Case{"M-1", 6, {}, 7, Down, 8}, Case{"M-1", 2, {}, 3, Tab, 3},
        // Form 439 box empty: on to "Estimated value as of:".
        Case{"O-1", 4, {}, 5, Enter, 8}, Case{"O-1", 4, {{"O-1-5", kMark}}, 5, Enter, 5},
        // Invoice: an empty line goes to the total.
        Case{"P-1", 6, {}, 7, Enter, 16}, Case{"P-1", 6, {{"P-1-8", "100"}}, 7, Enter, 7},
        Case{"P-1", 14, {}, 15, Enter, 16}, Case{"P-1", 8, {}, 7, Up, 7}));

}  // namespace
