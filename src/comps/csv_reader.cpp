/*
 * Cuts text into records with one position that moves forward through it. The caller repeats next
 * until it gives nullopt and looks at `error` after each record. The text is not copied, so it has
 * to outlive the reader.
 */
#include "comps/csv_reader.h"

namespace comps {

CsvReader::CsvReader(std::string_view text) : text_(text) {
  if (text_.substr(0, 3) == "\xEF\xBB\xBF") at_ = 3;  // a byte-order mark before the header
}

std::optional<CsvRecord> CsvReader::next(std::string& error) {
  error.clear();
  // Blank lines between records carry nothing.
  while (at_ < text_.size() && (text_[at_] == '\n' || text_[at_] == '\r')) {
    // Only the line feed counts, so that a CRLF is one line.
    if (text_[at_] == '\n') ++line_;
    ++at_;
  }
  if (at_ >= text_.size()) return std::nullopt;
  CsvRecord rec;
  rec.line = line_;
  std::string field;
  // Takes CR, LF or CRLF as a single line end.
  auto end_of_line = [&] {
    if (at_ < text_.size() && text_[at_] == '\r') ++at_;
    if (at_ < text_.size() && text_[at_] == '\n') ++at_;
    ++line_;
  };
  // After a fault, the rest of the line is skipped (a quote that never closes
  // runs to the end of the file).
  auto refuse = [&](const std::string& why) {
    error = why;
    while (at_ < text_.size() && text_[at_] != '\n' && text_[at_] != '\r') ++at_;
    end_of_line();
    return rec;
  };
  for (;;) {
    field.clear();
    if (at_ < text_.size() && text_[at_] == '"') {
      ++at_;
      for (;;) {
        if (at_ >= text_.size()) {
          error = "a quoted field is not closed";
          return rec;
        }
        const char c = text_[at_++];
        // A doubled quote stands for one: "a""b" in quotes reads as a"b.
        if (c == '"') {
          if (at_ < text_.size() && text_[at_] == '"') {
            field += '"';
            ++at_;
            continue;
          }
          break;
        }
        // Line ends inside quotes count too, which keeps later records' line numbers right.
        if (c == '\n') ++line_;
        field += c;
      }
      if (at_ < text_.size() && text_[at_] != ',' && text_[at_] != '\n' && text_[at_] != '\r')
        return refuse("text after a closing quote");
    } else {
      while (at_ < text_.size() && text_[at_] != ',' && text_[at_] != '\n' && text_[at_] != '\r') {
        if (text_[at_] == '"') return refuse("a quote inside an unquoted field");
        field += text_[at_++];
      }
    }
    rec.fields.push_back(std::move(field));
    // A comma promises another field, so "a," gives two, the second empty.
    if (at_ < text_.size() && text_[at_] == ',') {
      ++at_;
      continue;
    }
    end_of_line();
    return rec;
  }
}

}  // namespace comps
