/*
 * Supplies two interchangeable sets of byte operations, one over stdio files and one over a string
 * in memory, and the block helpers that sit on top of either. A stream opens through the table,
 * passes the returned handle to each later call, and sees the same results from both sets, with -1
 * for a failed get or put. When a table has a bulk read or write, bytes gather in a ByteBlock, and
 * a writer must flush the last partly filled block before closing.
 */
#include "codec/byte_stream.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/program_exit.h"

namespace codec {

void stop_program(const FatalExit& fatal, const std::string& message) {
  if (fatal) fatal(1, message);
  // Reached without a handler or when the handler returns, so the function keeps its promise never
  // to return.
  throw platform::ProgramExit(1, message);
}

namespace {

void* stdio_open(void*, const char* name, const char* mode) { return std::fopen(name, mode); }
int stdio_close(void* handle) { return std::fclose(static_cast<std::FILE*>(handle)) == 0 ? 0 : -1; }
// The programs are single-threaded, so the stream lock buys nothing per byte.
int stdio_get(void* handle) { return getc_unlocked(static_cast<std::FILE*>(handle)); }
int stdio_put(int byte, void* handle) {
  // The standard only promises that EOF is negative, so it is turned into the -1 that callers
  // compare with.
  return putc_unlocked(byte, static_cast<std::FILE*>(handle)) == EOF ? -1 : byte;
}
size_t stdio_read(void* buffer, size_t size, size_t count, void* handle) {
  return std::fread(buffer, size, count, static_cast<std::FILE*>(handle));
}
size_t stdio_write(const void* buffer, size_t size, size_t count, void* handle) {
  return std::fwrite(buffer, size, count, static_cast<std::FILE*>(handle));
}
int stdio_eof(void* handle) { return std::feof(static_cast<std::FILE*>(handle)); }
int stdio_error(void* handle) { return std::ferror(static_cast<std::FILE*>(handle)); }

MemoryFile& as_memory(void* handle) { return *static_cast<MemoryFile*>(handle); }

// The handle is the MemoryFile itself, so two streams open on one file would share its position.
// Closing keeps the bytes for the owner to use.
void* memory_open(void* context, const char*, const char* mode) {
  MemoryFile& file = as_memory(context);
  file.position = 0;
  if (mode && mode[0] == 'w') file.bytes.clear();
  return context;
}
int memory_close(void*) { return 0; }
int memory_get(void* handle) {
  MemoryFile& file = as_memory(handle);
  if (file.position >= file.bytes.size()) return -1;
  // Without the unsigned cast a 0xFF byte could come out as -1 and look like the end.
  return static_cast<unsigned char>(file.bytes[file.position++]);
}
int memory_put(int byte, void* handle) {
  as_memory(handle).bytes.push_back(static_cast<char>(byte));
  return byte & 0xFF;
}
size_t memory_read(void* buffer, size_t size, size_t count, void* handle) {
  MemoryFile& file = as_memory(handle);
  if (size == 0) return 0;
  // Only whole items are read: 10 bytes left with size 4 give 2 items and leave 2 bytes. The inner
  // min keeps the unsigned subtraction from wrapping when the position lies past the end.
  size_t items = std::min(count, (file.bytes.size() - std::min(file.position, file.bytes.size())) / size);
  std::memcpy(buffer, file.bytes.data() + file.position, items * size);
  file.position += items * size;
  return items;
}
size_t memory_write(const void* buffer, size_t size, size_t count, void* handle) {
  as_memory(handle).bytes.append(static_cast<const char*>(buffer), size * count);
  return count;
}
int memory_eof(void* handle) {
  MemoryFile& file = as_memory(handle);
  // True as soon as the last byte is taken, whereas feof waits for a read that runs past the end.
  return file.position >= file.bytes.size() ? 1 : 0;
}
int memory_error(void*) { return 0; }

}  // namespace

bool complete(const ByteStreamOps& ops) { return ops.open && ops.close && ops.get && ops.put && ops.eof && ops.error; }

ByteStreamOps stdioOperations() {
  ByteStreamOps ops;
  ops.open = stdio_open;
  ops.close = stdio_close;
  ops.get = stdio_get;
  ops.put = stdio_put;
  ops.eof = stdio_eof;
  ops.error = stdio_error;
  ops.read = stdio_read;
  ops.write = stdio_write;
  return ops;
}

// The table keeps a pointer to file, which must outlive every stream opened through it.
ByteStreamOps memoryOperations(MemoryFile& file) {
  ByteStreamOps ops;
  ops.open = memory_open;
  ops.close = memory_close;
  ops.get = memory_get;
  ops.put = memory_put;
  ops.eof = memory_eof;
  ops.error = memory_error;
  ops.read = memory_read;
  ops.write = memory_write;
  ops.context = &file;
  return ops;
}

ByteBlock block_for(const ByteStreamOps& ops, bool reading, size_t size) {
  ByteBlock block;
  // An empty block is the sign for block_get and block_put to go byte by byte.
  if (reading ? ops.read != nullptr : ops.write != nullptr) block.bytes.resize(size);
  return block;
}

int block_flush(ByteBlock& block, const ByteStreamOps& ops, void* handle) {
  // Also covers the byte-by-byte case, where write may be null and nothing is ever held.
  if (block.fill == 0) return 0;
  const size_t fill = block.fill;
  // Emptied before the write, so the block can be filled again whatever the result; a later flush
  // does not repeat a failed write.
  block.fill = 0;
  return ops.write(block.bytes.data(), 1, fill, handle) == fill ? 0 : -1;
}

}  // namespace codec
