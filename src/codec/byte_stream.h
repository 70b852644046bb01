#pragma once
// The byte-stream operations that every layer of the compressed file reaches
// its file through, and the ones over stdio files and over bytes in memory.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace codec {

// Ends the program (exit code, message); the frame installs its exit routine.
// Without one, a stop throws platform::ProgramExit.
using FatalExit = std::function<void(int, const std::string&)>;
[[noreturn]] void stop_program(const FatalExit& fatal, const std::string& message);

// What a stream calls to reach its file. Handles are opaque to the stream.
struct ByteStreamOps {
  void* (*open)(void* context, const char* name, const char* mode) = nullptr;  // null on failure
  int (*close)(void* handle) = nullptr;                                        // negative on failure
  int (*get)(void* handle) = nullptr;                                          // 0..255, -1 at end or on failure
  int (*put)(int byte, void* handle) = nullptr;                                // -1 on failure
  int (*eof)(void* handle) = nullptr;                                          // nonzero at end of file
  int (*error)(void* handle) = nullptr;                                        // nonzero after an error
  void* context = nullptr;                                                     // handed to open
  // Optional: many bytes in one call, as fread and fwrite. A layer above uses
  // them, when given, to move its bytes in blocks rather than one by one.
  size_t (*read)(void* buffer, size_t size, size_t count, void* handle) = nullptr;
  size_t (*write)(const void* buffer, size_t size, size_t count, void* handle) = nullptr;
};

// True when every operation a stream needs is there (read and write are optional).
bool complete(const ByteStreamOps& ops);

// The operations over the C library's buffered files (fopen .. ferror).
ByteStreamOps stdioOperations();

// Bytes held in memory, for callers that have the whole file at hand. Open
// ignores the name: a read mode reads from the start, a write mode empties it.
struct MemoryFile {
  std::string bytes;
  size_t position = 0;
};
ByteStreamOps memoryOperations(MemoryFile& file);

// A stream's bytes to or from its file in blocks, when the file's operations
// move many bytes at once; byte by byte through get and put when they do not.
struct ByteBlock {
  std::vector<uint8_t> bytes;  // empty: byte by byte
  size_t position = 0;         // reading: the next byte to hand out
  size_t fill = 0;             // bytes held
};

// A block of `size` bytes when the operations can move one for this direction.
ByteBlock block_for(const ByteStreamOps& ops, bool reading, size_t size);

inline int block_get(ByteBlock& block, const ByteStreamOps& ops, void* handle) {
  if (block.position < block.fill) return block.bytes[block.position++];
  if (block.bytes.empty()) return ops.get(handle);
  block.fill = ops.read(block.bytes.data(), 1, block.bytes.size(), handle);
  block.position = 0;
  if (block.fill == 0) return -1;
  return block.bytes[block.position++];
}

// Nonzero once the block and the file are both used up.
inline int block_eof(const ByteBlock& block, const ByteStreamOps& ops, void* handle) {
  return block.position < block.fill ? 0 : ops.eof(handle);
}

// Writes out the bytes held; -1 when not all of them were written.
int block_flush(ByteBlock& block, const ByteStreamOps& ops, void* handle);

inline int block_put(ByteBlock& block, const ByteStreamOps& ops, void* handle, int byte) {
  if (block.bytes.empty()) return ops.put(byte, handle) == -1 ? -1 : 0;
  block.bytes[block.fill++] = static_cast<uint8_t>(byte);
  return block.fill == block.bytes.size() ? block_flush(block, ops, handle) : 0;
}

}  // namespace codec
