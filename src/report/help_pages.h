#pragma once
// Building the help file from its text source.
//
// Source: lines "@page N Title" start page N (pages numbered 0, 1, ... in
// order); the lines after it, up to 19, are the page's text, at most 76
// characters each. "{X}" with a hex digit X switches to colour index X for the
// rest of the line (lines start in colour index 4); "{{" is a brace. Lines
// starting with "#" outside a page are comments. Each page gets a frame, its
// title, and a footer that names the paging keys it has.
#include <string>
#include <string_view>

namespace report {

struct HelpBuild {
  std::string bytes;  // pages of 4008 bytes
  int pages = 0;
  std::string error;  // "line N: ..." when the source is bad; bytes are then empty
};

HelpBuild build_help_file(std::string_view source);

}  // namespace report
