/*
 * Drives the area lines of screen N-1 through the same handlers the editor runs: values are put
 * into the form, a field is left with a key, and the stored totals, shares, colours and beeps are
 * read back. A line is two dimensions and a code, and its area goes into totals that are kept up
 * to date line by line. Several tests plant a wrong total or call recount to tell such an update
 * from a full count.
 */
#include "calc/building_area.h"

#include <array>
#include <string>
#include <vector>

#include "calc/dispatch.h"
#include "calc_fixture.h"
#include "platform/key_codes.h"

namespace {

constexpr int Enter = key::Enter, Tab = key::Tab;

class BuildingAreaTest : public CalcTest {
 protected:
  BuildingAreaTest() { enter_screen(form::screen_at('N', 1)); }

  // Indexes count from 0 and the ids from 1, so index 102 is N-1-103.
  static std::string id(int index) { return "N-1-" + std::to_string(index + 1); }
  // Stores line k (from 0) in fields 3k to 3k+2 without running a handler, so the totals don't
  // know of it until a recount or a later edit.
  void line(int k, const char* d1, const char* d2, const char* code) {
    put(id(3 * k), d1);
    put(id(3 * k + 1), d2);
    put(id(3 * k + 2), code);
  }
  // Types `text` into field `index` of N-1 and leaves it with the key.
  int type_and_leave(int index, const std::string& text, int key = Enter, int proposed = -100) {
    // The copy must be taken before the new text is put, since the handlers compare the two to see
    // whether the field changed. The default for proposed is -100 because -1 is a real answer, the
    // one that ends the screen.
    ctx.pos.field = index;
    ctx.pre_edit_copy = get(id(index));
    put(id(index), text);
    return calc::run_after_field(ctx, proposed == -100 ? index + 1 : proposed, key);
  }
  void recount() {
    ctx.pos.field = 0;
    calc::run_display_hooks(ctx, 0, 'N');
  }
  // F, S, O, B, G, GLA.
  std::array<double, 6> totals() {
    // The array follows the order F, S, O, B, G, GLA; the share of each kind stands in the field
    // just before its total.
    std::array<double, 6> t{};
    const int fields[] = {102, 104, 106, 108, 110, 122};
    for (int k = 0; k < 6; ++k) t[k] = calc::field_value(ctx, calc::field_named(id(fields[k])));
    return t;
  }
  std::array<double, 6> shares() {
    std::array<double, 6> t{};
    const int fields[] = {101, 103, 105, 107, 109, 121};
    for (int k = 0; k < 6; ++k) t[k] = calc::field_value(ctx, calc::field_named(id(fields[k])));
    return t;
  }
};

struct LineCase {
  const char* d1;
  const char* d2;
  const char* code;
  std::array<double, 6> shares;  // F S O B G GLA
  const char* rewritten;
};

void PrintTo(const LineCase& c, std::ostream* os) { *os << c.d1 << " x " << c.d2 << " : " << c.code; }

class AreaLineTest : public BuildingAreaTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(AreaLineTest, TheCodeGivesTheSharesAndIsRewritten) {
  const LineCase& c = GetParam();
  put("N-1-1", c.d1);
  put("N-1-2", c.d2);
  type_and_leave(2, c.code);
  EXPECT_EQ(get("N-1-3"), c.rewritten);
  EXPECT_EQ(totals(), c.shares);
  // Entering the line shows its shares.
  ctx.pos.field = 5;
  // Coming from field 5 on the second line to field 1 on the first makes the entry handler show
  // the first line's shares. As it is the only filled line, they equal the totals.
  calc::run_field_entry(ctx, 1, key::Up);
  EXPECT_EQ(shares(), c.shares);
}

// A letter without a number weighs 1, and /T halves the area: 10 x 15 with b/t is 150 / 2 = 75.
// GLA adds F, S and O but not B or G, so "S O  G" on 1200 gives 2400. Weights keep two decimals,
// so .333 counts as .33 and 100 gives 33. A weight of 1 is dropped from the rewritten code, and a
// letter with weight 0 vanishes altogether.
INSTANTIATE_TEST_SUITE_P(Codes, AreaLineTest,
                         ::testing::Values(LineCase{"40", "30", "F", {1200, 0, 0, 0, 0, 1200}, "F"},
                                           LineCase{"40", "30", "F.5S.5", {600, 600, 0, 0, 0, 1200}, "F.5S.5"},
                                           LineCase{"10", "15", "b/t", {0, 0, 0, 75, 0, 0}, "B/T"},
                                           LineCase{"12.5", "10", "F2", {250, 0, 0, 0, 0, 250}, "F2"},
                                           LineCase{"40", "30", "f1s.25", {1200, 300, 0, 0, 0, 1500}, "FS.25"},
                                           LineCase{"40", "30", "S O  G", {0, 1200, 1200, 0, 1200, 2400}, "SOG"},
                                           LineCase{"10", "10", "o.333", {0, 0, 33, 0, 0, 33}, "O.33"},
                                           LineCase{"10", "10", "F-.5", {-50, 0, 0, 0, 0, -50}, "F-.5"},
                                           LineCase{"10", "10", "G1.50", {0, 0, 0, 0, 150, 0}, "G1.5"},
                                           LineCase{"10", "10", "F0", {0, 0, 0, 0, 0, 0}, ""},
                                           LineCase{"3", "3", "F/T", {4, 0, 0, 0, 0, 4}, "F/T"},  // 4.5 to the even 4
                                           LineCase{"12 ft", "10", "F", {0, 0, 0, 0, 0, 0}, "F"},
                                           LineCase{"0", "10", "F", {0, 0, 0, 0, 0, 0}, "F"}));

// A dimension with trailing text counts as no number, so the line adds nothing, but the text stays
// for the user to correct. Only leaving the field beeps.
TEST_F(BuildingAreaTest, ADimensionThatIsNoNumberIsPaintedAndBeepsOnce) {
  put("N-1-2", "10");
  put("N-1-3", "F");
  type_and_leave(0, "12 ft");
  const form::FieldRecord* r = form.field(*form::find_field("N-1-1"));
  EXPECT_EQ(backend.text_at(r->value_row, r->value_col, 7), "12 ft__");
  EXPECT_EQ(video.attr(r->value_row, r->value_col), attr(9));
  EXPECT_EQ(backend.beeps(), 1);
  EXPECT_EQ(totals()[0], 0);
  // A recount paints it again, without a beep.
  recount();
  EXPECT_EQ(backend.beeps(), 1);
}

TEST_F(BuildingAreaTest, ChangingACodeMovesOnlyThatLinesArea) {
  line(0, "40", "30", "F");
  line(1, "20", "10", "F");
  line(2, "10", "10", "G");
  recount();
  EXPECT_EQ(totals(), (std::array<double, 6>{1400, 0, 0, 0, 100, 1400}));
  // Field 5 is the code of the second line, so its 200 moves from F and GLA to G: 1400 becomes
  // 1200 and 100 becomes 300.
  type_and_leave(5, "G");
  EXPECT_EQ(totals(), (std::array<double, 6>{1200, 0, 0, 0, 300, 1200}));
}

// Edits one after another, each updating the totals from the line alone,
// end where a recount of every line ends.
TEST_F(BuildingAreaTest, IncrementalUpdatesAgreeWithAFullRecount) {
  struct Edit {
    int field;
    const char* text;
  };
  // The edits go back to earlier fields and pass through bad numbers, a zero, a negative, an
  // emptied field and an unknown code, since an update must take out exactly what the old text had
  // put in. Fields 87 to 89 are the last line before the category boxes.
  const Edit edits[] = {{0, "40"},      {1, "30"},     {2, "f"},  {3, "10"},    {4, "15"},   {5, "b/t"}, {6, "12.5"},
                        {7, "10"},      {8, "F.5S.5"}, {2, "g"},  {1, "12 ft"}, {1, "31.5"}, {87, "7"},  {88, "3"},
                        {89, "OG.5/t"}, {6, ""},       {8, "s2"}, {4, "0"},     {3, "-10"},  {89, "xyz"}};
  for (const Edit& e : edits) {
    type_and_leave(e.field, e.text);
    const std::array<double, 6> incremental = totals();
    recount();
    EXPECT_EQ(incremental, totals()) << "after N-1-" << e.field + 1 << " = " << e.text;
  }
}

TEST_F(BuildingAreaTest, ATotalInAsterisksIsRecountedFromScratch) {
  line(0, "40", "30", "F");
  line(1, "10", "10", "S");
  // Asterisks can't be read back as a number, so there is nothing to add to. The false 99999 in
  // the S total proves the recount: adding the line's change of 100 would give 100099, while
  // counting afresh gives 20 x 10 = 200.
  put("N-1-103", "*********");
  put("N-1-105", "    99999");
  type_and_leave(3, "20");
  EXPECT_EQ(totals(), (std::array<double, 6>{1200, 200, 0, 0, 0, 1400}));
}

TEST_F(BuildingAreaTest, AnUnchangedFieldLeavesTheTotalsAlone) {
  line(0, "40", "30", "F");
  // The 777 is a planted wrong total. The text typed equals the copy taken on entry, so it must
  // survive.
  put("N-1-103", "      777");
  type_and_leave(1, "30");
  EXPECT_EQ(get("N-1-103"), "      777");
}

// Enter formats a readable number to the width of the field, while text that is no number stays as
// typed, and so does a number left with Tab.
TEST_F(BuildingAreaTest, EnterOnADimensionWritesItInItsFormat) {
  type_and_leave(0, "12.5");
  EXPECT_EQ(get("N-1-1"), "  12.50");
  type_and_leave(1, "abc");
  EXPECT_EQ(get("N-1-2"), "abc");
  type_and_leave(3, "9", Tab);
  EXPECT_EQ(get("N-1-4"), "9");
  // An empty dimension stays empty: the line still counts as empty.
  type_and_leave(4, "");
  EXPECT_EQ(get("N-1-5"), "");
}

// Only Enter on an empty first dimension gives -1. Tab and Up keep the proposed field, and so does
// Enter when the dimension is filled.
TEST_F(BuildingAreaTest, AnEmptyLineEndsTheScreen) {
  line(0, "40", "30", "F");
  EXPECT_EQ(type_and_leave(3, "", Enter, 4), -1);
  EXPECT_EQ(type_and_leave(3, "", Tab, 4), 4);
  EXPECT_EQ(type_and_leave(3, "", key::Up, 0), 0);
  EXPECT_EQ(type_and_leave(0, "40", Enter, 1), 1);
}

TEST_F(BuildingAreaTest, LeavingTheLinesClearsTheShares) {
  line(0, "40", "30", "F");
  ctx.pos.field = -1;
  calc::run_field_entry(ctx, 0, Enter);
  EXPECT_EQ(shares()[0], 1200);
  // Field 90 is the first one past the lines, so going there sets the shares back to zero. Line()
  // ran no handler, hence the total of 0.
  type_and_leave(2, "F", Enter, 90);
  EXPECT_EQ(shares(), (std::array<double, 6>{}));
  EXPECT_EQ(get("N-1-102"), "        0");
  EXPECT_EQ(totals()[0], 0) << "the code did not change: no recount";
}

TEST_F(BuildingAreaTest, AStandardFormLongerThanTheFieldKeepsTheTypedCode) {
  calc::AreaCode code;
  code.weight = {0.25, 0.25, 0.25, 0.25, 0.25};
  code.triangle = true;
  EXPECT_EQ(calc::standard_area_code(code), "F.25S.25O.25B.25G.25/T");
  EXPECT_EQ(calc::rewritten_area_code("f.25s.25o.25b.25g.25/t", 14), "F.25S.25O.25B.25G.25/T");
  EXPECT_EQ(calc::rewritten_area_code("f.25s.25o.25b.25g.25/t", 22), "F.25S.25O.25B.25G.25/T");
  EXPECT_EQ(calc::rewritten_area_code("g.25f.25/t", 14), "F.25G.25/T");
  EXPECT_EQ(calc::rewritten_area_code("f.250s.25o.25b", 12), "F.250S.25O.25B");
}

struct BoxCase {
  int index;
  const char* typed;
  const char* stored;
  bool refused;
};

class CategoryBoxTest : public BuildingAreaTest, public ::testing::WithParamInterface<BoxCase> {};

// A refused letter is emptied, beeps once and holds the cursor on its box; an empty box passes.
// The letters differ by box: L is refused at index 93 but accepted at 100.
TEST_P(CategoryBoxTest, OnlyTheBoxLettersPass) {
  const BoxCase& c = GetParam();
  EXPECT_EQ(type_and_leave(c.index, c.typed), c.refused ? c.index : c.index + 1);
  EXPECT_EQ(get(id(c.index)), c.stored);
  EXPECT_EQ(backend.beeps(), c.refused ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Boxes, CategoryBoxTest,
                         ::testing::Values(BoxCase{90, "d", "D", false}, BoxCase{91, "I", "I", false},
                                           BoxCase{94, "s", "S", false}, BoxCase{92, "", "", false},
                                           BoxCase{93, "L", "", true}, BoxCase{100, "l", "L", false},
                                           BoxCase{100, "x", "", true}, BoxCase{90, "7", "", true}));

}  // namespace
