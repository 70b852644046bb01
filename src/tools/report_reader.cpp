/*
 * Reads zero-ended values one after another from another report file. Opening checks the header,
 * gets the conversion plan for its version and then reads its way to the wanted place, since
 * values differ in length. The sequence number counts values of the current layout, including
 * those the older file lacks.
 */
#include "tools/report_reader.h"

#include <algorithm>
#include <cstdio>

#include "report/report_header.h"

namespace tools {

std::optional<OtherReport> open_report_at(const platform::DosFs& fs, std::string_view path, int position) {
  if (fs.is_directory(path)) return std::nullopt;
  OtherReport r;
  r.file.reset(fs.open(path, "rb"));
  if (!r.file) return std::nullopt;
  report::Header h{};
  if (std::fread(h.data(), 1, h.size(), r.file.get()) != h.size() || !report::has_form_id(h)) return std::nullopt;
  auto plan = report::conversion_plan(report::header_version(h), report::kReportVersion, report::kReportAdditions);
  if (!plan || std::fgetc(r.file.get()) != report::kCtrlZ) return std::nullopt;
  r.missing = report::PlanCursor(std::move(*plan));
  std::string skipped;
  while (r.sequence < position)
    if (!read_value(r, skipped)) return std::nullopt;
  return r;
}

bool read_value(OtherReport& r, std::string& buffer) {
  buffer.clear();
  // The number moves on even for a missing value, which takes no byte from the file. If value 5 is
  // missing, that call gives an empty text and the next one reads the file's next bytes as value
  // 6.
  if (r.missing.missing(r.sequence++)) return true;
  for (;;) {
    const int c = std::fgetc(r.file.get());
    if (c == EOF) return false;
    if (c == 0) return true;
    // A value of exactly 998 characters passes if its zero follows; one more character fails.
    if (buffer.size() >= kMaxValue) return false;
    buffer += static_cast<char>(c);
  }
}

std::optional<std::vector<std::string>> read_values(const platform::DosFs& fs, std::string_view path, int position,
                                                    int count) {
  auto r = open_report_at(fs, path, position);
  if (!r) return std::nullopt;
  // A negative count gives an empty list, though the report must still open and reach the
  // position.
  std::vector<std::string> out(static_cast<size_t>(std::max(count, 0)));
  for (std::string& v : out)
    if (!read_value(*r, v)) return std::nullopt;
  return out;
}

}  // namespace tools
