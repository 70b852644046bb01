/*
 * Reads a report as a stream of NUL-ended values. open() and open_bytes() differ only in where the
 * stream comes from; both end in start(), which checks the header and the Ctrl-Z and sets up the
 * cursor over fields the file's version lacks. After that succeeds, next() delivers the values in
 * sequence and keeps the running sum. The peek functions run the same reader over just the first
 * values.
 */
#include "report/report_reader.h"

#include <algorithm>
#include <cerrno>

#include "platform/io_faults.h"
#include "report/check_byte.h"

namespace report {

namespace {
constexpr size_t kStreamBuffer = 4096;
}  // namespace

LoadResult ReportReader::unreadable(int e) {
  // An errno of 0 becomes EIO, so error() is never 0 after an unreadable result.
  error_ = e ? e : EIO;
  file_.reset();
  return LoadResult::unreadable;
}

// Judges by how much of the header arrived. With 4 bytes the form id cannot be tested, so the file
// is damaged; with 5 or more a wrong id makes it foreign. The version counts only if its byte, at
// offset 6, was read.
LoadResult ReportReader::failure() const {
  if (header_bytes_ < kFormId.size()) return LoadResult::damaged;
  if (!has_form_id(header_)) return LoadResult::foreign;
  if (header_bytes_ > header_at::version && header_version(header_) != kReportVersion) return LoadResult::old_version;
  return LoadResult::damaged;
}

void ReportReader::reset() {
  file_.reset();
  error_ = 0;
  sequence_ = 0;
  sum_ = 0;
  header_ = {};
  header_bytes_ = 0;
  file_size_ = 0;
  least_size_ = 0;
  missing_.reset();
}

LoadResult ReportReader::open(const platform::DosFs& fs, std::string_view path) {
  reset();
  if (!fs.exists(path)) return LoadResult::missing;
  if (fs.is_directory(path)) return unreadable(EISDIR);
  auto host = fs.host_path(path);
  if (!host || platform::io_fault(platform::IoOp::open, host->c_str()) != 0) return unreadable(host ? errno : ENOENT);
  file_.reset(fs.open(path, "rb"));
  if (!file_) return unreadable(errno);
  // Must come before the first read or seek on the stream, as setvbuf requires.
  std::setvbuf(file_.get(), nullptr, _IOFBF, kStreamBuffer);
  if (platform::io_fault(platform::IoOp::read, host->c_str()) != 0) return unreadable(errno);

  // The length, from the open file: no second look-up of its name.
  if (std::fseek(file_.get(), 0, SEEK_END) == 0) {
    const long end = std::ftell(file_.get());
    file_size_ = end > 0 ? static_cast<uint64_t>(end) : 0;
  }
  if (std::fseek(file_.get(), 0, SEEK_SET) != 0) return unreadable(errno);
  return start();
}

// The stream reads straight from the caller's bytes, so `head` must stay alive as long as values
// are read.
LoadResult ReportReader::open_bytes(std::string_view head, uint64_t file_size) {
  reset();
  file_size_ = file_size;
  // fmemopen may refuse a length of 0, so an empty head is judged here.
  if (head.empty()) return failure();
  // A stream over the bytes, so that one parser reads both.
  file_.reset(fmemopen(const_cast<char*>(head.data()), head.size(), "rb"));
  if (!file_) return unreadable(errno);
  return start();
}

LoadResult ReportReader::start() {
  header_bytes_ = std::fread(header_.data(), 1, kHeaderSize, file_.get());
  if (std::ferror(file_.get())) return unreadable(errno);
  if (header_bytes_ < kHeaderSize || !has_form_id(header_)) return failure();
  auto plan = conversion_plan(header_version(header_), kReportVersion, kReportAdditions);
  if (!plan) return LoadResult::old_version;
  if (std::fgetc(file_.get()) != kCtrlZ) return failure();
  int stored = form::kFieldCount;
  for (const PlanEntry& e : *plan) stored -= e.count;
  // A plan that lists 20 absent fields lowers the least size by 20. The max() keeps a negative
  // count from turning into a huge unsigned one.
  least_size_ = kHeaderSize + 1 + static_cast<uint64_t>(std::max(stored, 0));
  missing_.emplace(std::move(*plan));
  return LoadResult::loaded;
}

LoadResult ReportReader::next(std::string& text) {
  text.clear();
  if (!file_ || !missing_ || done()) return LoadResult::damaged;
  const int seq = sequence_++;
  // An absent field uses up its sequence number but no bytes of the file, so the next value stays
  // in step.
  if (missing_->missing(seq)) return LoadResult::loaded;
  const form::FieldRecord* rec = form_.field_by_sequence(seq);
  const size_t width = rec ? rec->width : 0;
  // Only the field's width is kept, however long the stored value is.
  for (;;) {
    // One reader owns the stream: the unlocked read saves a lock per byte.
    int c = getc_unlocked(file_.get());
    if (c == EOF) return std::ferror(file_.get()) ? unreadable(errno) : failure();
    // Summed before the end test and the cut, so the NUL and the dropped characters count. With
    // width 3, a stored "ABCDE" gives "ABC", while all six bytes enter the sum.
    sum_ = check_step(sum_, static_cast<uint8_t>(c));
    if (c == 0) return LoadResult::loaded;
    if (text.size() < width) text += static_cast<char>(c);
  }
}

namespace {

ReportPeek peek_values(ReportReader& reader, LoadResult opened, int fields) {
  ReportPeek out;
  out.result = opened;
  if (out.result != LoadResult::loaded) return out;
  if (reader.file_size() < reader.least_size()) {
    out.result = LoadResult::damaged;
    return out;
  }
  // Held between 0 and kFieldCount, because next() reports damaged once all fields are done.
  out.values.resize(static_cast<size_t>(std::max(0, std::min(fields, form::kFieldCount))));
  for (std::string& v : out.values) {
    out.result = reader.next(v);
    if (out.result != LoadResult::loaded) {
      out.values.clear();
      return out;
    }
  }
  return out;
}

}  // namespace

ReportPeek peek_report(const form::Form& form, const platform::DosFs& fs, std::string_view path, int fields) {
  ReportReader reader(form);
  const LoadResult opened = reader.open(fs, path);
  return peek_values(reader, opened, fields);
}

std::optional<ReportPeek> peek_report_head(const form::Form& form, std::string_view head, uint64_t file_size,
                                           int fields) {
  ReportReader reader(form);
  const LoadResult opened = reader.open_bytes(head, file_size);
  ReportPeek out = peek_values(reader, opened, fields);
  // With only part of the file at hand, a failure may just mean that the head ended. When the head
  // covers the whole file, the result stands.
  if (out.result != LoadResult::loaded && head.size() < file_size) return std::nullopt;
  return out;
}

}  // namespace report
