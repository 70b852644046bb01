#pragma once
// An owned C stream, closed when the handle goes.
#include <cstdio>
#include <memory>

namespace platform {

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

}  // namespace platform
