#include <gtest/gtest.h>

#include "form/screen_directory.h"
#include "platform/key_codes.h"

// Which keys take the editor to the start of a section, from where it is.
TEST(SectionLetters, LettersThatMoveToASection) {
  struct Case {
    int key;
    char here;
    bool moves;
  };
  const Case cases[] = {
      {'A', 'C', true},  {'O', 'A', true}, {'N', 'A', false},  // the extra sections only from the menu
      {'N', 'N', true},  {'R', 'R', true}, {'P', 'N', false},  // ...or the section's own letter
      {'H', 'J', true},  {'K', 'H', true},                     // the grid's letters are one section
      {'a', 'A', false}, {'T', 0, false},  {key::F1, 'A', false}, {0x141, 'A', false},
  };
  for (const Case& c : cases) EXPECT_EQ(form::moves_to_section(c.key, c.here), c.moves) << c.key << " from " << c.here;
}

TEST(SectionLetters, EverySectionOfTheSetsHasScreens) {
  for (std::string_view set : {form::kReportSections, form::kExtraSections, form::kGridSections})
    for (char letter : set) EXPECT_GE(form::first_screen_of(letter), 0) << letter;
  for (char letter : form::kReportSections) EXPECT_LT(form::first_screen_of(letter), form::kReportScreens) << letter;
  for (char letter : form::kGridSections) EXPECT_TRUE(form::is_market_grid_screen(form::first_screen_of(letter)));
}
