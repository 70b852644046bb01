/*
 * Runs a PAK block by block: each command's tokens are replaced, then its text goes to the flow
 * control here or to docommand. doprint chooses between loading, queuing, resuming from a
 * stateline and a fresh start, and a Run object does the walking. The place is held in ctx.st as
 * cur_block and cur_command, so a label jump only sets two numbers. Queuing sends a second PAK
 * through the same doprint and then loads the job's own PAK again. ctx.stop_printing ends the
 * walk, and run_job turns it into ESC.
 */
#include "tamsu/interpreter/interpreter.h"

#include <cctype>
#include <string_view>

#include "platform/key_codes.h"
#include "tamsu/interpreter/docommand.h"
#include "tamsu/interpreter/print_run.h"
#include "tamsu/interpreter/replace.h"
#include "tamsu/menus/messages.h"
#include "tamsu/pak/pak_setup.h"
#include "tamsu/pak/text_case.h"
#include "tamsu/queue/queue_save.h"
#include "tamsu/queue/stateline.h"

namespace tamsu {

namespace {

constexpr std::string_view kQueuePak = "1025-Q.PAK";
constexpr std::string_view kReplacedTypes = "BDEIJKORSWZ{";
// Commands that do not run on a text whose replacement failed.
constexpr std::string_view kStopOnFailedReplace = "BDEKORSWZ";

// Two joins give three strings and an empty text gives one empty string, so the result is never
// empty.
std::vector<std::string> split_strings(std::string_view text) {
  std::vector<std::string> out;
  size_t start = 0;
  for (;;) {
    const size_t at = text.find(kStringJoin, start);
    out.emplace_back(text.substr(start, at - start));
    if (at == std::string_view::npos) break;
    start = at + 1;
  }
  return out;
}

// One walk through ctx.pak: start() begins at the front of a block, resume() goes on after
// cur_command. path_ is a reference, so the string given to the constructor must outlive the
// object.
class Run {
 public:
  Run(PrintContext& ctx, const std::string& path, int mode, bool titles, int row, int col)
      : ctx_(ctx), st_(ctx.st), path_(path), single_(mode > 0), titles_(titles), row_(row), col_(col) {
    // Set one short because next_block adds one first: mode 3 gives 1 here and runs block 2, while
    // -2 gives -1 and begins at block 0.
    if (single_)
      st_.cur_block = mode - 2;
    else
      st_.cur_block = -1;
  }

  void start() {
    st_.loop_active = false;
    st_.loop_count = 0;
    if (!next_block()) return;
    commands();
  }

  void resume() {
    repeat_ = st_.repeat_left;
    commands();
  }

 private:
  // A block without a title ends the PAK just as an index out of range does, even if titled blocks
  // follow it.
  const PakBlock* block(int i) const {
    const auto& blocks = ctx_.pak.blocks;
    return i >= 0 && static_cast<size_t>(i) < blocks.size() && !blocks[static_cast<size_t>(i)].title.empty()
               ? &blocks[static_cast<size_t>(i)]
               : nullptr;
  }

  [[noreturn]] void fail(std::string_view message) { pak_error(ctx_, message, st_.cur_block, st_.cur_command, path_); }

  void show_title(const PakBlock& b) {
    if (!titles_ || ctx_.options.headless) return;
    ctx_.dialogue.clear(row_, col_, 75);
    const int room = 75 - col_;
    if (room > 0) ctx_.dialogue.show(row_, col_, std::string_view(b.title).substr(0, static_cast<size_t>(room)), 1);
  }

  void enter_block(const PakBlock& b) {
    fit_config(ctx_, b);
    ctx_.hooks.port->start_block(b.place);
    show_title(b);
  }

  // Step 5: the next block with runs left; false ends the job.
  bool next_block() {
    for (;;) {
      ++st_.cur_block;
      const PakBlock* b = block(st_.cur_block);
      if (!b) return false;
      repeat_ = b->rep;
      // Entered before rep is looked at: a block with rep 0 still fits the configuration, tells
      // the port and shows its title, though its commands are passed over.
      enter_block(*b);
      if (b->rep == 0) {
        if (single_) return false;
        continue;
      }
      // Takes off the pass about to begin: rep 3 leaves 2, which commands() uses up at the end of
      // the block.
      --repeat_;
      st_.cur_command = -1;
      return true;
    }
  }

