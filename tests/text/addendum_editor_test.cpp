// The sections menu, opening a section from a field, and the section
// editor's keys, on the headless screen.
#include <cerrno>

#include "addendum_fixture.h"
#include "console/status_rows.h"
#include "form/form.h"
#include "platform/io_faults.h"
#include "platform/key_codes.h"
#include "platform/safe_writer.h"
#include "text/addendum_editor.h"
#include "text/editor_keys.h"

namespace {

namespace lf = text::line_flag;
using text::ctrl::K;

// Drives the sections menu and the section editor with keys queued on a headless screen, then
// checks the section's lines, the block files and the screens recorded on the way. A test sets its
// lines and queues its keys first, since edit() adds the F3 that leaves the editor and then runs
// it to the end. OpenSectionTest, further down, builds on this class and enters through a form
// field, to test how text moves between the field and its section.
class SectionEditorTest : public AddendumTest {
 protected:
  SectionEditorTest() {
    // Gives all 13 sections one empty line, so head() has a line to return and a test can open a
    // section it has not filled.
    for (int s = 0; s < 13; ++s) set_lines(s, {{"", 0}});
    block->settings().insert_mode() = 1;
  }
  // F3 goes in behind the keys already queued, so keys pushed after this call come too late. Tests
  // that need a certain starting line pass its pool index, such as head(1); the others leave the
  // choice to edit_section with -1.
  void edit(int section, int line = -1, int col = 0) {
    headless.push_key(key::F3);
    text::edit_section(writer, section, line, col);
  }
  int head(int s) const { return writer.addendum.pool.head(s); }
  bool seen_at(size_t k, int row, const std::string& t) const {
    return headless.seen_text(static_cast<int>(k), row, 15, static_cast<int>(t.size())) == t;
  }
};

TEST_F(SectionEditorTest, TheMenuStarsSectionsWithTextAndOnlyEnterChooses) {
  set_lines(3, {{"Level.", 1}});
  // Text that is just the default gets no star, as the check of row 11 shows.
  set_lines(4, {{"Default only.", lf::default_text | lf::hard_end}});
  headless.push_keys({'D', key::Down, key::Enter, key::F3, key::Esc});
  int chosen = -1;
  writer.select_field = [&](int s) { chosen = s; };
  text::sections_menu(writer);
  // Items from the second character of their text, row 7 on.
  EXPECT_EQ(headless.seen_text(0, 7, 18, 24), "  1. <Beginning Addenda>");
  EXPECT_EQ(headless.seen_text(0, 10, 18, 18), "* C Site Comments ");
  EXPECT_EQ(headless.seen_text(0, 11, 18, 18), "  D Special Featur");
  EXPECT_EQ(headless.seen_text(0, 5, 16, 50).find("ADDENDUM WRITER SECTIONS") != std::string::npos, true);
  // D moved to the first D item, Down to the second; Enter opened it.
  EXPECT_EQ(headless.seen_attr(2, 12, 18), attr(5));
  // Items start on row 7 with section 0, so the highlighted row 12 is section 5.
  EXPECT_EQ(chosen, 5);
}

TEST_F(SectionEditorTest, TheWindowShowsItsBordersAndMargins) {
  // Column 79 tells the three lines apart: "<" for a hard end, a coloured border for the mark, and
  // "*" for the C flag, which wins over the hard end set with it.
  set_lines(1, {{"Lot 5.", lf::hard_end}, {"Marked", lf::mark}, {"C para", lf::c_flag | lf::hard_end}});
  edit(1);
  EXPECT_EQ(headless.seen_text(0, 12, 34, 10), " ADDENDUM ");
  EXPECT_EQ(headless.seen_text(0, 12, 5, 10), "Column:  0");
  EXPECT_EQ(headless.seen_text(0, 12, 54, 20), "Remaining Lines: 385");
  EXPECT_EQ(headless.seen_text(0, 24, 26, 27), " <F3>,<ESC> RETURN TO FORM ");
  EXPECT_EQ(headless.seen_text(0, 14, 1, 6), "Lot 5.");
  EXPECT_EQ(headless.seen_text(0, 14, 79, 1), "<");
  EXPECT_EQ(headless.seen_text(0, 15, 79, 1), "\xB3");
  EXPECT_EQ(headless.seen_attr(0, 15, 79), attr(2));
  EXPECT_EQ(headless.seen_text(0, 16, 79, 1), "*");
  EXPECT_EQ(headless.seen_text(0, 13, 1, 3), "\xF9\xF9\xF9");
}

TEST_F(SectionEditorTest, TheBottomBorderStaysWholeAfterALineIsLeft) {
  set_lines(1, {{"one", 0}, {"two", lf::hard_end}});
  headless.push_keys({key::Down});
  edit(1);
  // Screen 0 is the one before Down is handled, screen 1 the one after it, when the first line has
  // been left.
  for (int k : {0, 1}) {
    EXPECT_EQ(headless.seen_text(k, 24, 54, 25), std::string(25, '\xC4')) << "key " << k;
    EXPECT_EQ(headless.seen_attr(k, 24, 72), attr(console::colour::frame)) << "key " << k;
  }
}

TEST_F(SectionEditorTest, TheCtrlKPrefixShowsItsLetterAndGoesWithTheNextDraw) {
  set_lines(1, {{"text", 1}});
  headless.push_keys({K, 'h'});
  edit(1);
  // Screen 1 falls between the prefix and its letter, the one moment the prefix shows.
  EXPECT_EQ(headless.seen_text(1, 12, 2, 3), "^K ");
  EXPECT_EQ(headless.seen_text(-1, 12, 2, 3), "\xC4\xC4\xC4");
  EXPECT_GE(headless.beeps(), 1);  // nothing to hide or show
}

TEST_F(SectionEditorTest, TypingPastColumn77MovesTheLastWordAndTheCursorFollows) {
  const std::string start = std::string(70, 'a') + " bbbbb";  // 76 characters
  set_lines(1, {{start, lf::hard_end}});
  // 76 characters and "cc" fill columns 0 to 77, and the X makes the line too long. The last word
  // then moves down whole, the blank before it goes, and the X still lands behind it.
  headless.push_text("cc");
  headless.push_text("X");
  edit(1, head(1), 76);
  EXPECT_EQ(texts(1), (std::vector<std::string>{std::string(70, 'a'), "bbbbbccX"}));
  // The hard end moves with the word, because the second line now ends the paragraph.
  EXPECT_EQ(lines(1)[1].second, lf::hard_end);
}

TEST_F(SectionEditorTest, EnterSplitsAndDelAtTheEndJoinsTheNextParagraph) {
  set_lines(1, {{"First part second part", lf::hard_end | lf::mark}});
  // "First part " has 11 characters, so Enter splits behind the blank and the first line keeps it.
  for (int i = 0; i < 11; ++i) headless.push_key(key::Right);
  headless.push_keys({key::Enter});
  edit(1);
  // Both halves are paragraphs of their own now, and both keep the mark.
  EXPECT_EQ(lines(1),
            (std::vector<std::pair<std::string, int>>{{"First part ", 1 | lf::mark}, {"second part", 1 | lf::mark}}));
  // Del at the end of the first line joins the second one to it.
  headless.push_keys({key::End, key::Del});
  edit(1, head(1), 0);
  EXPECT_EQ(texts(1), std::vector<std::string>{"First part second part"});
}

TEST_F(SectionEditorTest, CtrlYDeletesALineAndOnlyClearsTheLast) {
  set_lines(1, {{"one", 1}, {"two", lf::hard_end | lf::mark}});
  headless.push_keys({text::ctrl::Y});
  edit(1);
  EXPECT_EQ(texts(1), std::vector<std::string>{"two"});
  // With one line left, the same key empties it and clears its flags but does not remove it, so
  // the section still has a line.
  headless.push_keys({text::ctrl::Y});
  edit(1);
  EXPECT_EQ(lines(1), (std::vector<std::pair<std::string, int>>{{"", 0}}));
}

TEST_F(SectionEditorTest, TabToARightStopAlignsTheDigitsOnIt) {
  std::string ruler(78, static_cast<char>(text::kRulerBlank));
  ruler[20] = 'R';
  set_lines(1, {{ruler, lf::ruler}, {"", 0}});
  headless.push_keys({key::Tab, '1', '2', '3'});
  // Starts on the line below the ruler, which is the one that follows its stops.
  edit(1, writer.addendum.pool.next(head(1)), 0);
  // The stop is at column 20: 17 blanks and three digits fill columns 0 to 19, so the digits end
  // just before it.
  EXPECT_EQ(texts(1)[1], std::string(17, ' ') + "123");
}

TEST_F(SectionEditorTest, AltIInsertsARulerAboveAndAltMTogglesTheParagraph) {
  // "a" has no hard end, so "a" and "b" are one paragraph and take the mark together, while "c" is
  // the next one and stays as it was.
  set_lines(1, {{"a", 0}, {"b", lf::hard_end}, {"c", 1}});
  headless.push_keys({key::AltM});
  edit(1);
  EXPECT_EQ(lines(1)[0].second, lf::mark);
  EXPECT_EQ(lines(1)[1].second, lf::mark | lf::hard_end);
  EXPECT_EQ(lines(1)[2].second, 1);
  headless.push_keys({key::AltI});
  edit(1, head(1), 0);
  EXPECT_EQ(lines(1)[0].second, lf::ruler);
  EXPECT_EQ(lines(1)[0].first, std::string(78, static_cast<char>(text::kRulerBlank)));
}

TEST_F(SectionEditorTest, AltZReloadsTheDefaultsFirstParagraph) {
  // "Default" runs on into "para.", whose hard end closes the first paragraph; "Second" must not
  // be loaded.
  put_file("DEF/DEFAULTS.RPA", file_with({{1, {{"Default", 0}, {"para.", 1}, {"Second", 1}}}}));
  set_lines(1, {{"Mine.", 1}});
  bool asked = false;
  writer.zap_question = [&] { return asked = true; };
  headless.push_keys({key::AltZ});
  edit(1);
  EXPECT_TRUE(asked);
  EXPECT_EQ(texts(1), (std::vector<std::string>{"Default", "para.", ""}));
  // No answer yes: nothing changes.
  writer.zap_question = [] { return false; };
  // The first run replaced the text, so it is set again before the refusal is tried.
  set_lines(1, {{"Mine.", 1}});
  headless.push_keys({key::AltZ});
  edit(1);
  EXPECT_EQ(texts(1), std::vector<std::string>{"Mine."});
}

TEST_F(SectionEditorTest, ABlockIsCopiedButNotIntoItself) {
  set_lines(1, {{"alpha beta", 1}, {"gamma", 1}});
  // Mark "alpha" (columns 0-5), then copy it to the start of "gamma".
  headless.push_keys({K, 'B', key::Right, key::Right, key::Right, key::Right, key::Right, K, 'K'});
  // From column 5 two steps left give column 3, inside the marked columns 0 to 5. The refusal
  // beeps and leaves the block marked for the copy that follows.
  headless.push_keys({key::Left, key::Left, K, 'C'});  // inside the block: refused
  headless.push_keys({key::Down, key::Home, K, 'C'});
  edit(1);
  EXPECT_EQ(texts(1), (std::vector<std::string>{"alpha beta", "alpha", "gamma"}));
  EXPECT_GE(headless.beeps(), 1);
}

TEST_F(SectionEditorTest, MovingABlockDeletesItsOldTextAfterTheCopy) {
  set_lines(1, {{"keep move", 1}, {"end", 1}});
  // Begins a block and leaves without ending it; the move below must work all the same.
  headless.push_keys({key::End, K, 'B'});
  edit(1);  // leaves marking as it was begun: F3 leaves
  set_lines(1, {{"keep move", 1}, {"end", 1}});
  // Five steps go past "keep ", so the block is "move" alone and the blank stays on the first
  // line.
  for (int i = 0; i < 5; ++i) headless.push_key(key::Right);
  headless.push_keys({K, 'B', key::End, K, 'K', key::Down, key::End, K, 'V'});
  edit(1);
  EXPECT_EQ(texts(1)[0], "keep ");
  EXPECT_EQ(texts(1)[1], "end");
  EXPECT_EQ(texts(1)[2], "move");
}

TEST_F(SectionEditorTest, ABlockWrittenAndReadBackGivesTheSameLines) {
  set_lines(1, {{"Hello", 0}, {"world", lf::hard_end}, {"", 0}});
  headless.push_keys({K, 'B', key::Down, key::End, K, 'K'});
  headless.push_keys({K, 'W'});
  headless.push_text("GREET");
  headless.push_keys({key::Enter});
  edit(1);
  // "Hello" has no hard end, so the two lines are written as one with a blank between them. The
  // lengths are passed because the bytes contain zeros, at which a plain literal would be cut off.
  EXPECT_EQ(contents("GREET.RPD"), std::string("\xFF\x01\x01\x00", 4) + "Hello world\r\n" + std::string("\x00\x1A", 2));
  // The prompt: its title is the search pattern, the entry a line of underscores.
  bool prompt_seen = false;
  // Looks through all the recorded screens, so the test does not depend on how many keys came
  // before the prompt.
  for (size_t k = 0; k < headless.seen.size(); ++k)
    if (headless.seen_text(static_cast<int>(k), 10, 26, 26).find("Write Block Name:") != std::string::npos) {
      prompt_seen = true;
      EXPECT_EQ(headless.seen_text(static_cast<int>(k), 11, 29, 20), std::string(20, '_'));
      // The four border characters behind the pattern show that the title ends there.
      EXPECT_EQ(headless.seen_text(static_cast<int>(k), 8, 27, 17), "C:\\DOCS\\*.RPD\xC4\xC4\xC4\xC4");
      break;
    }
  EXPECT_TRUE(prompt_seen);
  // Writes the file anew, so the reading half does not rest on what the writing half left.
  put(std::string("\xFF\x01\x01\x00", 4) + "Hello world\r\n" + std::string("\x00\x1A", 2), "GREET.RPD");
  set_lines(2, {{"", 0}});
  headless.push_keys({K, 'R'});
  headless.push_text("GREET");
  headless.push_keys({key::Enter});
  edit(2);
  EXPECT_EQ(lines(2).front(), (std::pair<std::string, int>{"Hello world", lf::hard_end}));
}

TEST_F(SectionEditorTest, ABlockTheDiskDidNotConfirmIsWrittenAndTold) {
  set_lines(1, {{"Hello", lf::hard_end}, {"", 0}});
  headless.push_keys({K, 'B', key::End, K, 'K', K, 'W'});
  headless.push_text("GREET");
  // The blank after Enter answers the message about the unconfirmed save.
  headless.push_keys({key::Enter, ' '});
  {
    // Fails the sync of the directory alone; other operations get 0, which is no fault. The scope
    // ends with the edit, so the file is read back without it.
    platform::ScopedIoFault fault(
        [](platform::IoOp op, const char*) { return op == platform::IoOp::sync_dir ? EIO : 0; });
    edit(1);
  }
  EXPECT_EQ(contents("GREET.RPD"), std::string("\xFF\x01\x01\x00", 4) + "Hello\r\n" + std::string("\x00\x1A", 2));
  bool told = false;
  // The 51 must equal the length of the text compared, or the two can never match.
  for (size_t k = 0; k < headless.seen.size() && !told; ++k)
    told = headless.seen_text(static_cast<int>(k), console::kStatusRow, 0, 51) == platform::kUnconfirmedSaveText;
  EXPECT_TRUE(told);
}

TEST_F(SectionEditorTest, TheBlockPromptRefusesScrapAndListsStores) {
  put("x", "ONE.RPD");
  put("x", "SCRAP.RPD");
  put("x", "TWO.RPD");
  headless.push_keys({K, 'J'});
  headless.push_text("SCRAP");
  // Enter is refused for this name and the prompt stays open, so Esc is needed to leave it before
  // the editor gets its F3.
  headless.push_keys({key::Enter, key::Esc});
  edit(1);
  EXPECT_TRUE(std::filesystem::exists(host("SCRAP.RPD")));
  bool listed = false;
  for (size_t k = 0; k < headless.seen.size(); ++k)
    if (headless.seen_text(static_cast<int>(k), 13, 33, 3) == "ONE") {
      listed = true;
      EXPECT_EQ(headless.seen_text(static_cast<int>(k), 14, 33, 3), "TWO");
      // The row below "TWO" would be the next in order, so this shows that SCRAP is left out of
      // the list although its file is there.
      EXPECT_NE(headless.seen_text(static_cast<int>(k), 15, 33, 5), "SCRAP");
    }
  EXPECT_TRUE(listed);
}

TEST_F(SectionEditorTest, TheInformationWindowCountsLines) {
  // The empty last line counts as a buffer line but not as a print line, which gives 3 and 2.
  set_lines(1, {{"a", 1}, {"b", 1}, {"", 0}});
  headless.push_keys({K, '?', ' '});
  edit(1);
  bool shown = false;
  for (size_t k = 0; k < headless.seen.size(); ++k)
    if (seen_at(k, 10, "Current Section Uses 3 Buffer Lines.")) {
      shown = true;
      EXPECT_TRUE(seen_at(k, 13, "This Section will be Printed on Separate Sheet."));
      EXPECT_TRUE(seen_at(k, 14, "Current Section Contains 2 Print Lines."));
    }
  EXPECT_TRUE(shown);
}

TEST_F(SectionEditorTest, F6PutsDocumentsInAtTheCursorAndShiftF6SaysWhenThereAreNone) {
  put(image({{"First document."}, {"Second one."}}), "A-1-10.RPD");
  set_lines(1, {{"Before", lf::hard_end}});
  // "1,2" picks both documents. They go in right behind "Before" with no blank, but with one
  // between them, and the whole becomes a single paragraph.
  headless.push_keys({key::End, key::F6, '1', ',', '2', key::Enter});
  edit(1);
  EXPECT_EQ(texts(1), std::vector<std::string>{"BeforeFirst document. Second one."});
  bool asked = false;
  for (size_t k = 0; k < headless.seen.size(); ++k)
    asked = asked || headless.seen_text(static_cast<int>(k), 12, 10, 21) == "Documents Available: ";
  EXPECT_TRUE(asked);
  headless.push_keys({key::ShiftF6, ' '});
  edit(1);
  bool none = false;
  for (size_t k = 0; k < headless.seen.size(); ++k)
    none = none || headless.seen_text(static_cast<int>(k), 12, 10, 22) == "No Documents Available";
  EXPECT_TRUE(none);
}

TEST_F(SectionEditorTest, PagesAndParagraphsMoveTheCursor) {
  std::vector<std::pair<std::string, uint8_t>> many;
  for (int i = 0; i < 25; ++i) many.emplace_back("line " + std::to_string(i), i % 5 == 4 ? lf::hard_end : 0);
  set_lines(1, many);
  // PgDn ten lines down (to "line 14"), Ctrl-PgDn to the next paragraph,
  // Ctrl-PgUp twice back to the paragraph before it; Ctrl-Y deletes that line.
  // Each move first refills the paragraph it leaves.
  headless.push_keys({key::PgDn, key::CtrlPgDn, key::CtrlPgUp, key::CtrlPgUp, text::ctrl::Y});
  edit(1);
  const std::vector<std::string> t = texts(1);
  ASSERT_EQ(t.size(), 12u);
  EXPECT_EQ(t[0], "line 0 line 1 line 2 line 3 line 4");
  EXPECT_EQ(t[1], "line 6");  // "line 5" was deleted
  EXPECT_EQ(t[5], "line 10 line 11 line 12 line 13 line 14");
  EXPECT_EQ(t[6], "line 15 line 16 line 17 line 18 line 19");
}

// Adds a form whose field A-1-10 opens section 1, with the text buffer that belongs to the field.
// The section starts out with the one empty line from the base class, which the tests of moving
// text rely on.
class OpenSectionTest : public SectionEditorTest {
 protected:
  OpenSectionTest() : values(form) {
    values.allocate_values();
    ref = *form::find_field("A-1-10");
    width = form.field(ref)->width;
  }
  // Opens section 1 from A-1-10 holding `text`.
  void open_from_field(const std::string& text, uint16_t typed = 0) {
    area.text = text;
    values.set(ref, text.substr(0, static_cast<size_t>(width)));
    text::FieldOpen from{area, values, ref, width, typed};
    text::open_section(writer, 1, &from);
  }
  // Must stay declared before `values`, which is constructed from it.
  form::Form form;
  form::FieldValues values;
  form::FieldRef ref;
  int width = 0;
  text::TextArea area;
};

TEST_F(OpenSectionTest, AFieldTextMovesIntoItsEmptySectionAndThePlaceholderStays) {
  // 120 + 1 + 79 = 200 characters, which need three lines of at most 78.
  const std::string long_text = std::string(120, 'w') + " " + std::string(79, 'v');
  headless.push_keys({key::F3, 'n'});
  open_from_field(long_text);
  // No blank falls on a break here: the lines put together are the text.
  std::string joined;
  for (auto& t : texts(1)) joined += t;
  EXPECT_EQ(texts(1).size(), 3u);
  EXPECT_EQ(joined, long_text);
  // A field narrower than 22 holds just the start of the placeholder.
  EXPECT_EQ(values.get(ref),
            width < 22 ? std::string(text::kPlaceholder).substr(0, width) : std::string(text::kPlaceholder));
}

TEST_F(OpenSectionTest, ImportIsOfferedWhenTheTextFitsTheField) {
  // The 'x' is no answer, so the question stays until the 'Y'. The text then goes back to the
  // field and leaves the section one empty line.
  headless.push_keys({key::F3, 'x', 'Y'});
  open_from_field("Lot 5 of Block 2.");
  EXPECT_EQ(values.get(ref), "Lot 5 of Block 2.");
  EXPECT_EQ(texts(1), std::vector<std::string>{""});
  bool asked = false;
  for (size_t k = 0; k < headless.seen.size(); ++k)
    asked = asked || headless.seen_text(static_cast<int>(k), 24, 1, 22) == "Import Addendum Field?";
  EXPECT_TRUE(asked);
}

TEST_F(OpenSectionTest, OverflowMovesTheWholeBufferAndTheTypedKey) {
  // Five characters longer than the field, so " tail" is in the buffer alone and would be lost if
  // the field's value were moved instead.
  const std::string typed = std::string(width, 'k') + " tail";
  headless.push_keys({key::F3, 'n'});
  open_from_field(typed, 'Z');
  // Blanks may change where the text is broken into lines, so the comparison leaves them out.
  auto no_blanks = [](std::string t) {
    std::erase(t, ' ');
    return t;
  };
  std::string joined;
  for (auto& t : texts(1)) joined += t;
  EXPECT_EQ(no_blanks(joined), no_blanks(typed + "Z"));
  EXPECT_EQ(joined.back(), 'Z');
}

TEST_F(OpenSectionTest, OwnTextOnBothSidesStaysAndNothingIsAsked) {
  set_lines(1, {{"Section text.", 1}});
  // F3 is the one key queued. A question would need a second key, and the count of keys left shows
  // that F3 was used.
  headless.push_keys({key::F3});
  open_from_field("Field text.");
  EXPECT_EQ(values.get(ref), "Field text.");
  EXPECT_EQ(texts(1), std::vector<std::string>{"Section text."});
  EXPECT_EQ(headless.keys_left(), 0u);
}

TEST_F(OpenSectionTest, ASplitThatWouldNotFitKeepsTheField) {
  // Takes lines until the pool returns a negative index, so no line is free for the 200
  // characters. The field must then keep its text, the section stays empty and the error shows on
  // row 24.
  while (writer.addendum.pool.alloc_line() >= 0) {
  }
  headless.push_keys({key::F3});
  open_from_field(std::string(200, 'q'));
  EXPECT_EQ(values.get(ref), std::string(200, 'q').substr(0, static_cast<size_t>(width)));
  EXPECT_EQ(texts(1), std::vector<std::string>{""});
  EXPECT_EQ(headless.text_at(24, 1, 31), "Error...No Free Addendum Lines!");
}

}  // namespace
