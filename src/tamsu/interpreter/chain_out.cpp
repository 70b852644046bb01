/*
 * Ends the program in favour of an outside command, leaving the launcher that command and a second
 * one that resumes the job.
 */
#include "tamsu/interpreter/chain_out.h"

#include "runtime/launcher_block.h"
#include "tamsu/menus/messages.h"
#include "tamsu/queue/stateline.h"

namespace tamsu {

std::string resume_command(const PrintContext& ctx) {
  std::string s = "TAMSU.exe " + (ctx.queue_run ? ctx.queue_name : ctx.report_name) + " " + ctx.st.stateline;
  if (!ctx.way_back.empty()) s += " " + ctx.way_back;
  return s;
}

bool chain_out(PrintContext& ctx, std::string_view command) {
  if (ctx.hooks.port->is_open())
    if (Fault f = ctx.hooks.port->close()) error(ctx, *f);
  // Must come before resume_command, which reads ctx.st.stateline.
  if (Fault f = build_stateline(ctx.st, 'J')) error(ctx, *f);
  const std::string back = resume_command(ctx);
  // Both lengths are checked before either slot is written, so a command that is too long leaves
  // no half-written pair behind.
  for (std::string_view text : {command, std::string_view(back)}) {
    if (text.size() > frame::kCommandMax) {
      warning(ctx, "Command too long for the launcher <" + std::string(text.substr(0, 35)) + ">");
      return false;
    }
  }
  frame::Program& program = ctx.program;
  frame::write_next_command(program.block_ptr(), command);
  frame::write_return_command(program.block_ptr(), back);
  frame::set_program_id(program.block_ptr(), platform::kProgramId);
  ctx.chained = true;
  ctx.pak = {};
  // Does not return, so a caller sees only the false above.
  frame::exit_program(program, 0, "");
}

}  // namespace tamsu
