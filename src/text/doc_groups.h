#pragma once
// Which fields are saved and recalled together as one document, and the names
// of the store files.
#include <array>
#include <string>
#include <string_view>

namespace text {

struct DocGroup {
  std::string_view first_field;  // field id of the first field of the group
  int fields;                    // one string per field, in field order
  std::array<std::string_view, 6> labels;
};

inline constexpr DocGroup kDocGroups[] = {
    {"A-1-6", 4, {"City", "County", "State", "Zip Code"}},
    {"A-1-21", 2, {"Lender/Client", "Address"}},
    {"O-2-1", 2, {"Appraiser(s)", "Certification"}},
    {"O-2-3", 2, {"Review Appraiser", "Certification"}},
    {"Q-1-2", 6, {"Attention", "Client Name", "Client Addr", "Client Add2", "Client CSZ", "Salutation"}},
    {"Q-1-3", 4, {"Client Name", "Client Addr", "Client Add2", "Client CSZ"}},
};

// The store shown in columns in the browse window.
inline constexpr std::string_view kColumnStore = "A-1-6";

// The group that starts at the field; nullptr for a group of one.
const DocGroup* find_doc_group(std::string_view field_id);
int doc_group_size(std::string_view field_id);

// "A-1-21.RPD": the document store of a field, by its field id.
std::string doc_store_name(std::string_view field_id, std::string_view report_ext);
// "SCRAP.RPD".
std::string scrap_store_name(std::string_view report_ext);

}  // namespace text
