/*
 * Carries one report from the command line to the end of the menu loop. print_report clears what
 * an earlier run left in ctx.st, then lets the first letter of the second argument decide whether
 * a stateline is loaded, only its keys are pushed, or the menus start plain. The stateline helpers
 * turn a Fault into an error box. Printer and configuration are settled after the stateline,
 * because its data goes into the same state, and before the menu loop, which does the printing.
 */
#include "tamsu/interpreter/print_run.h"

#include <cctype>

#include "platform/key_codes.h"
#include "runtime/launcher_block.h"
#include "tamsu/menus/diagnostics.h"
#include "tamsu/menus/messages.h"
#include "tamsu/pak/pak_setup.h"
#include "tamsu/pak/text_case.h"
#include "tamsu/queue/stateline.h"

namespace tamsu {

namespace {

constexpr int kBackground = 11;  // the screen's background colour index

void push_two_f3(PrintContext& ctx) {
  ctx.dialogue.push_first(key::F3);
  ctx.dialogue.push_first(key::F3);
}

// C, F with state, and J: the job's state comes from the stateline.
void resume_from(PrintContext& ctx, const std::string& s, bool end_after) {
  ctx.st.resume = true;
  ctx.st.stateline = s;
  if (end_after) push_two_f3(ctx);
  push_stateline_keys(ctx, s);
  load_stateline(ctx, s);
}

std::string joined(const std::vector<std::string>& args, size_t from) {
  std::string out;
  for (size_t i = from; i < args.size(); ++i) {
    if (i > from) out += ' ';
    out += args[i];
  }
  return out;
}

}  // namespace

void checked_stateline(PrintContext& ctx, const std::string& s) {
  if (ctx.st.trace) warning(ctx, "--SL " + s);
  if (Fault f = ck_stateline(s)) error(ctx, *f);
}

void push_stateline_keys(PrintContext& ctx, const std::string& s) {
  if (ctx.st.trace) warning(ctx, "--SL " + s);
  std::string keys;
  if (Fault f = stateline_menu_keys(s, keys)) error(ctx, *f);
  ctx.dialogue.push_keys(keys);
}

void load_stateline(PrintContext& ctx, const std::string& s) {
  if (ctx.st.trace) warning(ctx, "--SL " + s);
  if (Fault f = get_stateline_data(s, ctx.pcd.configs_in_use, ctx.st)) error(ctx, *f);
  // Comes after the stateline's data, so tracing asked for by the host stays on whatever was
  // loaded.
  if (ctx.program.host.print_trace) {
    ctx.st.trace = true;
    ctx.st.diag_mode = true;
    unlock_settings(ctx.st);
  }
}

void print_report(PrintContext& ctx, const std::vector<std::string>& args) {
  PrintState& st = ctx.st;
  ctx.dialogue.clear_screen();
  ctx.hooks.install_critical_error(ctx);
  // Keys a run left unread are not the next report's.
  ctx.dialogue.drop_pushed_keys();
  st.stateline.clear();
  st.resume = false;

  if (args.size() > 1) {
    const std::string& arg = args[1];
    const char letter = arg.empty() ? '\0' : upper(arg[0]);
    if (letter == 'C') {
      resume_from(ctx, arg, true);
    } else if (letter == 'F') {
      // A saved stateline goes before the argument's own. A bare F with none saved resumes nothing
      // and leaves queue_f alone.
      if (!ctx.saved_stateline.empty()) {
        st.queue_f = 'F';
        resume_from(ctx, ctx.saved_stateline, true);
      } else if (arg.size() > 1) {
        st.queue_f = 'F';
        resume_from(ctx, arg, true);
      }
    } else if (letter == 'J') {
      resume_from(ctx, arg, ctx.queue_run);
      st.queue_f = 'F';  // a resumed job never queues
      // The arguments from the third on, joined with blanks, are the command to go back to: after
      // the J stateline, "MENU" and "2" give "MENU 2".
      const std::string back = joined(args, 2);
      if (!frame::write_return_command(ctx.program.block_ptr(), back))
        error(ctx, "Command too long for the launcher <" + back.substr(0, 35) + ">");
      ctx.way_back = back;
    } else if (letter == 'K') {
      // K only pushes menu keys: resume stays false, so the stateline's data is not loaded into
      // the state.
      st.stateline = arg;
      push_stateline_keys(ctx, arg);
    } else {
      warning(ctx, "Bad argv[2] <" + arg + ">");
    }
  }
  if (st.resume) load_printer(ctx, ctx.pcd.config(st.cur_config).printer);
  if (ctx.options.config) {
    const int n = *ctx.options.config;
    if (n < 1 || n > ctx.pcd.configs_in_use) error(ctx, "No printer configuration " + std::to_string(n));
    // As a pick in the configuration menu: the configuration stays for every item.
    st.cur_config = n;
    st.config_check = 'F';
    // doprint loads the stateline again for a resumed job, so the pick must also be written into
    // its text or the old configuration could come back.
    if (st.resume) pick_stateline_config(st.stateline, n);
    load_printer(ctx, ctx.pcd.config(n).printer);
  }
  if (!st.stateline.empty()) st.stateline[0] = upper(st.stateline[0]);
  if (ctx.program.host.print_diagnostics) {
    st.diag_mode = true;
    unlock_settings(st);
  }
  if (st.trace) {
    std::string list;
    // args lacks the program name, so the list has one line more and argv[1] is args[0].
    for (size_t i = 0; i < args.size() + 1; ++i)
      list += "argv[" + std::to_string(i) + "] <" + (i == 0 ? std::string("TAMSU.EXE") : args[i - 1]) + ">\n";
    print_text(ctx, list);
    hit_return(ctx);
  }
  ctx.hooks.menu_loop(ctx);
  ctx.hooks.port->flush();  // a job left open still reaches its output, or says why not
  ctx.dialogue.clear_screen();
  ctx.dialogue.show(12, 33, "Exiting print...", kBackground);
  ctx.pak = {};
}

}  // namespace tamsu
