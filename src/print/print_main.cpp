#include "print/print_main.h"

#include "frame/launcher_block.h"
#include "frame/program_start.h"

namespace print {

void print_main(frame::Program& program, const std::vector<std::string>& args) {
  frame::StartState start = frame::start_program(program);
  (void)start;
  // The way back: whatever started the printing runs again when TAMSU ends.
  const std::string way_back = frame::read_return_command(program.block_ptr());
  program.before_exit = [&program, way_back] {
    frame::set_program_id(program.block_ptr(), platform::kProgramId);
    frame::write_next_command(program.block_ptr(), way_back);
  };
  if (!args.empty()) frame::check_report_name(program, args[0]);
  // The print menus join here.
  frame::exit_program(program, 0, "Loading Previous Program...");
}

}  // namespace print
