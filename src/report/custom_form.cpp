#include "report/custom_form.h"

#include <cstdio>
#include <string>

#include "console/number_format.h"
#include "console/text_utils.h"
#include "form/field_types.h"
#include "form/screen_directory.h"
#include "platform/file_handle.h"

namespace report {

namespace {

struct TypeWord {
  std::string_view word;
  int type;
};
constexpr TypeWord kTypeWords[] = {
    {"HOT_BOX", form::kCheck},
    {"NUMBER", form::kNumber},
    {"RIGHTTEXT", form::kRightText},
};

bool same_word(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (console::to_upper(static_cast<unsigned char>(a[i])) != console::to_upper(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

std::string_view trimmed(std::string_view s) {
  s = console::skip_blanks(s);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// The next comma-separated part; nullopt when no comma follows it.
std::optional<std::string_view> part_before_comma(std::string_view& rest) {
  size_t comma = rest.find(',');
  if (comma == std::string_view::npos) return std::nullopt;
  std::string_view part = rest.substr(0, comma);
  rest.remove_prefix(comma + 1);
  return part;
}

double read_number(std::string_view text) { return console::parse_number(text, static_cast<int>(text.size())).value; }

// One whole line, however long, so that an overlong line cannot spill into the
// next field; false at the end of the file.
bool read_line(FILE* f, std::string& line) {
  line.clear();
  int c;
  bool any = false;
  while ((c = std::fgetc(f)) != EOF) {
    any = true;
    if (c == '\n') break;
    if (line.size() < kCustomLineMax) line += static_cast<char>(c);
  }
  return any;
}

}  // namespace

void apply_custom_line(form::Form& form, int k, std::string_view line) {
  std::string text(line.substr(0, kCustomLineMax));
  console::trim_right(text);
  std::string_view rest = text;
  if (rest.empty() || rest[0] != '"') return;
  rest.remove_prefix(1);

  size_t close = rest.find('"');
  form.set_custom_label(k, rest.substr(0, close));
  // From here on, a part that is not followed by a comma makes a text field.
  int type = form::kText;
  if (close != std::string_view::npos && close + 1 < rest.size() && rest[close + 1] == ',') {
    rest.remove_prefix(close + 2);
    std::string_view width_part = rest.substr(0, rest.find(','));
    // Checked as read: a width of any size converts only once it is known to fit.
    const double width = read_number(width_part);
    const form::FieldRecord* rec = form.field({form::kCustomTable, k});
    if (rec && width >= 1 && width < rec->width) form.set_custom_width(k, static_cast<int>(width));
    if (part_before_comma(rest)) {
      auto type_part = part_before_comma(rest);
      std::string_view word = trimmed(type_part ? *type_part : rest);
      for (const TypeWord& t : kTypeWords)
        if (same_word(word, t.word)) type = t.type;
      if (type_part) {
        double decimals = read_number(rest);
        if (decimals == 1 || decimals == 2 || decimals == 3) form.set_custom_decimals(k, static_cast<int>(decimals));
      }
    }
  }
  form.set_custom_type(k, type);
}

bool load_custom_form(form::Form& form, const platform::DosFs& fs) {
  platform::FileHandle f(fs.open(kCustomFormFile, "rb"));
  if (!f) f.reset(fs.open(kCustomFormFallback, "rb"));
  if (!f) return false;
  form.reset_custom();
  std::string line;
  for (int k = 0; k < form::kCustomFields && read_line(f.get(), line); ++k) apply_custom_line(form, k, line);
  return true;
}

}  // namespace report
