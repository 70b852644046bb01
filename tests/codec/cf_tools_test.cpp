// Runs the built cfpack and cfunpack programs.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "codec/compressed_file.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// Each test gets a fresh folder. Files are named through path() and programs through tool(), and
// both are pasted unquoted into shell lines, so neither may contain spaces.
struct CfToolsTest : ::testing::Test {
  void SetUp() override {
    // A program that was not built would otherwise show up only as an odd exit status from the
    // shell.
    for (const char* name : {"cfpack", "cfunpack"})
      ASSERT_TRUE(fs::exists(tool(name))) << tool(name) << " is not built";
  }

  static std::string tool(const char* name) { return std::string(VELDA_BINARY_DIR) + "/" + name; }
  std::string path(const char* name) const { return (dir / name).string(); }

  static std::string contents(const std::string& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  static void put_file(const std::string& p, const std::string& data) { std::ofstream(p, std::ios::binary) << data; }

  // Runs a shell command line; returns the exit status, stderr in `err`.
  int run(const std::string& command) {
    // The redirection is added at the end of the line, so in a pipeline it catches the stderr of
    // the last program only. The exit status is that program's too.
    std::string err_file = path("stderr");
    int status = std::system((command + " 2>" + err_file).c_str());
    err = contents(err_file);
    // A program killed by a signal has no exit status and gives -1, which no test accepts.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  // Must stay above dir, which is initialised from it.
  test_support::TempDir temp_folder{"cf_tools"};
  fs::path dir = temp_folder.path();
  std::string err;
};

// About one step in four appends a run of 1 to 300 zero or 0xFF bytes and the others a line of
// text, so both coding layers get work. The seed is fixed, so tests may call this again to get the
// expected bytes instead of keeping a copy.
std::string sample_data() {
  std::mt19937 rng(5);
  std::string s;
  while (s.size() < 150000) {
    if (rng() % 4 == 0)
      s.append(1 + rng() % 300, static_cast<char>(rng() % 3 == 0 ? 0xFF : 0));
    else
      s += "Subject property at " + std::to_string(rng() % 9999) + " Main St.\r\n";
  }
  return s;
}

TEST_F(CfToolsTest, PackAndUnpackRoundTripThroughFilesAndPipes) {
  const std::string data = sample_data();
  put_file(path("in"), data);
  // The leading blank lets the option be pasted straight after the program name. Both programs
  // must get the same option.
  for (const char* option : {"", " --lzw"}) {
    SCOPED_TRACE(option);
    ASSERT_EQ(run(tool("cfpack") + option + " " + path("in") + " " + path("packed")), 0) << err;
    EXPECT_LT(fs::file_size(path("packed")), data.size() / 3);
    ASSERT_EQ(run(tool("cfunpack") + option + " " + path("packed") + " " + path("back")), 0) << err;
    EXPECT_EQ(contents(path("back")), data);

    // Without file arguments the tool reads stdin and writes stdout, and must give the same bytes
    // as with names.
    ASSERT_EQ(run(tool("cfpack") + option + " < " + path("in") + " > " + path("piped")), 0) << err;
    EXPECT_EQ(contents(path("piped")), contents(path("packed")));
    // Here "-" stands for stdin in the place of IN.
    ASSERT_EQ(run("cat " + path("piped") + " | " + tool("cfunpack") + option + " - > " + path("back2")), 0) << err;
    EXPECT_EQ(contents(path("back2")), data);
  }
  // What the tool writes is what the library reads.
  ASSERT_EQ(run(tool("cfpack") + " " + path("in") + " " + path("packed")), 0) << err;
  codec::Cf cf;
  codec::cfInit(cf);
  codec::CfStream* s = codec::cfOpen(cf, path("packed").c_str(), "rb");
  std::string back(data.size(), '\0');
  EXPECT_EQ(codec::cfRead(back.data(), 1, back.size(), s), data.size());
  EXPECT_EQ(back, data);
  // The stream is still open here and cfTerm closes it.
  codec::cfTerm(cf);
}

TEST_F(CfToolsTest, DamagedInputGivesAnErrorAndNoOutput) {
  put_file(path("in"), sample_data());
  ASSERT_EQ(run(tool("cfpack") + " " + path("in") + " " + path("good")), 0) << err;
  const std::string good = contents(path("good"));
  std::string broken_run;
  {
    // The LZW layer of this file is whole. Only the run-length data inside it is damaged: it stops
    // after the marker 0xFF and one more byte.
    codec::Lzwc lzwc;
    codec::lzwcInit(lzwc);
    codec::LzwcStream* s = codec::lzwcOpen(lzwc, path("run").c_str(), "wb");
    codec::lzwcWrite("10ffTab\xFF\x05", 1, 9, s);
    ASSERT_EQ(codec::lzwcClose(s), 0);
    broken_run = contents(path("run"));
  }
  // Two 12-bit codes share three bytes, so a length of 3n + 1 cannot be valid. The cut makes one:
  // a good file of 302 bytes is cut to 302 - 2 - 2 = 298 = 3 * 99 + 1.
  const std::pair<const char*, std::string> cases[] = {
      {"empty file", ""},
      {"code of a free entry", std::string(3, '\0')},
      {"one byte left over", good + "x"},
      {"cut inside a code pair", good.substr(0, good.size() - good.size() % 3 - 2)},
      {"run cut short", broken_run},
  };
  // Some of the damage sits at the very end, after a long stretch that decodes well. An old output
  // must survive it and stdout must stay empty, so nothing may be sent before the whole input has
  // been decoded.
  for (const auto& [what, bad] : cases) {
    SCOPED_TRACE(what);
    put_file(path("bad"), bad);
    put_file(path("out"), "keep me");
    EXPECT_EQ(run(tool("cfunpack") + " " + path("bad") + " " + path("out")), 1);
    EXPECT_NE(err.find("cfunpack: "), std::string::npos) << err;
    EXPECT_EQ(contents(path("out")), "keep me");
    EXPECT_EQ(run(tool("cfunpack") + " < " + path("bad") + " > " + path("stdout")), 1);
    EXPECT_EQ(contents(path("stdout")), "");
  }
  // The same free code must be caught when the run-length layer is left out.
  put_file(path("bad"), std::string(3, '\0'));
  EXPECT_EQ(run(tool("cfunpack") + " --lzw " + path("bad") + " " + path("out")), 1);
  EXPECT_EQ(contents(path("out")), "keep me");
  for (const auto& entry : fs::directory_iterator(dir))  // no temporary files left behind
    EXPECT_NE(entry.path().filename().string()[0], '.') << entry.path();
}

// Status 2 means a wrong command line and 1 a file that could not be handled. A missing input must
// not leave an empty output behind.
TEST_F(CfToolsTest, BadArgumentsAndMissingFiles) {
  EXPECT_EQ(run(tool("cfpack") + " --fast x y"), 2);
  EXPECT_NE(err.find("usage: cfpack [--lzw] [IN [OUT]]"), std::string::npos);
  EXPECT_EQ(run(tool("cfunpack") + " a b c"), 2);
  EXPECT_EQ(run(tool("cfpack") + " " + path("missing") + " " + path("out")), 1);
  EXPECT_NE(err.find("cannot open"), std::string::npos) << err;
  EXPECT_FALSE(fs::exists(path("out")));
  EXPECT_EQ(run(tool("cfunpack") + " " + path("missing") + " " + path("out")), 1);
  EXPECT_FALSE(fs::exists(path("out")));
}

}  // namespace

namespace {

// The tools replace their output through the one safe writer: a replaced file
// keeps its mode, a read-only one is refused and left as it was.
TEST_F(CfToolsTest, AReplacedOutputKeepsItsModeAndAReadOnlyOneIsRefused) {
  put_file(path("in"), sample_data());
  put_file(path("out"), "old");
  fs::permissions(path("out"), fs::perms::owner_read | fs::perms::owner_write);
  ASSERT_EQ(run(tool("cfpack") + " " + path("in") + " " + path("out")), 0) << err;
  EXPECT_EQ(fs::status(path("out")).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  // Leaves the plain sample in "back", which is what the refused pack below must not change.
  ASSERT_EQ(run(tool("cfunpack") + " " + path("out") + " " + path("back")), 0) << err;
  fs::permissions(path("back"), fs::perms::owner_read);
  EXPECT_EQ(run(tool("cfpack") + " " + path("in") + " " + path("back")), 1);
  EXPECT_NE(err.find("cannot write " + path("back") + ": Permission denied"), std::string::npos) << err;
  // Holds because sample_data() gives the same bytes on every call.
  EXPECT_EQ(contents(path("back")), sample_data());
  for (const auto& entry : fs::directory_iterator(dir))  // no temporary files left behind
    EXPECT_NE(entry.path().filename().string()[0], '.') << entry.path();
}

}  // namespace
