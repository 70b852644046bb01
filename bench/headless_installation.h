#pragma once
// A console on the headless backend over an in-memory launcher block whose
// reports end in RPT, and drive C: on a fresh temporary folder that goes away
// with it.
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "console/console.h"
#include "platform/block.h"
#include "platform/dosfs.h"
#include "platform/headless.h"

struct HeadlessInstallation {
  explicit HeadlessInstallation(const std::string& folder_prefix)
      : block(platform::Block::in_memory()), headless(video), con(headless, block->settings()) {
    platform::write_text(block->settings().data() + platform::setting_at::report_ext, 4, "RPT");
    dir = std::filesystem::temp_directory_path() / (folder_prefix + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    fs.map_drive('C', dir.string());
  }
  ~HeadlessInstallation() { std::filesystem::remove_all(dir); }
  HeadlessInstallation(const HeadlessInstallation&) = delete;
  HeadlessInstallation& operator=(const HeadlessInstallation&) = delete;

  std::unique_ptr<platform::Block> block;
  platform::Video video;
  platform::Headless headless;
  console::Console con;
  std::filesystem::path dir;
  platform::DosFs fs;
};
