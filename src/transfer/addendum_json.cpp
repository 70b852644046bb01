/*
 * Converts an addendum file to JSON and back, with a line pool and the file encoder at the centre
 * of both directions. Export parses the bytes, encodes them again and parses that result, so the
 * JSON shows what a save would leave. Import checks each section and line, gathers them in an
 * array indexed by section, and encodes the file only once the set is complete. fill_pool is the
 * step both directions share.
 */
#include "transfer/addendum_json.h"

#include "report/addendum_file.h"
#include "report/addendum_pool.h"
#include "report/addendum_sections.h"
#include "transfer/report_json.h"

namespace launcher {

namespace {

using Json = nlohmann::ordered_json;

// The sections into a pool of their own, in the order of their lines.
bool fill_pool(const std::array<text::FileSection, text::kSections>& sections, text::AddendumPool& pool) {
  for (int s = 0; s < text::kSections; ++s) {
    // `at` chains the inserts: each section begins at -1, then every new index is the one to
    // insert after, so lines a, b, c keep that order. A negative index from the pool ends the copy
    // with false.
    int at = -1;
    for (const text::AddendumLine& l : sections[static_cast<size_t>(s)].lines) {
      at = pool.insert_after(s, at);
      if (at < 0) return false;
      pool.line(at).text = l.text;
      pool.line(at).flags = l.flags;
      pool.line(at).further = l.further;
    }
  }
  return true;
}

bool byte_of(const Json& j, const std::string& key, uint8_t& out, std::string& error) {
  // Comparing as long before the cast keeps 256 from being narrowed to 0. A value such as 3.0 is
  // refused too, as it is no integer.
  if (!j.is_number_integer() || j.get<long>() < 0 || j.get<long>() > 255) {
    error = key + ": must be 0 to 255";
    return false;
  }
  out = static_cast<uint8_t>(j.get<long>());
  return true;
}

}  // namespace

bool addendum_to_json(std::string_view file, Json& out) {
  const text::ParsedAddendum read = text::parse_addendum(file);
  if (read.damaged) return false;
  text::AddendumPool pool;
  if (!fill_pool(read.sections, pool)) return false;
  // What a save would write: the same lines after one more save, whatever
  // the file's version or its sections of default text only.
  const text::ParsedAddendum saved = text::parse_addendum(text::encode_addendum(pool));
  // Nothing left to keep after the save gives null, which the import turns back into an empty
  // file.
  if (!saved.present) {
    out = nullptr;
    return true;
  }
  out = Json::object();
  for (int s = 0; s < text::kSections; ++s) {
    const text::FileSection& section = saved.sections[static_cast<size_t>(s)];
    Json lines = Json::array();
    // A section in another state still gets an empty list, since the import refuses a missing
    // section key.
    if (section.state == text::SectionRecords::lines)
      for (const text::AddendumLine& l : section.lines)
        lines.push_back({{"text", json_text_from_cp437(l.text)}, {"flags", l.flags}, {"further", l.further}});
    out[std::string(text::kAddendumSections[static_cast<size_t>(s)].name)] = lines;
  }
  return true;
}

bool addendum_from_json(const Json& j, std::string& file, std::string& error) {
  file.clear();
  if (j.is_null()) return true;
  if (!j.is_object()) {
    error = "addendum: must be an object or null";
    return false;
  }
  std::array<text::FileSection, text::kSections> sections;
  for (auto it = j.begin(); it != j.end(); ++it) {
    int s = 0;
    while (s < text::kSections && text::kAddendumSections[static_cast<size_t>(s)].name != it.key()) ++s;
    const std::string key = "addendum." + it.key();
    if (s == text::kSections) {
      error = key + ": no such section";
      return false;
    }
    if (!it.value().is_array()) {
      error = key + ": must be a list of lines";
      return false;
    }
    for (size_t i = 0; i < it.value().size(); ++i) {
      const Json& line = it.value()[i];
      const std::string where = key + "[" + std::to_string(i) + "]";
      // Exactly three members with all three names found leaves no room for an extra key.
      if (!line.is_object() || line.size() != 3 || !line.contains("text") || !line.contains("flags") ||
          !line.contains("further")) {
        error = where + ": must hold text, flags and further";
        return false;
      }
      text::AddendumLine l;
      std::string why;
      if (!line["text"].is_string()) {
        error = where + ".text: must be a text";
        return false;
      }
      if (!cp437_from_json_text(line["text"].get_ref<const std::string&>(), l.text, why)) {
        error = where + ".text: " + why;
        return false;
      }
      // Measured after the conversion to CP437, where each character is one byte; the UTF-8 text
      // may be longer.
      if (l.text.size() > static_cast<size_t>(text::kMaxLineText)) {
        error = where + ".text: longer than " + std::to_string(text::kMaxLineText) + " characters";
        return false;
      }
      if (!byte_of(line["flags"], where + ".flags", l.flags, error) ||
          !byte_of(line["further"], where + ".further", l.further, error))
        return false;
      sections[static_cast<size_t>(s)].lines.push_back(std::move(l));
    }
  }
  // Unknown names were refused above, so this completes the check: each section must be there,
  // even if its list is empty.
  for (int s = 0; s < text::kSections; ++s)
    if (!j.contains(std::string(text::kAddendumSections[static_cast<size_t>(s)].name))) {
      error = "addendum." + std::string(text::kAddendumSections[static_cast<size_t>(s)].name) + ": missing";
      return false;
    }
  text::AddendumPool pool;
  if (!fill_pool(sections, pool)) {
    error = "addendum: more than " + std::to_string(text::kPoolLines) + " lines";
    return false;
  }
  file = text::encode_addendum(pool);
  return true;
}

}  // namespace launcher
