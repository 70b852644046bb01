#pragma once
// A report as JSON text (UTF-8) and back, without loss: the header fields the
// loader keeps and every field's text by its id, in table order. CP437 bytes
// become the characters the PC shows for them; control bytes, which show no
// character of their own in a text, are written as \u escapes of their code.
#include <string>
#include <string_view>

#include "report/report_file.h"

namespace launcher {

// The JSON text of a loaded report and the bytes of its addendum file (empty
// for none), ending in a newline. False when the addendum is damaged.
bool report_to_json(const report::Report& r, std::string_view addendum_file, std::string& out);
// The same without an addendum.
std::string report_to_json(const report::Report& r);

// More than any report's export can be: such a file is refused unread.
inline constexpr size_t kMaxImportBytes = 16u << 20;
inline constexpr const char* kTooLargeToImport = "larger than 16 MiB, more than any report's export";

// Fills the report, and the bytes of its addendum file (empty for none), from
// JSON text. On a refusal nothing is changed and `error` names the key and
// the reason ("fields.A-1-2: longer than 50 characters").
bool report_from_json(std::string_view json, report::Report& r, std::string& error,
                      std::string* addendum_file = nullptr);

// CP437 text as UTF-8, control bytes kept as the control characters of the
// same code; and back, false with the offending character in `error`.
std::string json_text_from_cp437(std::string_view text);
bool cp437_from_json_text(std::string_view utf8, std::string& out, std::string& error);

}  // namespace launcher
