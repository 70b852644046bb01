#pragma once
// What the file-reading fuzz targets share: a scratch folder mapped as drive C
// and a console on the headless backend, both made once per process.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "console/console.h"
#include "platform/block.h"
#include "platform/dosfs.h"
#include "platform/headless.h"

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

struct HeadlessConsole {
  HeadlessConsole() : block(platform::Block::in_memory()), headless(video), con(headless, block->settings()) {}
  std::unique_ptr<platform::Block> block;
  platform::Video video;
  platform::Headless headless;
  console::Console con;
};

inline HeadlessConsole& console() {
  static HeadlessConsole c;
  return c;
}

}  // namespace fuzz
