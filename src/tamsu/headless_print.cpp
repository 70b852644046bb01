/*
 * Runs a print job from command line options alone. The arguments are first parsed into a
 * HeadlessPrint, then the installation is opened, a launch block is made from it, and TAMSU runs
 * on that block with a backend that needs no terminal. Each step depends on the one before, and a
 * failure ends the run with its message on stderr: code 2 for a usage error, 1 for the
 * installation or the block.
 */
#include "tamsu/headless_print.h"

#include <cstdio>

#include "platform/end_signal.h"
#include "platform/headless.h"
#include "runtime/installation.h"
#include "runtime/launch_block.h"
#include "runtime/program.h"
#include "tamsu/pak/text_case.h"
#include "tamsu/print_main.h"
#include "tamsu/queue/stateline.h"

namespace launcher {

const char* const kHeadlessPrintUsage =
    "usage: tamsu --install DIR --print NAME [--pak L] [--config N] [--copies N] [--out FILE] [--stateline TEXT]\n"
    "  NAME      a report base name, or a queue file (PRINT.Q)\n"
    "  --pak L   the print menu item A-I (default A)\n"
    "  --config N  the PCD's printer configuration N, from 1\n"
    "  --copies N  copies 1-9 (default 1)\n"
    "  --out FILE  a host file, emptied first, that replaces every printer's device\n"
    "  --stateline TEXT  the stateline, as typed\n";

namespace {

// A dot anywhere and a final Q in either case: "PRINT.Q" and "print.q" pass, "FAQ" does not. The
// dot test comes first, so back() is not called on an empty name.
bool is_queue_name(const std::string& name) {
  return name.find('.') != std::string::npos && tamsu::upper(name.back()) == 'Q';
}

}  // namespace

bool is_headless_print(const std::vector<std::string>& args) {
  // Compares every argument, values included; the other options alone do not select this form.
  for (const std::string& a : args)
    if (a == "--install" || a == "--print" || a == "--help") return true;
  return false;
}

// Reads the arguments as pairs of option and value. The value is taken as it stands, even when it
// begins with dashes, and a repeated option keeps its last value.
std::optional<HeadlessPrint> parse_headless_print(const std::vector<std::string>& args, std::string& error) {
  HeadlessPrint h;
  h.options.headless = true;
  char item = 'A', copies = '1';
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& opt = args[i];
    // Tested before the option is recognised, so an unknown word at the end is also reported as
    // lacking a value.
    if (i + 1 >= args.size()) {
      error = "missing value after " + opt;
      return std::nullopt;
    }
    const std::string& value = args[++i];
    if (opt == "--install") {
      h.install_dir = value;
    } else if (opt == "--print") {
      h.name = value;
    } else if (opt == "--pak") {
      if (value.size() != 1 || tamsu::upper(value[0]) < 'A' || tamsu::upper(value[0]) > 'I') {
        error = "--pak takes a letter A-I";
        return std::nullopt;
      }
      item = tamsu::upper(value[0]);
    } else if (opt == "--config") {
      if (value.size() != 1 || value[0] < '1' || value[0] > '5') {
        error = "--config takes a configuration 1-5";
        return std::nullopt;
      }
      h.options.config = value[0] - '0';
    } else if (opt == "--copies") {
      if (value.size() != 1 || value[0] < '1' || value[0] > '9') {
        error = "--copies takes a number 1-9";
        return std::nullopt;
      }
      copies = value[0];
    } else if (opt == "--out") {
      h.options.out_file = value;
    } else if (opt == "--stateline") {
      h.stateline = value;
    } else {
      error = "unknown option " + opt;
      return std::nullopt;
    }
  }
  if (h.install_dir.empty() || h.name.empty()) {
    error = "--install and --print are needed";
    return std::nullopt;
  }
  // A given stateline, even an empty one, wins over --pak and --copies, which are then checked but
  // not used. A queue file gets no default job either.
  if (!h.stateline && !is_queue_name(h.name)) h.options.default_job = tamsu::RunOptions::DefaultJob{item, copies};
  return h;
}

int headless_print_main(const std::vector<std::string>& args) {
  // Help is recognised only as the sole argument; beside others it goes through the parser and
  // ends as a usage error.
  if (args.size() == 1 && args[0] == "--help") {
    std::fputs(kHeadlessPrintUsage, stdout);
    return 0;
  }
  std::string error;
  std::optional<HeadlessPrint> run = parse_headless_print(args, error);
  if (!run) {
    std::fprintf(stderr, "tamsu: %s\n%s", error.c_str(), kHeadlessPrintUsage);
    return 2;
  }
  // The block as KEDGE makes it, and the run on it in this process: the block
  // lives in memory only, and its variables go to the program start and the
  // programs it starts, this process's environment left as it is. A block
  // inherited from elsewhere (a shell under KEDGE) is not this run's.
  std::optional<Installation> inst = open_installation(run->install_dir, error);
  if (!inst) {
    std::fprintf(stderr, "tamsu: %s\n", error.c_str());
    return 1;
  }
  std::optional<LaunchBlock> made = make_launch_block(*inst, error);
  if (!made) {
    std::fprintf(stderr, "tamsu: %s\n", error.c_str());
    return 1;
  }
  // Nobody is there to answer: a hang-up or termination ends the job, and
  // the program then ends by it, its temporaries and export file removed.
  platform::note_end_signals();
  // The name comes first and the stateline second, and the latter is left out altogether when none
  // was given.
  std::vector<std::string> tamsu_args{run->name};
  if (run->stateline) tamsu_args.push_back(*run->stateline);
  auto no_keyboard = [](platform::Video& video, std::string&) -> std::unique_ptr<platform::Backend> {
    auto backend = std::make_unique<platform::Headless>(video);
    backend->close_after_script = true;
    return backend;
  };
  // The callback holds references to tamsu_args and run, so both must stay alive until run_program
  // returns.
  return frame::run_program(
      no_keyboard, [&](frame::Program& p) { tamsu::run_tamsu(p, tamsu_args, run->options); }, made->env);
}

}  // namespace launcher
