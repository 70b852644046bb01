/*
 * Checks what a zap resets for the current position. zap_target picks the comparable or the
 * screen, zap_question asks about it, and zap_screen then resets without asking, so the caller
 * must put the question first.
 */
#include "screens/zap.h"

#include "commands_fixture.h"
#include "form/field_types.h"
#include "form/screen_directory.h"
#include "platform/key_codes.h"

using namespace screens;

using Zap = GridTest;

TEST_F(Zap, ScreenResetsOnlyItsOwnTable) {
  // Table 1 is filled as well, to show that zapping screen 0 leaves it alone.
  for (int t : {0, 1})
    for (int i = 0; i < form::table_size(t); ++i) values.set(form::FieldRef{t, i}, "x");
  ctx.pos.screen = 0;
  ASSERT_EQ(zap_target(ctx), ZapTarget::screen);
  headless.push_key('y');
  ASSERT_EQ(zap_question(con, zap_target(ctx)), 1);
  zap_screen(ctx, {});
  const auto fields = form.table(0);
  for (int i = 0; i < form::table_size(0); ++i) {
    const auto& f = fields[static_cast<size_t>(i)];
    const std::string& v = values.get(form::FieldRef{0, i});
    if (f.type() == form::kComputedNumber) {
      // Only the last character is compared, since the padding before it depends on the field.
      EXPECT_EQ(v.back(), '0') << i;  // the zero text "0" shows the number
    } else {
      EXPECT_EQ(v, "") << i;
    }
  }
  for (int i = 0; i < form::table_size(1); ++i) EXPECT_EQ(values.get(form::FieldRef{1, i}), "x") << i;
}

TEST_F(Zap, CompResetsOnlyTheColumn) {
  fill_market();
  show_market(4);
  ASSERT_EQ(zap_target(ctx), ZapTarget::comp);
  int recomputed = 0;
  zap_screen(ctx, [&](int) { ++recomputed; });
  EXPECT_EQ(values.get(market(4, kAddress)), "");
  EXPECT_EQ(values.get(market(4, kPrice)), "");
  EXPECT_EQ(values.get(market(4, kRentMult)), "   0.00");
  // The neighbouring comparable keeps its text.
  EXPECT_EQ(values.get(market(3, kAddress)), "c3r0");
  EXPECT_EQ(recomputed, 1);
}
