/*
 * Turns a loaded report into JSON text and checks such text on the way back. Export builds an
 * ordered object from the report's position, document numbers, header bytes and field values, with
 * the addendum nested inside. Import works in two stages: it parses and checks everything into
 * local variables, and touches the report only when no refusal is left. The checking helpers share
 * one Refusal, which writes the error string and returns false, so a check can refuse and return
 * in one statement. Text passes through the CP437 converters in both directions.
 */
#include "transfer/report_json.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <optional>

#include "form/screen_directory.h"
#include "platform/cp437.h"
#include "transfer/addendum_json.h"
#include "transfer/checked_json.h"

namespace launcher {

namespace {

using Json = nlohmann::ordered_json;

// In the order of doc_numbers: entry i names number i, on export and on import.
constexpr const char* kDocKeys[3] = {"A-1-21", "O-2-1", "O-2-3"};
constexpr const char* kTopKeys[] = {"version", "resume", "documents", "print_state", "carried", "fields", "addendum"};
constexpr uint8_t kNoField = 255;  // a field index of -1 in the header

// Bytes that show no character of their own in a text: written as their code.
bool is_control(uint32_t c) { return c < 0x20 || c == 0x7F; }

std::string hex(std::string_view bytes) {
  std::string out;
  char buf[3];
  for (unsigned char c : bytes) {
    // Two digits for each byte, so 0x0A gives 0a. The unsigned loop variable keeps bytes from 0x80
    // up from being sign-extended.
    std::snprintf(buf, sizeof buf, "%02x", c);
    out += buf;
  }
  return out;
}

// Takes digits of either case and gives nullopt for an odd length or any other character; an empty
// text gives an empty string.
std::optional<std::string> unhex(std::string_view text) {
  if (text.size() % 2 != 0) return std::nullopt;
  std::string out;
  for (size_t i = 0; i < text.size(); i += 2) {
    int v = 0;
    for (size_t j = i; j < i + 2; ++j) {
      const char c = text[j];
      int d = c >= '0' && c <= '9'   ? c - '0'
              : c >= 'a' && c <= 'f' ? c - 'a' + 10
              : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                     : -1;
      if (d < 0) return std::nullopt;
      // The pair 1f gives 1 * 16 + 15 = 31.
      v = v * 16 + d;
    }
    out += static_cast<char>(v);
  }
  return out;
}

// Refusals name the key in dotted form.
class Refusal {
 public:
  explicit Refusal(std::string& error) : error_(error) {}
  bool operator()(const std::string& key, const std::string& reason) {
    error_ = key + ": " + reason;
    return false;
  }

 private:
  std::string& error_;
};

// Writes `out` only on success. When lo equals hi the refusal names that one value in place of a
// range.
bool get_int(const Json& j, const std::string& key, long lo, long hi, long& out, Refusal& refuse) {
  if (!j.is_number_integer()) return refuse(key, "must be a whole number");
  const long v = j.get<long>();
  if (v < lo || v > hi)
    return refuse(key, "must be " + std::to_string(lo) + (lo == hi ? "" : " to " + std::to_string(hi)));
  out = v;
  return true;
}

bool get_text(const Json& j, const std::string& key, std::string& out, Refusal& refuse) {
  if (!j.is_string()) return refuse(key, "must be a text");
  std::string why;
  if (!cp437_from_json_text(j.get_ref<const std::string&>(), out, why)) return refuse(key, why);
  return true;
}

// Holds an object to exactly these keys: first no others, then none missing. `where` is the prefix
// with its dot, such as "resume.".
bool only_keys(const Json& obj, const std::string& where, std::initializer_list<const char*> keys, Refusal& refuse) {
  for (auto it = obj.begin(); it != obj.end(); ++it) {
    bool known = false;
    for (const char* k : keys) known = known || it.key() == k;
    if (!known) return refuse(where + it.key(), "unknown key");
  }
  for (const char* k : keys)
    if (!obj.contains(k)) return refuse(where + k, "missing");
  return true;
}

}  // namespace

std::string json_text_from_cp437(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (unsigned char c : text) {
    // A control byte keeps its own code, which cp437_from_json_text takes back by the same
    // is_control test.
    if (is_control(c))
      out += static_cast<char>(c);
    else
      out += platform::cp437_utf8(c);
  }
  return out;
}

bool cp437_from_json_text(std::string_view utf8, std::string& out, std::string& error) {
  // Collected apart from `out`, which changes only when the whole text converts.
  std::string bytes;
  for (size_t i = 0; i < utf8.size();) {
    // The JSON parser has checked the UTF-8 already.
    const auto cp = static_cast<uint32_t>(platform::next_utf8_code_point(utf8, i));
    int b = is_control(cp) ? static_cast<int>(cp) : platform::cp437_from_unicode(cp);
    // is_control lets zero through as a control code, so it needs its own refusal here.
    if (cp == 0 || b < 0) {
      char buf[16];
      std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(cp));
      error = std::string("has a character (") + buf + ") that a report cannot hold";
      return false;
    }
    bytes += static_cast<char>(b);
  }
  out = std::move(bytes);
  return true;
}