  // Searches from the first block on and ignores case, so the first of two equal labels wins.
  // cur_command is left on the label itself; commands() adds one and runs what follows. A missing
  // label is fatal.
  void go_to_label(std::string_view label) {
    const std::string wanted = upper(label);
    const auto& blocks = ctx_.pak.blocks;
    for (size_t b = 0; b < blocks.size(); ++b) {
      const auto& cmds = blocks[b].commands;
      for (size_t c = 0; c < cmds.size(); ++c) {
        if (cmds[c].type() == ':' && upper(cmds[c].body()) == wanted) {
          st_.cur_block = static_cast<int>(b);
          st_.cur_command = static_cast<int>(c);
          return;
        }
      }
    }
    fail("Label missing");
  }

  // The strings are a letter, a file name and a label. Y jumps when the file exists, N when it
  // does not; another letter, a small y included, or none jumps either way. A name with | in it or
  // without a host path counts as missing.
  void file_test(std::string_view text) {
    const std::vector<std::string> s = split_strings(text);
    if (s.size() < 3) fail("Bad I line");
    const char letter = s[0].empty() ? '\0' : s[0][0];
    const std::string host = ctx_.program.fs.host_path(s[1]).value_or("");
    const bool exists = s[1].find('|') == std::string::npos && ctx_.program.fs.exists(s[1]) && !host.empty();
    if ((letter == 'Y' && exists) || (letter == 'N' && !exists) || (letter != 'Y' && letter != 'N')) go_to_label(s[2]);
  }

  // The strings are a flag, left text, operator, right text and label. A flag starting with N
  // folds the whole line to capitals; the label may be folded too, as go_to_label ignores case.
  void text_test(std::string_view text) {
    std::string folded(text);
    if (!folded.empty() && upper(folded[0]) == 'N') folded = upper(folded);
    const std::vector<std::string> s = split_strings(folded);
    if (s.size() < 5) fail("Bad J line");
    const std::string& left = s[1];
    const std::string& right = s[3];
    // The left text sets the length compared: AB equals ABC, but ABC differs from AB, whose
    // missing third character counts as zero. An empty left text takes the right one's length, so
    // it differs from X.
    const size_t n = left.empty() ? right.size() : left.size();
    bool equal = true;
    for (size_t i = 0; i < n && equal; ++i)
      equal = (i < left.size() ? left[i] : '\0') == (i < right.size() ? right[i] : '\0');
    const std::string op = s[2].substr(0, 2);
    if (op == "==") {
      if (equal) go_to_label(s[4]);
    } else if (op == "!=") {
      if (!equal) go_to_label(s[4]);
    } else {
      fail("Bad J line");
    }
  }

  void loop(std::string_view label) {
    // A count of 0 means no loop is under way. With copies key 3 the count starts at 3; L jumps at
    // 2 and at 1 and falls through at 0, so the commands after the label run three times. A key
    // outside 1 to 9 gives one pass.
    if (st_.loop_count == 0) st_.loop_count = st_.copies_key >= '1' && st_.copies_key <= '9' ? st_.copies_key - '0' : 1;
    st_.loop_active = true;
    if (--st_.loop_count >= 1) {
      go_to_label(label);
    } else {
      st_.loop_count = 0;
      st_.loop_active = false;
    }
  }

  // Before a chain out: what the J stateline must carry to go on here.
  void store_run_state() {
    st_.repeat_left = repeat_;
    st_.loop_block = st_.cur_block;
  }

