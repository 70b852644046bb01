#pragma once
// A console on the headless backend with distinct colours 0x10 + index, and
// read-back helpers for text areas.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/headless_console.h"

class TextTest : public ::testing::Test, protected test_support::HeadlessConsole<> {
 protected:
  std::string at(int row, int col, int length) const { return headless.text_at(row, col, length); }

  // The text at row, col with every cell in the colour index.
  void expect_at(int row, int col, const std::string& text, int colour) const {
    EXPECT_EQ(at(row, col, static_cast<int>(text.size())), text) << "at " << row << "," << col << "\n"
                                                                 << headless.dump();
    for (size_t i = 0; i < text.size(); ++i)
      EXPECT_EQ(headless.attr_at(row, col + static_cast<int>(i)), attr(colour))
          << "colour at " << row << "," << col + static_cast<int>(i);
  }
};
