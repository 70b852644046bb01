#pragma once
// The byte-stream operations that every layer of the compressed file reaches
// its file through, and the ones over stdio files and over bytes in memory.
#include <cstddef>
#include <functional>
#include <string>

namespace codec {

// Ends the program (exit code, message); the frame installs its exit routine.
// Without one, a stop throws platform::ProgramExit.
using FatalExit = std::function<void(int, const std::string&)>;
[[noreturn]] void stop_program(const FatalExit& fatal, const std::string& message);

// What a stream calls to reach its file. Handles are opaque to the stream.
struct ByteStreamOps {
  void* (*open)(void* context, const char* name, const char* mode) = nullptr;  // null on failure
  int (*close)(void* handle) = nullptr;          // negative on failure
  int (*get)(void* handle) = nullptr;            // 0..255, -1 at end or on failure
  int (*put)(int byte, void* handle) = nullptr;  // -1 on failure
  int (*eof)(void* handle) = nullptr;            // nonzero at end of file
  int (*error)(void* handle) = nullptr;          // nonzero after an error
  void* context = nullptr;                       // handed to open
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

}  // namespace codec