bool report_to_json(const report::Report& r, std::string_view addendum_file, std::string& result) {
  // An empty file leaves this null, the same as a file with nothing to keep.
  Json addendum = nullptr;
  if (!addendum_file.empty() && !addendum_to_json(addendum_file, addendum)) return false;
  Json j;
  j["version"] = report::kReportVersion;
  const form::EditorPosition& at = r.position;
  // A section of 0 becomes an empty text, not a text holding a zero byte, which the import would
  // refuse.
  j["resume"] = {{"section", json_text_from_cp437(at.section ? std::string(1, at.section) : std::string())},
                 {"screen", static_cast<uint8_t>(at.page)},
                 {"field", at.field < 0 ? -1 : at.field}};
  Json docs = Json::object();
  for (int i = 0; i < 3; ++i) docs[kDocKeys[i]] = r.doc_numbers[static_cast<size_t>(i)];
  j["documents"] = docs;
  j["print_state"] = json_text_from_cp437(report::header_print_state(r.loaded_header));
  j["carried"] =
      hex(std::string_view(reinterpret_cast<const char*>(r.loaded_header.data()) + report::header_at::carried,
                           report::header_at::carried_size));
  Json fields = Json::object();
  for (int seq = 0; seq < r.values.count(); ++seq) {
    auto ref = form::field_at(seq);
    if (!ref) continue;
    fields[form::field_id(form::screen_of_table(ref->table), ref->field)] = json_text_from_cp437(r.values.get(seq));
  }
  j["fields"] = fields;
  j["addendum"] = addendum;
  std::string out = j.dump(2);
  // The one control byte JSON lets through unescaped.
  std::string escaped;
  escaped.reserve(out.size());
  // Replacing single bytes works on UTF-8: the bytes of longer sequences are 0x80 or above, so
  // 0x7F can only be the character itself.
  for (char c : out) escaped += c == 0x7F ? std::string("\\u007f") : std::string(1, c);
  result = escaped + "\n";
  return true;
}

std::string report_to_json(const report::Report& r) {
  std::string out;
  // The result can be ignored: only a damaged addendum gives false, and none is passed.
  report_to_json(r, {}, out);
  return out;
}

