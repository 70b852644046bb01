/*
 * Fills the sixteen colours and the four 16-byte zero-text slots of a settings block with fixed
 * values that tests can recognise.
 */
#include "support/headless_console.h"

namespace test_support {

void set_test_colours(const platform::Settings& settings) {
  for (int i = 0; i < 16; ++i) settings.colours()[i] = test_attr(i);
}

void set_test_zero_texts(const platform::Settings& settings) {
  const char* zero[4] = {"0", "N/A", "", "  --"};
  for (int s = 0; s < 4; ++s)
    platform::write_text(settings.data() + platform::setting_at::zero_texts + s * 16, 16, zero[s]);
}

}  // namespace test_support