  void carry_out(const PakCommand& c, std::string_view text) {
    switch (c.type()) {
      case ':': return;
      case 'G': go_to_label(text); return;
      case 'I': file_test(text); return;
      case 'J': text_test(text); return;
      case 'L': loop(text); return;
      case 'O':
      case 'R':
      case 'W':
      case 'Z':
        // repeat_ lives only in this object, so it is copied to st_ before docommand runs;
        // resume() takes it from there.
        store_run_state();
        docommand(ctx_, c, text);
        return;
      case 'A':
      case 'B':
      case 'C':
      case 'D':
      case 'E':
      case 'K':
      case 'X':
      case 'S':
      case '{': docommand(ctx_, c, text); return;
      case 'P': {
        const int page = text.size() > 0 ? static_cast<unsigned char>(text[0]) : 0;
        const int extra = text.size() > 1 ? static_cast<unsigned char>(text[1]) : 0;
        if (ctx_.hooks.print_form_page && !ctx_.hooks.print_form_page(ctx_, page, extra)) ctx_.stop_printing = true;
        return;
      }
      default: fail("propak() Wrong line type");
    }
  }

  // Step 10: false when the command must not run (its replacement failed).
  bool replaced_text(const PakCommand& c, std::string& text) {
    text = std::string(c.body());
    if (kReplacedTypes.find(c.type()) == std::string_view::npos) return true;
    ReplaceValues v = replace_values(ctx_);
    if (c.type() == 'S') v = shell_quoted(ctx_, v);
    const Replaced r = replace(c.body(), v, st_.cur_block, st_.cur_command);
    if (r.status == ReplaceStatus::failed) {
      if (r.fatal) error(ctx_, r.warning);
      warning(ctx_, r.warning);
      if (kStopOnFailedReplace.find(c.type()) != std::string_view::npos) {
        ctx_.stop_printing = true;
        return false;
      }
      if (r.warning.rfind("hard_replace()", 0) == 0) text.clear();
      return true;
    }
    if (r.status == ReplaceStatus::replaced) {
      text = r.text;
      if (st_.trace) warning(ctx_, "--REPLACED >" + text);
    }
    return true;
  }

  void commands() {
    for (;;) {
      ++st_.cur_command;
      const PakBlock* b = block(st_.cur_block);
      if (!b) return;
      if (static_cast<size_t>(st_.cur_command) >= b->commands.size()) {
        if (repeat_ == 0) {
          if (single_ || !next_block()) return;
          continue;
        }
        --repeat_;
        st_.cur_command = -1;
        continue;
      }
      if (stop_printing_key(ctx_)) return;
      const PakCommand& c = b->commands[static_cast<size_t>(st_.cur_command)];
      const PrinterConfig& config = ctx_.pcd.config(st_.cur_config);
      // A mask of 0 fits every configuration. Otherwise the bit numbered by kind must be set: mask
      // 6 has bits 1 and 2, so kind 1 runs the command and kind 0 skips it. mask2 works the same
      // way on feed.
      if (c.mask1 && !(c.mask1 & (1u << config.kind))) continue;
      if (c.mask2 && !(c.mask2 & (1u << config.feed))) continue;
      if (st_.trace)
        warning(ctx_,
                "PAK TRACE " + std::to_string(st_.cur_block) + " " + std::to_string(st_.cur_command) + " >" + c.text);
      std::string text;
      if (!replaced_text(c, text)) return;
      const int started_in = st_.cur_block;
      carry_out(c, text);
      if (ctx_.stop_printing) return;
      // A jump within the block keeps its remaining passes. One into another block drops them,
      // sets that block up and runs it once from the label on, whatever its rep.
      if (st_.cur_block != started_in) {
        repeat_ = 0;
        if (const PakBlock* now = block(st_.cur_block)) enter_block(*now);
      }
    }
  }

