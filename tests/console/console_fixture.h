#pragma once
// A console on the headless backend with distinct colours 0x10 + index and the
// zero texts "0", "N/A", "" and "  --".
#include <gtest/gtest.h>

#include "support/headless_console.h"

class ConsoleTest : public ::testing::Test, protected test_support::HeadlessConsole<> {
 protected:
  ConsoleTest() { test_support::set_test_zero_texts(block->settings()); }
};
