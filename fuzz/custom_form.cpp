// Feeds arbitrary bytes to the custom form reader as the custom form file.
// Whatever it holds, section T keeps widths that fit its screen and a program
// end is the only way out.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "form/form.h"
#include "fuzz_support.h"
#include "platform/program_exit.h"
#include "report/custom_form.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fuzz::Scratch& s = fuzz::scratch();
  s.put("1025.FRM", data, size);
  form::Form form;
  try {
    report::load_custom_form(form, s.fs);
  } catch (const platform::ProgramExit&) {
  }
  return 0;
}
