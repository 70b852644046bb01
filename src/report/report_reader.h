#pragma once
// The report file read value by value, in table order, through the conversion
// plan of its version. The loader reads every value with it; a list that shows
// a few fields of many reports reads only up to the last one it needs.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "form/form.h"
#include "platform/dosfs.h"
#include "platform/file_handle.h"
#include "report/report_file.h"

namespace report {

class ReportReader {
 public:
  explicit ReportReader(const form::Form& form) : form_(form) {}

  // Opens the file and reads the header and the Ctrl-Z after it: loaded, or
  // why the file is no report to read.
  LoadResult open(const platform::DosFs& fs, std::string_view path);
  // The same over the first bytes of a file of `file_size` bytes, read by a
  // listing; a value past those bytes reads as the file ending there.
  LoadResult open_bytes(std::string_view head, uint64_t file_size);
  // The next value, cut to its field's width; empty for a field the file's
  // version lacks. loaded, or damaged/unreadable when the file ends or fails.
  LoadResult next(std::string& text);

  bool done() const { return sequence_ >= form::kFieldCount; }
  int sequence() const { return sequence_; }  // of the value next() reads
  uint8_t check_sum() const { return sum_; }  // over the values read so far
  const Header& header() const { return header_; }
  int error() const { return error_; }  // errno when unreadable
  // The least a whole file of its version can be: header, Ctrl-Z and one
  // NUL for each value it holds.
  uint64_t least_size() const { return least_size_; }
  uint64_t file_size() const { return file_size_; }

 private:
  void reset();
  // From the open file_: the header and the Ctrl-Z after it.
  LoadResult start();
  LoadResult unreadable(int e);
  LoadResult failure() const;

  const form::Form& form_;
  platform::FileHandle file_;
  Header header_{};
  size_t header_bytes_ = 0;
  std::optional<PlanCursor> missing_;
  int sequence_ = 0;
  uint8_t sum_ = 0;
  int error_ = 0;
  uint64_t least_size_ = 0;
  uint64_t file_size_ = 0;
};

// The first values of a report, for a list of reports. A file too short to
// hold all its values is damaged, whatever its first values.
struct ReportPeek {
  LoadResult result = LoadResult::missing;
  std::vector<std::string> values;  // sequence 0 up to the last asked for, when loaded
};
ReportPeek peek_report(const form::Form& form, const platform::DosFs& fs, std::string_view path, int fields);
// The same from a file's first bytes. When they end before the values asked
// for, and the file goes on, the result says nothing: read the file itself.
std::optional<ReportPeek> peek_report_head(const form::Form& form, std::string_view head, uint64_t file_size,
                                           int fields);

}  // namespace report