bool report_from_json(std::string_view json, report::Report& r, std::string& error, std::string* addendum_file) {
  Refusal refuse(error);
  if (json.size() > kMaxImportBytes) return refuse("(file)", kTooLargeToImport);
  std::optional<Json> parsed = parse_checked_json(json, error);
  if (!parsed) return false;
  Json& j = *parsed;
  if (!j.is_object()) return refuse("(file)", "must be a JSON object");
  // Unknown keys are refused first, then a wrong version, then missing keys, so a file of another
  // version that lacks some keys is refused for its version.
  for (auto it = j.begin(); it != j.end(); ++it) {
    bool known = false;
    for (const char* k : kTopKeys) known = known || it.key() == k;
    if (!known) return refuse(it.key(), "unknown key");
  }
  long v = 0;
  if (!j.contains("version")) return refuse("version", "missing");
  if (!get_int(j["version"], "version", report::kReportVersion, report::kReportVersion, v, refuse)) return false;
  for (const char* k : kTopKeys)
    if (!j.contains(k)) return refuse(k, "missing");

  const Json& resume = j["resume"];
  if (!resume.is_object()) return refuse("resume", "must be an object");
  if (!only_keys(resume, "resume.", {"section", "screen", "field"}, refuse)) return false;
  std::string section;
  long screen = 0, field = 0;
  if (!get_text(resume["section"], "resume.section", section, refuse)) return false;
  if (section.size() > 1) return refuse("resume.section", "must be one letter or empty");
  if (!get_int(resume["screen"], "resume.screen", 0, 255, screen, refuse)) return false;
  // Stops at 254, since 255 stands for no field in the header; here that case is -1.
  if (!get_int(resume["field"], "resume.field", -1, kNoField - 1, field, refuse)) return false;

  const Json& docs = j["documents"];
  if (!docs.is_object()) return refuse("documents", "must be an object");
  if (!only_keys(docs, "documents.", {kDocKeys[0], kDocKeys[1], kDocKeys[2]}, refuse)) return false;
  std::array<uint16_t, 3> doc_numbers{};
  for (int i = 0; i < 3; ++i) {
    long n = 0;
    if (!get_int(docs[kDocKeys[i]], std::string("documents.") + kDocKeys[i], 0, 65535, n, refuse)) return false;
    doc_numbers[static_cast<size_t>(i)] = static_cast<uint16_t>(n);
  }

  std::string print_state;
  if (!get_text(j["print_state"], "print_state", print_state, refuse)) return false;
  if (print_state.size() > report::kPrintStateMax)
    return refuse("print_state", "longer than " + std::to_string(report::kPrintStateMax) + " characters");

  if (!j["carried"].is_string()) return refuse("carried", "must be a text");
  auto carried = unhex(j["carried"].get_ref<const std::string&>());
  // The exact length matters: the bytes are copied over the header below without another bound.
  if (!carried || carried->size() != report::header_at::carried_size)
    return refuse("carried", "must be " + std::to_string(2 * report::header_at::carried_size) + " hex digits");

  const Json& fields = j["fields"];
  if (!fields.is_object()) return refuse("fields", "must be an object");
  const form::Form& form = r.values.form();
  std::vector<std::string> texts(static_cast<size_t>(form::kFieldCount));
  std::vector<bool> seen(texts.size(), false);
  for (auto it = fields.begin(); it != fields.end(); ++it) {
    const std::string key = "fields." + it.key();
    auto ref = form::find_field(it.key());
    const int seq = ref ? form::sequence_of(*ref) : -1;
    // Comparing with the id built back from the table accepts only the spelling an export writes,
    // so two spellings cannot fill one field.
    if (seq < 0 || form::field_id(form::screen_of_table(ref->table), ref->field) != it.key())
      return refuse(key, "no such field");
    std::string& text = texts[static_cast<size_t>(seq)];
    if (!get_text(it.value(), key, text, refuse)) return false;
    const form::FieldRecord* rec = form.field_by_sequence(seq);
    // The text is CP437 by now, so its size counts characters; one that fills the width exactly is
    // allowed.
    if (rec && text.size() > static_cast<size_t>(rec->width))
      return refuse(key, "longer than " + std::to_string(rec->width) + " characters");
    seen[static_cast<size_t>(seq)] = true;
  }
  // Names the first missing field in sequence order, so that no field is silently emptied.
  for (int seq = 0; seq < form::kFieldCount; ++seq) {
    if (seen[static_cast<size_t>(seq)]) continue;
    auto ref = form::field_at(seq);
    return refuse("fields." + (ref ? form::field_id(form::screen_of_table(ref->table), ref->field) : "?"), "missing");
  }

  // The last check that can refuse; it writes its own key and reason into `error`.
  std::string addendum;
  if (!addendum_from_json(j["addendum"], addendum, error)) return false;

  // Everything checked: only now does the report change.
  if (!r.values.allocated()) r.values.allocate_values();
  for (int seq = 0; seq < form::kFieldCount; ++seq) r.values.set(seq, texts[static_cast<size_t>(seq)]);
  // Starts from an empty header so that no bytes of an earlier report remain; only the carried
  // range comes from the JSON.
  r.loaded_header = report::empty_header();
  std::copy(carried->begin(), carried->end(), r.loaded_header.begin() + report::header_at::carried);
  r.doc_numbers = doc_numbers;
  r.position.section = section.empty() ? 0 : section[0];
  r.position.page = static_cast<int>(screen);
  r.position.field = static_cast<int>(field);
  r.print_state = print_state;
  // A caller that passes null has the addendum checked but not returned.
  if (addendum_file) *addendum_file = std::move(addendum);
  return true;
}

}  // namespace launcher
