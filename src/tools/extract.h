#pragma once
// Alt-X: copying comparables, a section or an addendum section from another
// report into this one. Every value is read before any is stored: a report
// that breaks off changes nothing.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/calc_context.h"
#include "platform/dosfs.h"
#include "text/addendum_writer.h"

namespace tools {

inline constexpr std::string_view kExtractCompTitle = "Extract Comp From Report";
inline constexpr std::string_view kExtractAllCompsTitle = "Extract All Comps From Report";
inline constexpr std::string_view kExtractSectionTitle = "Extract Section From Report";
inline constexpr std::string_view kReportNamePrompt = "Report Name:";
inline constexpr std::string_view kComparablePrompt = "Comparable Number:";
inline constexpr std::string_view kPlacePrompt = "Insert/Append/Replace (I/A/R):";
inline constexpr std::string_view kWithAddendumPrompt = "Extract Addendum with Section (Y/N):";
inline constexpr std::string_view kFileNotFound = "Error...File not found!";
inline constexpr std::string_view kInvalidComparable = "Error...Invalid Comparable Number!";
inline constexpr std::string_view kInvalidResponse = "Error...Invalid Response!";
inline constexpr std::string_view kBadReport = "Error...Incompatible or Bad Report!";

struct ExtractContext {
  ExtractContext(calc::CalcContext& c, const platform::DosFs& f, text::AddendumWriter& a)
      : calc(c), fs(f), addendum(a) {}
  calc::CalcContext& calc;
  const platform::DosFs& fs;
  text::AddendumWriter& addendum;
  // The file a typed report name names (through the drive map, within 79
  // characters); nullopt when it names none.
  std::function<std::optional<std::string>(std::string_view typed)> report_path;
  // Where the other report's addendum file may be: add_path, then beside it.
  std::function<std::vector<std::string>(std::string_view report_path)> addendum_paths;
};

// In a grid: one comparable column (or all of them from the first column).
void extract_comps(ExtractContext& x);
// Elsewhere: every field of the current screen's section.
void extract_section(ExtractContext& x);
// In the section editor: true when the section changed; line and column are
// the cursor's.
bool extract_addendum_section(ExtractContext& x, int section, int& line, int& col);

}  // namespace tools
