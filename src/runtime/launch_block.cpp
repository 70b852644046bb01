/*
 * Makes the shared block and the environment through which a started program finds it. The block
 * comes first because both its contents and the place put in the environment depend on it; on a
 * later failure it is released together with `made`.
 */
#include "runtime/launch_block.h"

#include "platform/drive_environment.h"
#include "runtime/launcher_block.h"

namespace launcher {

std::optional<LaunchBlock> make_launch_block(const Installation& inst, std::string& error) {
  LaunchBlock made;
  std::string where;
  made.block = platform::Block::create_shared(where);
  if (!made.block) {
    error = "Cannot create the launcher block.";
    return std::nullopt;
  }
  if (!fill_block(inst.settings, made.block->settings(), error)) {
    error = "Settings: " + error;
    return std::nullopt;
  }
  uint8_t* b = made.block->data();
  // locate_block compares both bytes before it accepts the block.
  b[platform::block_at::signature] = platform::kSignature;
  b[platform::block_at::program_id] = platform::kProgramId;
  frame::write_current_dir(made.block.get(), platform::current_dir_text(inst.fs));
  made.env = platform::drive_environment(inst.settings.drives, inst.fs);
  // merge keeps entries already present, so a drive variable wins over a table entry of the same
  // name.
  made.env.merge(table_environment(inst.settings));
  made.env[platform::kBlockEnv] = where;
  made.env[platform::kBlockOffsetEnv] = "0";
  return made;
}

}  // namespace launcher
