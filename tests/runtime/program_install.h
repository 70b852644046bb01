#pragma once
// A temporary installation on drive C: with the block file that the
// environment names, as KEDGE leaves them, and a headless keyboard that lets a
// test look at the screen each time the program waits for a key.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/block.h"
#include "platform/headless.h"
#include "platform/program_exit.h"
#include "runtime/program.h"
#include "support/saved_report.h"
#include "support/temp_dir.h"

namespace velda_test {

class WatchedKeys : public platform::Headless {
 public:
  using Headless::Headless;
  // Called with the number of keys read so far, before each key is handed out.
  std::function<void(long)> on_read;
  long read_count() const { return reads_; }

  uint16_t read_key() override {
    if (on_read) on_read(reads_);
    uint16_t k = Headless::read_key();
    ++reads_;
    return k;
  }

 private:
  long reads_ = 0;
};

struct ProgramInstall {
  test_support::TempDir temp_folder;
  std::filesystem::path root = temp_folder.path();
  std::unique_ptr<platform::Block> block;
  platform::Video video;
  WatchedKeys* keys = nullptr;
  std::unique_ptr<frame::Program> program;

  explicit ProgramInstall(const std::string& tag) : temp_folder(tag) {
    std::filesystem::create_directories(root / "DATA");
    std::filesystem::create_directories(root / "DOCS");
    block = platform::Block::create_file((root / "BLOCK").string());
    uint8_t* b = block->data();
    b[platform::block_at::signature] = platform::kSignature;
    b[platform::block_at::program_id] = platform::kProgramId;
    auto s = block->settings();
    s.set_path(platform::PathSlot::dat, "C:", "\\DATA\\");
    s.set_path(platform::PathSlot::def, "C:", "\\DATA\\");
    s.set_path(platform::PathSlot::doc, "C:", "\\DOCS\\");
    s.set_path(platform::PathSlot::form_program, "C:", "\\BIN\\");
    s.set_program_file(platform::PathSlot::form_program, "VELDA.EXE");
    s.set_path(platform::PathSlot::print_program, "C:", "\\BIN\\");
    s.set_program_file(platform::PathSlot::print_program, "TAMSU.EXE");
    platform::write_text(s.data() + platform::setting_at::report_ext, 4, "RPT");
    s.byte(platform::setting_at::use_tandel) = 1;
    frame::set_builtin_colours(s);
    setenv(platform::kBlockEnv, (root / "BLOCK").c_str(), 1);
    setenv("KEDGE_DRIVES", ("C=" + root.string()).c_str(), 1);
    setenv("KEDGE_CWD", "C:\\", 1);
    fresh_program();
  }
  ~ProgramInstall() {
    program.reset();
    block.reset();
    unsetenv(platform::kBlockEnv);
    unsetenv("KEDGE_DRIVES");
    unsetenv("KEDGE_CWD");
  }
  ProgramInstall(const ProgramInstall&) = delete;
  ProgramInstall& operator=(const ProgramInstall&) = delete;

  platform::Settings settings() { return block->settings(); }

  void fresh_program() {
    program.reset();
    auto backend = std::make_unique<WatchedKeys>(video);
    keys = backend.get();
    program = std::make_unique<frame::Program>(std::move(backend));
  }

  // Runs an entry to its end: the exit code, or -1 when the script ran out.
  int run(const std::function<void(frame::Program&, const std::vector<std::string>&)>& entry,
          const std::vector<std::string>& args) {
    try {
      entry(*program, args);
    } catch (const platform::ProgramExit& e) {
      return e.code;
    } catch (const platform::OutOfKeys&) {
      return -1;
    }
    return -2;  // the entry returned, which it never should
  }

  std::filesystem::path report_file(const std::string& name) const { return root / "DATA" / (name + ".RPT"); }
};

using test_support::SavedReport;

}  // namespace velda_test
