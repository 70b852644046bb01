#pragma once
// Which companion programs a report's form header offers. Reports of this form
// ("1025:") have a row only in the data service table.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace screens {

struct ScanRow {
  std::string_view header;
  std::string_view scan_definition;
};

struct AnalysisRow {
  std::string_view header;
  std::string_view command;  // print package variables between ampersands
};

inline constexpr std::array<std::string_view, 6> kCompsTable = {"URA:", "ERC:", "RHA:", "TCF:", "704:", "1073:"};

inline constexpr std::array<std::string_view, 8> kDataServiceTable = {
    "URA:", "1073:", "704:", "LFR:", "1025:", "CRS:", "RPUD:", "UPA:"};

inline constexpr std::array<ScanRow, 1> kScanTable = {{{"URA:", "URAR.SCF"}}};

inline constexpr std::array<AnalysisRow, 2> kAnalysisTable = {{
    {"URA:", "QV_&LTYPE&.COM &DATPATH&&FILE& QVURR.TXT &PP3& VIEW"},
    {"1073:", "QV73_&LTYPE&.COM &DATPATH&&FILE& QVCNR.TXT &PP3& VIEW"},
}};

// The form header as stored at the start of a report: the text up to and
// including its first ":" (a header without one matches no row).
std::string_view form_header_of(std::string_view stored);

bool has_comps(std::string_view header);                                    // Alt-C, Alt-E
bool has_data_service(std::string_view header);                             // Alt-M
std::optional<std::string_view> scan_definition(std::string_view header);   // Alt-I
std::optional<std::string_view> analysis_command(std::string_view header);  // Alt-R

// Whether the form offers the hand-over key at all: Alt-C, Alt-E, Alt-M, Alt-I
// and Alt-R by the tables above; any other key is not table-driven (false).
bool offers_handover_key(std::string_view header, uint16_t key);

}  // namespace screens
