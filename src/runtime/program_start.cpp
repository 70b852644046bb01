/*
 * Runs the opening steps of a program in the order they depend on each other. The version stamp
 * comes last because its lookup needs the drive map and the report extension that find_block
 * brings in.
 */
#include "runtime/program_start.h"

#include <csignal>

#include "report/version_stamp.h"
#include "runtime/launcher_block.h"
#include "runtime/paths.h"

namespace frame {

namespace {

// Ctrl-C and Ctrl-Break only install the handler again.
void harmless_interrupt(int) { std::signal(SIGINT, harmless_interrupt); }

}  // namespace

StartState start_program(Program& program) {
  std::signal(SIGINT, harmless_interrupt);
  find_block(program, platform::kProgramId);
  StartState state;
  state.version_stamp = report::load_version_stamp(program.fs, program.settings().report_ext());
  return state;
}

void check_report_name(Program& program, const std::string& name) {
  // exit_program does not return, so the caller goes on only with a valid name.
  if (!valid_report_name(name)) exit_program(program, 1, kBadReportName);
}

}  // namespace frame
