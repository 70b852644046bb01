#pragma once
// The form, its values and a CalcContext on the headless backend, colours
// 0x10 + index and the zero texts "0", "N/A", "" and "  --". The backend keeps
// a copy of the screen as it stood when the first key was read, so a question
// box can be checked after it is gone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "calc/calc_context.h"
#include "calc/dispatch.h"
#include "calc/field_access.h"
#include "form/field_values.h"
#include "form/form.h"
#include "form/screen_directory.h"
#include "platform/headless.h"
#include "support/headless_console.h"

class SnapshotBackend : public platform::Headless {
 public:
  using Headless::Headless;
  uint16_t read_key() override {
    if (!first_read) first_read = video_;
    return Headless::read_key();
  }
  std::optional<platform::Video> first_read;
};

class CalcTest : public ::testing::Test, protected test_support::HeadlessConsole<SnapshotBackend> {
 protected:
  CalcTest() {
    test_support::set_test_zero_texts(block->settings());
    values.allocate_values();
    // The screens' painter stands above the calculations; here each repaint is noted.
    ctx.paint_field = [this](form::FieldRef f) { painted.push_back(f); };
  }

  bool was_painted(std::string_view id) const {
    const std::optional<form::FieldRef> f = form::find_field(id);
    return f && std::find(painted.begin(), painted.end(), *f) != painted.end();
  }
  void set_byte(size_t offset, uint8_t value) { block->settings().byte(offset) = value; }
  // What a carried result does to a field changed by hand: 1 asks, 2 replaces, anything else keeps.
  void carry_forward_mode(uint8_t mode) { set_byte(platform::setting_at::carry_forward_mode, mode); }

  // The editor's position on a screen as it stands when the screen is entered.
  void enter_screen(int screen, int field = -1) {
    ctx.pos.screen = screen;
    ctx.pos.section = form::section_of(screen);
    ctx.pos.page = form::screen_number_in_section(screen) - 1;
    ctx.pos.stop_count = form::stop_count(form.field_table(screen));
    ctx.pos.grid_column = form::grid_column_of(screen);
    ctx.pos.field = field;
    calc::refresh_field_access(ctx);
  }

  void put(std::string_view id, std::string_view text) { ASSERT_TRUE(values.set_by_id(id, text)) << id; }
  const std::string& get(std::string_view id) { return values.get_by_id(id); }
  // The text without its surrounding blanks.
  std::string shown(std::string_view id) {
    const std::string& t = get(id);
    const size_t first = t.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : t.substr(first, t.find_last_not_of(' ') - first + 1);
  }

  // As the editor does it: the field is entered (its text kept as the
  // pre-edit copy), typed into, and left with the key; the after-field
  // handlers run. Returns where the cursor goes.
  int type_into(std::string_view id, std::string_view text, uint16_t key = 13) {
    const std::optional<form::FieldRef> f = form::find_field(id);
    EXPECT_TRUE(f) << id;
    if (!f) return -9;
    enter_screen(form::screen_of_id(id), f->field);
    ctx.pre_edit_copy = get(id);
    put(id, text);
    return calc::run_after_field(ctx, f->field + 1, key);
  }

  SnapshotBackend& backend = headless;
  form::Form form;
  form::FieldValues values{form};
  form::EditorPosition position;
  calc::CalcContext ctx{con, form, values, position};
  std::vector<form::FieldRef> painted;
};
