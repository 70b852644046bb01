#include "frame/form_main.h"

#include "frame/launcher_block.h"
#include "frame/program_start.h"

namespace frame {

void form_main(Program& program, const std::vector<std::string>& args) {
  program.restore_cursor_on_exit = true;
  StartState start = start_program(program);
  (void)start;
  if (args.empty()) exit_program(program, 0, "Loading Previous Program...");
  const std::string& report = args[0];
  check_report_name(program, report);
  // The form screens join here; until then VELDA goes straight back to the
  // file selector.
  const std::string selector = program.settings().use_tandel() ? "tandel.exe" : "kx.exe";
  write_next_command(program.block_ptr(), selector);
  exit_program(program, 0, "Loading File Selector...");
}

}  // namespace frame
