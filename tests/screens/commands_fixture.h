#pragma once
// The form and its values on the headless backend, colours 0x10 + index, zero
// texts "0", "N/A", "" and "  --", and drive C: on a fresh temporary directory.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "calc/calc_context.h"
#include "form/editor_position.h"
#include "form/field_values.h"
#include "form/form.h"
#include "platform/dosfs.h"
#include "support/headless_console.h"
#include "support/temp_dir.h"

class CommandsTest : public ::testing::Test, protected test_support::HeadlessConsole<> {
 protected:
  CommandsTest() {
    test_support::set_test_zero_texts(block->settings());
    fs.map_drive('C', dir.string());
    fs.set_current_drive('C');
    values.allocate_values();
  }
  void set_byte(size_t offset, uint8_t value) { block->settings().byte(offset) = value; }
  // Fills the whole screen with a pattern, so that a restore can be checked.
  void fill_screen() {
    for (int r = 0; r < platform::kRows; ++r)
      for (int c = 0; c < platform::kColumns; ++c) {
        video.ch(r, c) = static_cast<uint8_t>('a' + (r + c) % 26);
        video.attr(r, c) = 0x07;
      }
  }
  bool screen_is_filled() const {
    for (int r = 0; r < platform::kRows; ++r)
      for (int c = 0; c < platform::kColumns; ++c)
        if (video.ch(r, c) != static_cast<uint8_t>('a' + (r + c) % 26) || video.attr(r, c) != 0x07) return false;
    return true;
  }

  platform::DosFs fs;
  test_support::TempDir temp_folder{"commands_test"};
  std::filesystem::path dir = temp_folder.path();
  form::Form form;
  form::FieldValues values{form};
  form::EditorPosition position;  // the session's place, shared by all that use it
};

// A grid on show: the market grid (screens 13-16, columns of 33 fields, the
// subject first) or the rental grid (screen 10, comparables in columns 2-4).
class GridTest : public CommandsTest {
 protected:
  static constexpr int kMarketTable = 13, kRentalTable = 10;
  static constexpr int kAddress = 0, kPrice = 2, kVacancies = 7, kBaths = 11, kGba = 27, kRentMult = 29;

  // The grid column c (1-4) on show.
  void show_market(int column) {
    ctx.pos.screen = 12 + column;
    ctx.pos.grid_column = column;
    ctx.pos.section = static_cast<char>('G' + column);
  }
  void show_rental(int column) {
    ctx.pos.screen = 10;
    ctx.pos.grid_column = column;
    ctx.pos.section = 'F';
  }
  int market_field(int column, int row) const { return (column - 1) * 33 + row; }
  int rental_field(int column, int row) const { return (column - 2) * 35 + row; }
  form::FieldRef market(int column, int row) const { return {kMarketTable, market_field(column, row)}; }
  form::FieldRef rental(int column, int row) const { return {kRentalTable, rental_field(column, row)}; }

  // Distinct values in every typed field of the market grid, "c<col>r<row>"
  // cut to the width, numbers as their row number.
  void fill_market() {
    const auto fields = form.table(kMarketTable);
    for (int c = 1; c <= 4; ++c)
      for (int r = 0; r < 33; ++r) {
        const auto& f = fields[static_cast<size_t>(market_field(c, r))];
        const std::string text = f.type() == 5 || f.type() == 6 ? std::to_string(c * 10 + r)
                                                                : "c" + std::to_string(c) + "r" + std::to_string(r);
        values.set(market(c, r), text.substr(0, f.width));
      }
  }

  calc::CalcContext ctx{con, form, values, position};
};
