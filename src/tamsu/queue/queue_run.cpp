/*
 * Prints the reports named in a queue file and keeps its progress in that same file. The bytes are
 * read once and split into entries that remember their offsets; after each print the entry's first
 * byte gets its high bit set through the handle that is still open. A run cut off between two
 * entries therefore goes on with the first unmarked one when it is started again.
 */
#include "tamsu/queue/queue_run.h"

#include <cstdio>

#include "runtime/paths.h"
#include "tamsu/menus/messages.h"
#include "tamsu/print_main.h"

namespace tamsu {

namespace {

// Sets or clears the done mark in the first byte of the line at offset.
bool write_mark(FILE* f, size_t offset, bool done) {
  if (std::fseek(f, static_cast<long>(offset), SEEK_SET) != 0) return false;
  const int c = std::fgetc(f);
  if (c == EOF) return false;
  const int marked = done ? (c | kDoneMark) : (c & ~kDoneMark);
  if (marked == c) return true;
  // The read moved the position past the byte, and an update stream needs a seek between reading
  // and writing anyway.
  if (std::fseek(f, static_cast<long>(offset), SEEK_SET) != 0) return false;
  if (std::fputc(marked, f) == EOF) return false;
  return std::fflush(f) == 0;
}

}  // namespace

std::vector<QueueEntry> queue_entries(std::string_view bytes) {
  std::vector<QueueEntry> out;
  size_t pos = 0;
  while (pos < bytes.size()) {
    size_t end = bytes.find('\n', pos);
    const size_t stop = end == std::string_view::npos ? bytes.size() : end;
    QueueEntry e;
    e.offset = pos;
    e.name = std::string(bytes.substr(pos, stop - pos));
    if (!e.name.empty() && e.name.back() == '\r') e.name.pop_back();
    e.done = !e.name.empty() && (static_cast<unsigned char>(e.name[0]) & kDoneMark);
    out.push_back(std::move(e));
    // A line end as the very last byte adds no empty entry.
    pos = end == std::string_view::npos ? bytes.size() : end + 1;
  }
  return out;
}

void run_queue(PrintContext& ctx, const std::string& queue_name, const std::string& queue_path,
               std::vector<std::string>& args) {
  ctx.queue_run = true;
  ctx.queue_name = queue_name;
  FILE* f = ctx.program.fs.open(queue_path, "r+b");
  if (!f) {
    warning(ctx, "Report " + queue_name + " not printed");
    ctx.nothing_failed = false;
    return;
  }
  std::string bytes;
  char buf[4096];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) bytes.append(buf, n);
  const std::vector<QueueEntry> entries = queue_entries(bytes);
  for (const QueueEntry& e : entries) {
    if (e.done) continue;
    if (e.name.size() > kQueueLineMax || !frame::valid_report_name(e.name)) {
      not_a_report_name(ctx, e.name);
    } else {
      // print_single may fill in the stateline, so it works on a copy; the caller's stateline
      // serves the first valid name only.
      std::vector<std::string> entry_args = args;
      entry_args.resize(std::max<size_t>(entry_args.size(), 1));
      entry_args[0] = e.name;
      print_single(ctx, e.name, entry_args);
      // Every further entry prints with the default stateline.
      if (args.size() < 2) args.resize(2);
      args[1].clear();
    }
    // Marked whether or not the report printed, so a restart does not come back to a failing one.
    if (!write_mark(f, e.offset, true)) {
      warning(ctx, "Queue file " + queue_path + " not marked");
      ctx.nothing_failed = false;
      break;
    }
  }
  for (const QueueEntry& e : entries) write_mark(f, e.offset, false);
  std::fclose(f);
  ctx.queue_run = false;
}

}  // namespace tamsu
