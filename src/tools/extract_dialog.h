#pragma once
// The extraction's window: its prompts, one-line answers and error lines.
#include <optional>
#include <string>
#include <string_view>

#include "console/console.h"

namespace tools {

class ExtractDialog {
 public:
  ExtractDialog(console::Console& con, std::string_view title);
  ~ExtractDialog();
  ExtractDialog(const ExtractDialog&) = delete;
  ExtractDialog& operator=(const ExtractDialog&) = delete;

  // The prompt and its answer of `width` characters; nullopt for Esc or an
  // empty answer.
  std::optional<std::string> ask(std::string_view prompt, int width);
  // An error below the answer (the bad-report error on the prompt's row):
  // beep, a key, cleared again.
  void error(std::string_view text);

 private:
  console::Console& con_;
};

struct ExtractContext;

// Asks for the report until one is found; nullopt when the user gives up.
std::optional<std::string> ask_report(const ExtractContext& x, ExtractDialog& d);

}  // namespace tools
