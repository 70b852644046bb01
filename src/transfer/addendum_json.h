#pragma once
// A report's addendum file in the JSON of an export: its sections by their
// field ids, each a list of lines with their flags, and back into the bytes
// of an addendum file.
#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace launcher {

// The sections of an addendum file, as VELDA would save them again: null when
// the file holds nothing to keep. False when the file is damaged.
bool addendum_to_json(std::string_view file, nlohmann::ordered_json& out);

// The bytes of the addendum file the JSON describes; empty for null. False
// with "addendum.KEY: reason" in `error`.
bool addendum_from_json(const nlohmann::ordered_json& j, std::string& file, std::string& error);

}  // namespace launcher
