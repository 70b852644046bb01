#include "runtime/program.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include "platform/block.h"
#include "platform/drive_environment.h"
#include "platform/headless.h"
#include "platform/program_exit.h"
#include "support/temp_dir.h"

namespace {

// This process's variable set to `value` for the test, then as it was.
class ProcessVariable {
 public:
  ProcessVariable(const char* name, const char* value) : name_(name) {
    if (const char* old = getenv(name)) old_ = old;
    setenv(name, value, 1);
  }
  ~ProcessVariable() {
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

std::unique_ptr<platform::Backend> no_keyboard(platform::Video& video, std::string&) {
  auto backend = std::make_unique<platform::Headless>(video);
  backend->close_after_script = true;
  return backend;
}

// A block as the launcher leaves it, with program id `id`.
std::unique_ptr<platform::Block> launcher_block(uint8_t id, std::string& where) {
  auto block = platform::Block::create_shared(where);
  if (!block) return nullptr;
  block->data()[platform::block_at::signature] = platform::kSignature;
  block->data()[platform::block_at::program_id] = id;
  return block;
}

}  // namespace

TEST(ProgramVariable, TheLaunchVariablesComeBeforeTheProcessEnvironment) {
  const ProcessVariable inherited("VELDA_TEST_LAUNCH", "from the process");
  const ProcessVariable other("VELDA_TEST_OTHER", "process only");
  platform::Video video;
  frame::Program p(std::make_unique<platform::Headless>(video));
  EXPECT_EQ(p.variable("VELDA_TEST_LAUNCH"), "from the process");
  p.launch_env = {{"VELDA_TEST_LAUNCH", "A=1;B=2"}, {"VELDA_TEST_EMPTY", ""}};
  EXPECT_EQ(p.variable("VELDA_TEST_LAUNCH"), "A=1;B=2");
  EXPECT_EQ(p.variable("VELDA_TEST_OTHER"), "process only");
  EXPECT_EQ(p.variable("VELDA_TEST_EMPTY"), std::nullopt);
  EXPECT_EQ(p.table("VELDA_TEST_LAUNCH"), (std::map<std::string, std::string>{{"A", "1"}, {"B", "2"}}));
  EXPECT_TRUE(p.table("VELDA_TEST_EMPTY").empty());
}

// A block made in this process is found through the launch variables handed
// to run_program, whatever block the process environment names.
TEST(FindBlock, RunsOnTheBlockAndDrivesOfItsLaunchVariables) {
  test_support::TempDir dir;
  const ProcessVariable stray(platform::kBlockEnv, "/proc/self/fd/0");
  struct Case {
    uint8_t id;
    bool named;  // the launch variables name the block
    int code;
    const char* message;
  } cases[] = {
      {platform::kProgramId, true, 0, ""},
      {platform::kProgramId + 1, true, 1, "Improper Logon"},
      {platform::kProgramId, false, 1, "MUST RUN WITH KEDGE"},
  };
  for (const Case& c : cases) {
    std::string where;
    auto block = launcher_block(c.id, where);
    ASSERT_TRUE(block);
    frame::LaunchEnvironment env = {{platform::kBlockEnv, c.named ? where : ""},
                                    {platform::kBlockOffsetEnv, "0"},
                                    {platform::kDrivesEnv, "C=" + dir.str()},
                                    {platform::kCurrentDirEnv, "C:\\"}};
    std::string message, host;
    bool found = false;
    const int code = frame::run_program(
        no_keyboard,
        [&](frame::Program& p) {
          try {
            frame::find_block(p, platform::kProgramId);
          } catch (const platform::ProgramExit& e) {
            message = e.text;
            throw;
          }
          found = p.block != nullptr;
          host = p.fs.host_path("C:\\X").value_or("");
        },
        env);
    EXPECT_EQ(code, c.code) << c.message;
    EXPECT_EQ(message, c.message);
    EXPECT_EQ(found, c.code == 0) << c.message;
    if (c.code == 0) {
      EXPECT_EQ(host, dir.file("X"));
    }
  }
}
