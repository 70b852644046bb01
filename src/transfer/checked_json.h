#pragma once
// JSON text from outside, parsed only when its shape is sane: no nesting
// deeper than any file of ours needs, not more values than it can hold, no
// key twice in one object, and no number that does not fit. Each refusal names the key where it was found.
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace launcher {

inline constexpr int kMaxJsonDepth = 16;
// Values (objects, lists, texts, numbers ...) in one text: a report's export
// holds fewer than 3,000, and this bounds what the parsed value takes.
inline constexpr size_t kMaxJsonValues = 65536;

// The parsed value; nullopt with "KEY: reason" in `error` ("(file)" when the
// fault is not inside a key).
std::optional<nlohmann::ordered_json> parse_checked_json(std::string_view text, std::string& error);

}  // namespace launcher
