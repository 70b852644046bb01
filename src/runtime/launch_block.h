#pragma once
// The launcher block of an installation, as KEDGE and headless TAMSU make it
// for the programs they start: in shared memory that the started programs
// inherit and that leaves no file, filled from the settings, and the
// environment that tells a started program where it is.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/block.h"
#include "runtime/installation.h"

namespace launcher {

struct LaunchBlock {
  std::unique_ptr<platform::Block> block;
  // What every started program gets besides the caller's own environment: the
  // block's place, the drive map and current directory, the devices and commands.
  std::map<std::string, std::string> env;
};

// Nullopt with the reason when the block cannot be made or the settings do not fit it.
std::optional<LaunchBlock> make_launch_block(const Installation& inst, std::string& error);

}  // namespace launcher
