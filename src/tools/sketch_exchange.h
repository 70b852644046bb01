#pragma once
// What VELDA and the APEX II sketch program exchange: where it lives (the
// APEX3 environment variable), the data file written before it starts, and
// the areas of XCHANGE.API read back.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tools {

inline constexpr std::string_view kXchangeName = "XCHANGE.API";
inline constexpr std::string_view kApexProgram = "APEX.EXE";
inline constexpr size_t kDosPath = 79;

// "\APEX\", or the DIR: part of APEX3 with a backslash at its end. A part
// too long for a path is ignored.
std::string apex_directory(const std::optional<std::string>& apex3);
// The EX: part of APEX3, else the current directory (such as "C:\" or
// "C:\APEX") plus "\XCHANGE.API", with one backslash between.
std::string xchange_path(const std::optional<std::string>& apex3, std::string_view current_dir);

// Nine lines of field texts, each ended by CR LF; a CR or LF inside a text
// becomes a blank, so the lines stay nine.
std::string apex_data_text(const std::array<std::string, 9>& texts);
// The fields of the data file, in order.
inline constexpr std::array<std::string_view, 9> kApexDataFields = {"A-1-1", "P-1-26", "A-1-5",  "A-1-6", "A-1-7",
                                                                    "A-1-8", "A-1-9",  "A-1-21", "A-1-10"};

// The areas of XCHANGE.API in the order first floor, second floor, other,
// basement, garage; the list stops where a line is missing.
std::vector<double> xchange_areas(std::string_view text);
inline constexpr std::array<char, 5> kApexLabels = {'F', 'S', 'O', 'B', 'G'};

}  // namespace tools
