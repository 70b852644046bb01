#pragma once
// The 128-byte header of a report file and the fixed facts of its layout.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "report/conversion_plan.h"

namespace report {

inline constexpr size_t kHeaderSize = 128;
inline constexpr uint8_t kReportVersion = 5;
inline constexpr std::string_view kFormId = "1025:";
inline constexpr uint8_t kCtrlZ = 26;
inline constexpr size_t kPrintStateMax = 74;  // longer texts are not stored

namespace header_at {
inline constexpr size_t form_id = 0, version = 6, doc_numbers = 12, section = 18, screen = 19, field = 20,
                        print_state = 33, carried = 108, check = 127;
inline constexpr size_t carried_size = 127 - 108;  // offsets 108-126 come from the loaded file
}  // namespace header_at

// Fields that each version of the report added, in ascending version order.
inline constexpr AddedFields kReportAdditions[] = {
    {3, 713, 1}, {3, 714, 1}, {3, 895, 154}, {4, 1051, 20}, {0, 0, 0},
};

using Header = std::array<uint8_t, kHeaderSize>;

// The document numbers kept in the header, by field.
enum DocSlot { doc_lender = 0, doc_appraiser = 1, doc_review = 2 };

// The screen the user was on when the report was saved.
struct Position {
  char section = 0;
  uint8_t screen = 0;  // within the section, 0-based
  uint8_t field = 0;   // field index on that screen
  bool operator==(const Position&) const = default;
};

struct HeaderFields {
  std::array<uint16_t, 3> doc_numbers{};
  Position position;
  std::string print_state;
};

// A fresh header: "1025:", version 5, everything else 0.
Header empty_header();
// A header for saving: the fields, offsets 108-126 from `loaded`, check byte 0.
Header build_header(const HeaderFields& fields, const Header& loaded);

bool has_form_id(const Header& h);
inline uint8_t header_version(const Header& h) { return h[header_at::version]; }
uint16_t doc_number(const Header& h, DocSlot slot);
Position header_position(const Header& h);
std::string header_print_state(const Header& h);

}  // namespace report
