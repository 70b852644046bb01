#pragma once
// VELDA's section menu.
#include <cstdint>
#include <functional>
#include <string>

#include "console/console.h"

namespace frame {

struct SectionMenuHooks {
  // F2: report and addendum file; what went wrong, empty when both were saved.
  std::function<std::string()> save_now;
  std::function<bool()> exit_warning;       // Esc: true = leave without saving (or saved with F3)
  std::function<void()> help;               // Alt-H
  std::function<void()> addendum_writer;    // Alt-A
  std::function<void()> draw_menu;          // Alt-D
  std::function<void(bool)> set_save_flag;  // Alt-P, Alt-D, a declined exit warning
};

inline constexpr const char* kFormTitle = "Small Residential Income Property-FNMA 1025";
inline constexpr const char* kCompileVersion = "021992";

// Draws the menu screen.
void draw_section_menu(console::Console& con, const std::string& version_stamp);
// Shows the menu and returns a section letter (upper case) or Alt-P, F3, F4.
uint16_t section_menu(console::Console& con, const std::string& version_stamp, const SectionMenuHooks& hooks);
// The program information screen of Alt-T.
void program_information(console::Console& con, const std::string& version_stamp);

}  // namespace frame
