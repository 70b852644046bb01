#pragma once
// What the file-reading fuzz targets share: a scratch folder mapped as drive C,
// made once per process.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/dosfs.h"

namespace fuzz {

struct Scratch {
  Scratch() {
    char pattern[] = "/tmp/velda-fuzz-XXXXXX";
    const char* made = mkdtemp(pattern);
    if (!made) std::abort();
    dir = made;
    fs.map_drive('C', dir);
  }
  ~Scratch() {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }

  // Puts the input in place as the file NAME of the scratch folder.
  void put(const std::string& name, const uint8_t* data, size_t size) const {
    std::FILE* f = std::fopen((dir + "/" + name).c_str(), "wb");
    if (!f) std::abort();
    if (size && std::fwrite(data, 1, size, f) != size) std::abort();
    std::fclose(f);
  }

  std::string dir;
  platform::DosFs fs;
};

inline Scratch& scratch() {
  static Scratch s;
  return s;
}

}  // namespace fuzz
