// Every one of the 29 screens, reached from the section menu and paged
// through: each shows a field id of its own section on line 0, and draws
// nothing outside its frames, its texts, its fields and the status lines.
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <string>
#include <vector>

#include "calc/checks.h"
#include "form/field_types.h"
#include "form/form.h"
#include "form/screen_directory.h"
#include "platform/key_codes.h"
#include "screens/draw_page.h"
#include "velda_install.h"

namespace {

using velda_test::VeldaInstall;

constexpr const char* kMenuOrder = "ABCDEFGHIJKLMONPQRST";

// The cells a screen may write on rows 1-23.
std::array<std::array<bool, platform::kColumns>, platform::kRows> allowed_cells(int screen) {
  std::array<std::array<bool, platform::kColumns>, platform::kRows> ok{};
  auto allow = [&](int top, int left, int bottom, int right) {
    for (int r = std::max(top, 0); r <= std::min(bottom, platform::kRows - 1); ++r)
      for (int c = std::max(left, 0); c <= std::min(right, platform::kColumns - 1); ++c) ok[r][c] = true;
  };
  const form::Frame f = form::frame_of(screen);
  allow(f.top, f.left, f.bottom, f.right);
  for (const form::Frame& e : form::extra_frames_of(screen)) allow(e.top, e.left, e.bottom, e.right);
  for (const form::Divider& d : form::dividers_of(screen)) {
    if (d.kind == form::kDividerHorizontal)
      allow(d.row, d.col, d.row, d.col + d.length);
    else
      allow(d.row, d.col, d.row + d.length - 1, d.col);
  }
  for (const form::StaticText& t : form::static_texts(screen))
    allow(t.row, t.col, t.row, t.col + static_cast<int>(t.text.size()) - 1);
  // The form places some fields and labels below its frames (the grid's
  // summary lines, the address label on line 23): their own cells count.
  const form::Form form;
  for (const form::FieldRecord& fr : form.field_table(screen)) {
    allow(fr.label_row, fr.label_col, fr.label_row, fr.label_col + static_cast<int>(fr.label.size()) - 1);
    if (!form::is_text_like_type(fr.type())) {
      allow(fr.value_row, fr.value_col, fr.value_row, fr.value_col + fr.width - 1);
      continue;
    }
    const form::WrapLayout w = screens::layout_of(fr, form::wrap_layouts(screen));
    allow(w.first_row, w.first_col, w.first_row, w.first_col + w.first_width - 1);
    const int rest = static_cast<int>(w.total) - static_cast<int>(w.first_width);
    if (rest > 0 && w.cont_width > 0) {
      const int rows = (rest + w.cont_width - 1) / w.cont_width + 1;
      allow(w.first_row + 1, w.cont_col - 1, w.first_row + rows, w.cont_col + w.cont_width - 1);
    }
  }
  // The notes the calculations put on the marketability screen.
  if (screen == form::screen_at('B', 3)) {
    allow(15, 43, 15, 43 + static_cast<int>(calc::kLandUseUnderText.size()) - 1);
    allow(16, 43, 16, 43 + static_cast<int>(calc::kExceptionsText.size()) - 1);
  }
  allow(0, 0, 0, platform::kColumns - 1);
  allow(platform::kRows - 1, 0, platform::kRows - 1, platform::kColumns - 1);
  return ok;
}

// What line 0 must start with: the id of a field of that screen; on a screen
// paged to, the "%c-%d-1" of its question.
bool shows_own_id(const std::string& line, int screen, bool paged_to) {
  const std::string prefix =
      std::string(1, form::section_of(screen)) + "-" + std::to_string(form::screen_number_in_section(screen)) + "-";
  if (line.compare(0, prefix.size(), prefix) != 0) return false;
  size_t end = prefix.size();
  while (end < line.size() && std::isdigit(static_cast<unsigned char>(line[end]))) ++end;
  if (end == prefix.size()) return false;
  const std::string number = line.substr(prefix.size(), end - prefix.size());
  return !paged_to || number == "1";
}

struct Stop {
  int screen;     // the screen expected on show when this key is read; -1 for the menu
  bool paged_to;  // reached with PgDn, so its question is open
};

// With the sample custom form, or with section T as built: 20 spare fields and
// no stop, so that it opens on its question with no field id.
class ScreenWalk : public ::testing::TestWithParam<bool> {};

TEST_P(ScreenWalk, EverySectionFromTheMenuPagedToItsEnd) {
  const bool custom = GetParam();
  VeldaInstall install("screen_walk");
  if (custom)
    std::filesystem::copy_file(std::filesystem::path(VELDA_SOURCE_DIR) / "data" / "custom_form" / "CUSTOM.SMP",
                               install.root / "1025.FRM");
  std::vector<uint16_t> keys = {key::F1};  // from A-1-1 of the new report to the menu
  std::vector<Stop> stops = {{0, false}};
  int seen_screens = 0;
  for (const char* p = kMenuOrder; *p; ++p) {
    keys.push_back(static_cast<uint16_t>(*p));
    stops.push_back({-1, false});
    const int first = form::first_screen_of(*p);
    const int count = form::screen_count_of(*p);
    ASSERT_GE(first, 0) << *p;
    // In a field PgDn leaves; at the question that greets a paged-to screen,
    // Enter goes on to the next one, whose first field is then entered.
    for (int n = 0; n < count; ++n) {
      keys.push_back(n == count - 1 ? key::F1 : n % 2 == 0 ? key::PgDn : key::Enter);
      stops.push_back({first + n, n % 2 == 1});
      ++seen_screens;
    }
  }
  keys.push_back(key::Esc);
  keys.push_back('Y');
  EXPECT_EQ(seen_screens, form::kScreenCount);
  for (uint16_t k : keys) install.keys->push_key(k);

  install.keys->on_read = [&](long n) {
    if (n >= static_cast<long>(stops.size())) return;
    const Stop s = stops[static_cast<size_t>(n)];
    if (s.screen < 0) {
      EXPECT_EQ(install.keys->text_at(1, 26, 23), "Please Make a Selection") << "key " << n;
      return;
    }
    SCOPED_TRACE("screen " + std::to_string(s.screen) + ", key " + std::to_string(n));
    const bool no_stop = !custom && form::stop_count(form::builtin_field_table(form::table_of(s.screen))) == 0;
    if (no_stop) {
      EXPECT_EQ(install.keys->text_at(0, 0, 10), std::string(10, ' '));
      EXPECT_EQ(install.keys->text_at(24, 0, 21), "Are these OK <Y/N>? Y");
    } else {
      EXPECT_TRUE(shows_own_id(install.keys->text_at(0, 0, 10), s.screen, s.paged_to))
          << install.keys->text_at(0, 0, 10);
    }
    const auto ok = allowed_cells(s.screen);
    for (int r = 1; r < platform::kRows - 1; ++r) {
      std::string outside;
      for (int c = 0; c < platform::kColumns; ++c) {
        const uint8_t ch = install.video.ch(r, c);
        if (ch != ' ' && ch != 0 && !ok[r][c]) outside += " " + std::to_string(c);
      }
      EXPECT_EQ(outside, "") << "written outside on row " << r << ": " << install.keys->row_text(r);
    }
  };
  EXPECT_EQ(install.run_velda({"WALK"}), 0);
  EXPECT_EQ(install.keys->read_count(), static_cast<long>(keys.size()));
  EXPECT_EQ(install.program->con->depth, 0);
}

INSTANTIATE_TEST_SUITE_P(Forms, ScreenWalk, ::testing::Bool(),
                         [](const auto& test) { return test.param ? "CustomForm" : "BuiltIn"; });

}  // namespace
