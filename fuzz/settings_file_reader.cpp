// Feeds arbitrary bytes to the KEDGE.INI reader. What it accepts must fill a
// block, and write back into a text that reads back to the same settings.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/block.h"
#include "runtime/ini_text.h"
#include "runtime/settings_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  launcher::InstallationSettings settings;
  std::string error;
  if (!launcher::parse_settings(text, "KEDGE.INI", settings, error)) {
    if (error.empty()) std::abort();  // a refusal always says why
    return 0;
  }
  auto block = platform::Block::in_memory();
  launcher::fill_block(settings, block->settings(), error);
  const std::string written = launcher::render_settings(settings);
  launcher::InstallationSettings back;
  // A value with a line end cannot be written, nor one that makes its line
  // too long; everything else reads back.
  if (written.find('\r') != std::string::npos) return 0;
  for (size_t start = 0, end; start < written.size(); start = end + 1) {
    end = written.find('\n', start);
    if (end - start > launcher::kIniMaxLine) return 0;
  }
  if (!launcher::parse_settings(written, "KEDGE.INI", back, error)) std::abort();
  if (launcher::render_settings(back) != written) std::abort();
  return 0;
}
