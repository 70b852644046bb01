#include "platform/file_lock.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "support/temp_dir.h"
#include "support/wait_for.h"

namespace {

using platform::FileClaim;

struct FileLockTest : ::testing::Test {
  FileLockTest() {
    std::filesystem::create_directories(root + "/DOCS");
    fs.map_drive('C', root);
    fs.set_current_drive('C');
  }

  // Runs body in a child process and returns its exit code.
  template <class F>
  static int in_child(F body) {
    const pid_t pid = fork();
    if (pid == 0) _exit(body());
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100;
  }

  test_support::TempDir temp_folder{"file_lock_test"};
  std::string root = temp_folder.str();
  platform::DosFs fs;
  const std::string store = "C:\\DOCS\\A-1-21.RPD";
};

TEST_F(FileLockTest, AClaimHeldByOneProcessIsBusyForAnother) {
  FileClaim mine;
  ASSERT_EQ(mine.claim(fs, store), FileClaim::Result::held);
  auto other_claims = [&] {
    FileClaim theirs;
    return static_cast<int>(theirs.claim(fs, store));
  };
  EXPECT_EQ(in_child(other_claims), static_cast<int>(FileClaim::Result::busy));
  mine.release();
  EXPECT_EQ(in_child(other_claims), static_cast<int>(FileClaim::Result::held));
  // Names differ only in case: still one store, one lock.
  ASSERT_EQ(mine.claim(fs, "c:\\docs\\a-1-21.rpd"), FileClaim::Result::held);
  EXPECT_EQ(in_child(other_claims), static_cast<int>(FileClaim::Result::busy));
}

TEST_F(FileLockTest, AClaimDiesWithItsProcess) {
  int ready[2], done[2];
  ASSERT_EQ(pipe(ready), 0);
  ASSERT_EQ(pipe(done), 0);
  const pid_t pid = fork();
  if (pid == 0) {
    FileClaim theirs;
    char c = theirs.claim(fs, store) == FileClaim::Result::held ? 'y' : 'n';
    (void)!write(ready[1], &c, 1);
    (void)!read(done[0], &c, 1);
    _exit(0);  // no release: the kernel drops the lock
  }
  char c = 0;
  ASSERT_EQ(read(ready[0], &c, 1), 1);
  EXPECT_EQ(c, 'y');
  FileClaim mine;
  EXPECT_EQ(mine.claim(fs, store), FileClaim::Result::busy);
  (void)!write(done[1], &c, 1);
  waitpid(pid, nullptr, 0);
  EXPECT_EQ(mine.claim(fs, store), FileClaim::Result::held);
}

TEST_F(FileLockTest, AClaimThatCannotBeMadeFails) {
  FileClaim claim;
  EXPECT_EQ(claim.claim(fs, "C:\\NODIR\\A-1-21.RPD"), FileClaim::Result::failed);
  EXPECT_FALSE(claim.held());
}

// Two processes add to one counter under exclusive operation locks: no update is lost.
TEST_F(FileLockTest, OperationLocksSerializeReadModifyWrite) {
  const std::string counter = "C:\\DOCS\\COUNT";
  std::ofstream(root + "/DOCS/COUNT") << "0";
  auto add = [&] {
    for (int i = 0; i < 200; ++i) {
      auto lf = platform::open_locked(fs, counter, "r+b", platform::LockMode::exclusive);
      if (!lf) return 1;
      int value = 0;
      if (std::fscanf(lf.file, "%d", &value) != 1) return 2;
      std::rewind(lf.file);
      std::fprintf(lf.file, "%d", value + 1);
      std::fclose(lf.file);
    }
    return 0;
  };
  const pid_t pid = fork();
  if (pid == 0) _exit(add());
  EXPECT_EQ(add(), 0);
  int status = 0;
  waitpid(pid, &status, 0);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  std::ifstream in(root + "/DOCS/COUNT");
  int value = 0;
  in >> value;
  EXPECT_EQ(value, 400);
}

// Whether this process has the file open: an entry of /proc/self/fd leads to it.
bool have_open(const std::string& host) {
  const auto target = std::filesystem::canonical(host);
  for (const auto& fd : std::filesystem::directory_iterator("/proc/self/fd")) {
    std::error_code e;
    if (std::filesystem::read_symlink(fd.path(), e) == target) return true;
  }
  return false;
}

// A file renamed over the path while a program waited for the lock: the program
// gets the new file, not the old one that no name leads to any more.
TEST_F(FileLockTest, AWaitingOpenFollowsARename) {
  std::ofstream(root + "/DOCS/STORE") << "old";
  std::ofstream(root + "/DOCS/NEW") << "new";
  int ready[2], go[2];
  ASSERT_EQ(pipe(ready), 0);
  ASSERT_EQ(pipe(go), 0);
  const pid_t pid = fork();
  if (pid == 0) {
    auto lf = platform::open_locked(fs, "C:\\DOCS\\STORE", "rb", platform::LockMode::exclusive);
    char c = lf ? 'y' : 'n';
    (void)!write(ready[1], &c, 1);
    (void)!read(go[0], &c, 1);
    std::filesystem::rename(root + "/DOCS/NEW", root + "/DOCS/STORE");
    _exit(0);
  }
  char c = 0;
  ASSERT_EQ(read(ready[0], &c, 1), 1);
  ASSERT_EQ(c, 'y');
  std::string got;
  std::thread reader([&] {
    auto lf = platform::open_locked(fs, "C:\\DOCS\\STORE", "rb", platform::LockMode::shared);
    if (!lf) return;
    char buf[8] = {};
    got.assign(buf, std::fread(buf, 1, sizeof buf, lf.file));
    std::fclose(lf.file);
  });
  // The rename comes only once the reader holds the old file open and waits
  // for its lock, which the other process keeps until after the rename.
  EXPECT_TRUE(test_support::wait_for([&] { return have_open(root + "/DOCS/STORE"); }));
  (void)!write(go[1], &c, 1);
  reader.join();
  waitpid(pid, nullptr, 0);
  EXPECT_EQ(got, "new");
}

TEST_F(FileLockTest, CreatingNeverTruncatesAndSaysWhatItMade) {
  auto made = platform::open_locked(fs, "C:\\DOCS\\NEWFILE", "r+b", platform::LockMode::exclusive, true);
  ASSERT_TRUE(made);
  EXPECT_TRUE(made.created);
  std::fputs("kept", made.file);
  std::fclose(made.file);
  auto again = platform::open_locked(fs, "C:\\DOCS\\NEWFILE", "r+b", platform::LockMode::exclusive, true);
  ASSERT_TRUE(again);
  EXPECT_FALSE(again.created);
  char buf[8] = {};
  EXPECT_EQ(std::fread(buf, 1, sizeof buf, again.file), 4u);
  std::fclose(again.file);
  EXPECT_FALSE(platform::open_locked(fs, "C:\\DOCS\\NONE", "rb", platform::LockMode::shared));
}

}  // namespace
