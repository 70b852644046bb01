#include "runtime/program.h"

#include <gtest/gtest.h>

#include "platform/headless.h"
#include "platform/key_codes.h"
#include "platform/program_exit.h"

namespace {

struct Fixture {
  platform::Video video;
  platform::Headless* keys;
  std::unique_ptr<frame::Program> program;
  Fixture() {
    auto backend = std::make_unique<platform::Headless>(video);
    keys = backend.get();
    program = std::make_unique<frame::Program>(std::move(backend));
  }
  int exit_with(int code, const std::string& message) {
    try {
      frame::exit_program(*program, code, message);
    } catch (const platform::ProgramExit& e) {
      return e.code;
    }
    return -1;
  }
};

}  // namespace

TEST(ExitProgram, ZeroWithMessageShowsItAndDoesNotWait) {
  Fixture f;
  EXPECT_EQ(f.exit_with(0, "Loading Previous Program..."), 0);
  EXPECT_EQ(f.keys->text_at(23, 0, 27), "Loading Previous Program...");
  EXPECT_EQ(f.keys->text_at(24, 0, 21), std::string(21, ' '));
}

TEST(ExitProgram, ZeroAndEmptyLeavesTheScreenUnchanged) {
  Fixture f;
  auto before = f.video.cells;
  EXPECT_EQ(f.exit_with(0, ""), 0);
  EXPECT_EQ(f.video.cells, before);
}

TEST(ExitProgram, NonzeroWaitsForEnterIgnoringOtherKeys) {
  Fixture f;
  f.keys->push_keys({'x', key::Esc, ' ', key::Enter, 'y'});
  EXPECT_EQ(f.exit_with(1, "MUST RUN WITH KEDGE"), 1);
  EXPECT_EQ(f.keys->text_at(23, 0, 19), "MUST RUN WITH KEDGE");
  EXPECT_EQ(f.keys->text_at(24, 0, 21), "Hit RETURN when ready");
  EXPECT_EQ(f.keys->keys_left(), 1u);  // stopped at Enter
  // Colour index 9 of the built-in colours.
  EXPECT_EQ(f.keys->attr_at(23, 0), f.program->settings().colour(9));
}

TEST(ExitProgram, NonzeroWithEmptyMessageDoesNotWait) {
  Fixture f;
  EXPECT_EQ(f.exit_with(2, ""), 2);
}

TEST(ExitProgram, AClosedKeyboardEndsTheWaitAsEnter) {
  Fixture f;
  f.keys->close_after_script = true;
  f.keys->push_keys({'x'});
  EXPECT_EQ(f.exit_with(1, "Improper Logon"), 1);
}

TEST(ExitProgram, FatalConsoleErrorsComeThroughExitProgram) {
  Fixture f;
  f.keys->push_key(key::Enter);
  bool hook_ran = false;
  f.program->before_exit = [&] { hook_ran = true; };
  try {
    f.program->con->fail(1, "Window Buffer Exceeded");
    FAIL();
  } catch (const platform::ProgramExit& e) {
    EXPECT_EQ(e.code, 1);
  }
  EXPECT_TRUE(hook_ran);
  EXPECT_EQ(f.keys->text_at(23, 0, 22), "Window Buffer Exceeded");
}