  PrintContext& ctx_;
  PrintState& st_;
  const std::string& path_;
  bool single_, titles_;
  int row_, col_;
  int repeat_ = 0;
};

// The stateline is built before the queue PAK's run moves cur_block. Loading that PAK replaces
// ctx.pak, so the job's own is loaded again at the end, also when nothing was queued.
void queue_job(PrintContext& ctx, const std::string& path) {
  PrintState& st = ctx.st;
  st.loop_active = false;
  st.loop_count = 0;
  st.repeat_left = 1;
  st.loop_block = 0;
  if (Fault f = build_stateline(st, 'Q')) error(ctx, *f);
  const std::string queue_pak = pak_file_path(ctx, kQueuePak);
  if (queue_pak.empty() || !ctx.program.fs.exists(queue_pak)) {
    warning(ctx, "Q PAK not found ......... will continue");
  } else {
    if (!save_queued_report(ctx)) {
      // A queue entry for a report that is not on the disk would print stale data.
      warning(ctx, "Report not saved - not queued");
      ctx.nothing_failed = false;
    } else {
      // Queuing is still on here, so without this flag doprint would call queue_job again without
      // end.
      ctx.queue_pak_running = true;
      const PrintState kept = st;
      doprint(ctx, queue_pak, -1, false, 0, 0);
      ctx.queue_pak_running = false;
      st.cur_block = kept.cur_block;
      st.cur_command = kept.cur_command;
    }
  }
  load_pak_file(ctx, path);
}

}  // namespace

// N in either case turns queuing on; F or another value leaves it off.
bool queuing_on(const PrintContext& ctx) { return upper(ctx.st.queue_f) == 'N'; }

void fit_config(PrintContext& ctx, const PakBlock& block) {
  ConfigSwitch sw{*ctx.hooks.port, ctx.printer, [&ctx](int n) -> Fault {
                    load_printer(ctx, n);
                    return std::nullopt;
                  }};
  if (Fault f = config_ok(ctx.st, ctx.pcd, block, sw)) error(ctx, *f);
}

// The job's PAK path is a copy: callers pass ctx.pak_path, which the queue PAK
// replaces before the job's own PAK is read back by it.
void doprint(PrintContext& ctx, std::string pak_path, int mode, bool show_titles, int row, int col) {
  PrintState& st = ctx.st;
  if (mode <= 0 && mode != -2) load_pak_file(ctx, pak_path);
  if (mode == 0) return;
  if (queuing_on(ctx) && !ctx.queue_pak_running) {
    queue_job(ctx, pak_path);
    return;
  }
  // Built before load_stateline, since the constructor writes st.cur_block and would otherwise
  // overwrite the block to resume.
  Run run(ctx, pak_path, mode, show_titles, row, col);
  if (st.resume) {
    const std::string s = st.stateline;
    load_stateline(ctx, s);
    st.resume = false;
    const char function = s.empty() ? '\0' : upper(s[0]);
    if (function == 'J') {
      run.resume();
      return;
    }
    if (function != 'C' && function != 'F' && function != 'Q') {
      warning(ctx, "Bad function in stateline[0] ascii(" + std::to_string(static_cast<unsigned char>(function)) + ")");
      return;
    }
    // The stateline may have moved cur_block; a new Run sets it back to just before the block
    // asked for.
    Run fresh(ctx, pak_path, mode, show_titles, row, col);
    fresh.start();
    return;
  }
  run.start();
}

int run_job(PrintContext& ctx, int row, int col, const std::string& pak_path, int mode) {
  if (mode == 0 || mode == -1) error(ctx, "doprint() arg4");
  ctx.st.cur_block = 0;
  ctx.st.cur_command = 0;
  PrintDialogue& d = ctx.dialogue;
  if (queuing_on(ctx) && !ctx.options.headless) {
    d.clear(row, 0, 79);
    d.show(row, col, "Queuing being processed", 8);
    d.hold(1);
  }
  if (!ctx.options.headless) {
    d.clear(row, 0, 79);
    d.show(row, col, "Executing ", 1);
    d.show(row, col + 10, pak_path, 8);
  }
  doprint(ctx, pak_path, mode, true, row, col);
  int result = 0;
  if (ctx.stop_printing) {
    // Cleared here, or the next job would stop after its first command.
    ctx.stop_printing = false;
    result = key::Esc;
  }
  if (!ctx.options.headless) d.clear(row, 0, 79);
  if (queuing_on(ctx)) result = key::Esc;
  return result;
}

}  // namespace tamsu
