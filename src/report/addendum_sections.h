#pragma once
// The 13 addendum sections: the beginning text, the 11 field sections in
// form order, and the ending text. The print program walks the same list.
#include <array>
#include <string_view>

namespace text {

inline constexpr int kSections = 13;

struct AddendumSection {
  std::string_view name;       // a field id, or "1" / "2" for the beginning and ending texts
  std::string_view menu_text;  // first character: the selection key; second: the "*" place
};

inline constexpr std::array<AddendumSection, kSections> kAddendumSections = {{
    {"1", "1  1. <Beginning Addenda>"},
    {"A-1-10", "A  A Legal Description"},
    {"B-3-1", "B  B Factors Affecting Marketability"},
    {"C-2-8", "C  C Site Comments"},
    {"D-2-15", "D  D Special Features"},
    {"D-3-41", "D  D Description of Improvements Comments"},
    {"E-1-22", "E  E Cost Approach, Other Improvements"},
    {"E-1-26", "E  E Cost Approach, Site Improvements"},
    {"G-2-8", "G  G Discuss Rental Concessions, Rents"},
    {"L-1-13", "L  L Market Data Reconciliation"},
    {"M-1-34", "M  M Expense Analysis"},
    {"O-1-4", "O  O Comments, Conditions, Final Reconciliation"},
    {"2", "2  2. <Ending Addenda>"},
}};

// A field of the addendum field list (its place there) is section place + 1.
inline constexpr int section_of_addendum_field(int addendum_index) { return addendum_index + 1; }
inline constexpr bool is_field_section(int section) { return section >= 1 && section <= 11; }

inline constexpr std::string_view kPlaceholder = "See Attached Addendum.";

}  // namespace text
