#pragma once
// Comma-separated values as RFC 4180 has them: fields in double quotes may
// hold commas, doubled quotes and line ends; lines end in CRLF or LF.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace comps {

struct CsvRecord {
  int line = 0;  // where the record starts, from 1
  std::vector<std::string> fields;
};

class CsvReader {
 public:
  explicit CsvReader(std::string_view text);
  // The next record; nullopt at the end. A record that breaks the rules (a
  // quote that never closes, text after a closing quote) comes back with
  // `error` set and reading goes on after it.
  std::optional<CsvRecord> next(std::string& error);

 private:
  std::string_view text_;
  size_t at_ = 0;
  int line_ = 1;
};

}  // namespace comps
