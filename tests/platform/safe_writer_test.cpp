#include "platform/safe_writer.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/io_faults.h"
#include "support/temp_dir.h"

namespace {

namespace fs_ = std::filesystem;
using platform::IoOp;

struct SafeWriterTest : ::testing::Test {
  test_support::TempDir temp_folder{"safe_writer"};
  fs_::path root = temp_folder.path();
  platform::DosFs fs;
  void SetUp() override {
    fs_::create_directories(root / "DATA");
    put("SMITH.RPT", "old");
    fs.map_drive('C', root.string());
  }
  void TearDown() override {
    fs_::permissions(root / "DATA", fs_::perms::owner_all);  // so that the folder can go
  }
  fs_::path at(const std::string& name) const { return root / "DATA" / name; }
  void put(const std::string& name, const std::string& text) const {
    std::ofstream(at(name), std::ios::binary) << text;
  }
  std::string read(const std::string& name) const {
    std::ifstream in(at(name), std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
  }
  size_t files() const { return static_cast<size_t>(std::distance(fs_::directory_iterator(root / "DATA"), {})); }
  mode_t mode(const std::string& name) const {
    struct stat st {};
    ::stat(at(name).c_str(), &st);
    return st.st_mode & 07777;
  }
  bool save(const std::string& text, const std::string& backup = {}, bool* unconfirmed = nullptr) {
    platform::SafeWriter w(fs, "C:\\DATA\\SMITH.RPT");
    platform::ReplaceOptions o;
    if (!backup.empty()) o.backup = at(backup).string();
    const bool saved = w.write(text) && w.commit(o);
    if (unconfirmed) *unconfirmed = w.unconfirmed();
    return saved;
  }
};

TEST_F(SafeWriterTest, ReplacesOnlyWhenComplete) {
  {
    platform::SafeWriter w(fs, "C:\\DATA\\SMITH.RPT");
    ASSERT_TRUE(w.write("new!", 4));
    ASSERT_TRUE(w.patch(0, "N", 1));
    EXPECT_EQ(read("SMITH.RPT"), "old");  // nothing replaced yet
    ASSERT_TRUE(w.commit());
  }
  EXPECT_EQ(read("SMITH.RPT"), "New!");
  fs.fail_write_after = 2;
  {
    platform::SafeWriter w(fs, "C:\\DATA\\SMITH.RPT");
    EXPECT_FALSE(w.write("abcd", 4));
    EXPECT_FALSE(w.commit());
    EXPECT_EQ(w.error(), ENOSPC);
  }
  EXPECT_EQ(read("SMITH.RPT"), "New!");
  fs.fail_write_after = -1;
  {
    platform::SafeWriter w(fs, "C:\\DATA\\SMITH.RPT");
    w.write("never", 5);
  }  // abandoned without commit
  EXPECT_EQ(read("SMITH.RPT"), "New!");
  EXPECT_EQ(files(), 1u) << "no temporary file is left behind";
}

TEST_F(SafeWriterTest, TheBackupIsTheOldFileAndReplacesAnOlderBackup) {
  put("SMITH.RPK", "older");
  ASSERT_TRUE(save("new", "SMITH.RPK"));
  EXPECT_EQ(read("SMITH.RPT"), "new");
  EXPECT_EQ(read("SMITH.RPK"), "old");
  // Twice over the same backup, and once after a failed save left the backup
  // a link to the report itself.
  ASSERT_TRUE(save("newer", "SMITH.RPK"));
  EXPECT_EQ(read("SMITH.RPK"), "new");
  fs_::remove(at("SMITH.RPK"));
  fs_::create_hard_link(at("SMITH.RPT"), at("SMITH.RPK"));
  ASSERT_TRUE(save("newest", "SMITH.RPK"));
  EXPECT_EQ(read("SMITH.RPK"), "newer");
  EXPECT_EQ(files(), 2u);
  // No old file: no backup, and no failure.
  fs_::remove(at("SMITH.RPT"));
  fs_::remove(at("SMITH.RPK"));
  ASSERT_TRUE(save("first", "SMITH.RPK"));
  EXPECT_FALSE(fs_::exists(at("SMITH.RPK")));
}

TEST_F(SafeWriterTest, WhereLinksFailTheBackupIsASyncedCopy) {
  platform::ScopedIoFault fault([](IoOp op, const char*) { return op == IoOp::link ? EPERM : 0; });
  ASSERT_TRUE(save("new", "SMITH.RPK"));
  EXPECT_EQ(read("SMITH.RPK"), "old");
  EXPECT_EQ(read("SMITH.RPT"), "new");
  EXPECT_EQ(files(), 2u);
}

TEST_F(SafeWriterTest, ModesAreKeptAndNewFilesFollowTheUmask) {
  fs_::permissions(at("SMITH.RPT"), fs_::perms::owner_read | fs_::perms::owner_write);
  ASSERT_TRUE(save("new", "SMITH.RPK"));
  EXPECT_EQ(mode("SMITH.RPT"), 0600u);
  EXPECT_EQ(mode("SMITH.RPK"), 0600u);
  const mode_t old_mask = ::umask(027);
  fs_::remove(at("SMITH.RPT"));
  const bool made = save("fresh");
  ::umask(old_mask);
  ASSERT_TRUE(made);
  EXPECT_EQ(mode("SMITH.RPT"), 0640u);
}

TEST_F(SafeWriterTest, AReadOnlyTargetIsAFailedSave) {
  fs_::permissions(at("SMITH.RPT"), fs_::perms::owner_read | fs_::perms::group_read);
  EXPECT_FALSE(save("new"));
  EXPECT_EQ(read("SMITH.RPT"), "old");
  EXPECT_EQ(mode("SMITH.RPT"), 0440u);
  EXPECT_EQ(files(), 1u);
  // A folder in the target's place is no file to replace either.
  fs_::create_directories(at("NEW.RPT"));
  platform::SafeWriter w(fs, "C:\\DATA\\NEW.RPT");
  EXPECT_TRUE(w.write("x"));
  EXPECT_FALSE(w.commit());
  EXPECT_TRUE(fs_::is_directory(at("NEW.RPT")));
}

// Every step of a save failing once, with each error a disk can give: the old
// file and its backup are exactly as they were, the failure is reported, and
// nothing of ours stays behind. Only the folder's sync comes after the rename:
// the new file is then in place, and the failure still reported.
// Before the rename a failure leaves the old file; after it (the folder cannot
// be opened or synced) the new file is in place, and the save is a save that
// the disk did not confirm.
TEST_F(SafeWriterTest, EachStepFailingLeavesTheOldFileAndSaysSo) {
  const IoOp ops[] = {IoOp::open, IoOp::write,  IoOp::sync,     IoOp::stat, IoOp::chmod,
                      IoOp::link, IoOp::rename, IoOp::sync_dir, IoOp::lock, IoOp::close};
  for (IoOp op : ops) {
    for (int error : {ENOSPC, EIO, EACCES}) {
      for (int nth = 0; nth < 2; ++nth) {  // the first and the second call of that kind
        SCOPED_TRACE(::testing::Message() << "op " << static_cast<int>(op) << " errno " << error << " call " << nth);
        fs_::remove(at("SMITH.RPK"));  // a failed rename leaves the backup a link to the report
        put("SMITH.RPT", "old");
        put("SMITH.RPK", "older");
        int seen = 0;
        bool hit = false;
        platform::ScopedIoFault fault([&](IoOp o, const char*) {
          if (o != op || seen++ != nth) return 0;
          hit = true;
          return error;
        });
        const std::string fresh(10000, 'n');
        bool unconfirmed = false;
        const bool saved = save(fresh, "SMITH.RPK", &unconfirmed);
        if (!hit) {
          EXPECT_TRUE(saved);
          EXPECT_FALSE(unconfirmed);
          continue;
        }
        const bool after_rename = op == IoOp::sync_dir || (op == IoOp::open && nth == 1);
        EXPECT_EQ(saved, after_rename);
        EXPECT_EQ(unconfirmed, after_rename);
        if (after_rename) {
          EXPECT_TRUE(read("SMITH.RPT") == fresh);
          EXPECT_EQ(read("SMITH.RPK"), "old");
        } else if (op == IoOp::rename && nth == 1) {
          EXPECT_EQ(read("SMITH.RPT"), "old");  // the backup was made, the report not replaced
          EXPECT_EQ(read("SMITH.RPK"), "old");
        } else {
          EXPECT_EQ(read("SMITH.RPT"), "old");
          EXPECT_EQ(read("SMITH.RPK"), "older");
        }
        EXPECT_EQ(files(), 2u);
      }
    }
  }
}

// Without sync the close is the last word of the disk on the writes.
TEST_F(SafeWriterTest, AFailedCloseWithoutSyncIsAFailedSave) {
  platform::ScopedIoFault fault([](IoOp o, const char*) { return o == IoOp::close ? EIO : 0; });
  {
    platform::SafeWriter w(fs, "C:\\DATA\\SMITH.RPT");
    ASSERT_TRUE(w.write("new"));
    EXPECT_FALSE(w.commit({.backup = at("SMITH.RPK").string(), .sync = false}));
    EXPECT_EQ(w.error(), EIO);
  }
  EXPECT_EQ(read("SMITH.RPT"), "old");
  EXPECT_EQ(files(), 1u);
}

TEST_F(SafeWriterTest, OnlyTemporariesOfDeadWritersAreCleanedUp) {
  const pid_t child = fork();
  if (child == 0) _exit(0);
  ASSERT_GT(child, 0);
  int status = 0;
  waitpid(child, &status, 0);
  const std::string dead = ".SMITH.RPT." + std::to_string(child) + ".abc123.saving";
  const std::string live = ".SMITH.RPT." + std::to_string(getpid()) + ".abc123.saving";
  const std::string other = ".SMITH.RPT." + std::to_string(child) + ".toolong1.saving";
  for (const auto& name : {dead, live, other}) put(name, "partial");
  put("NOTES.TXT", "mine");
  EXPECT_EQ(platform::stale_temp_files((root / "DATA").string(), "SMITH.RPT"),
            std::vector<std::string>{at(dead).string()});
  EXPECT_TRUE(platform::stale_temp_files((root / "DATA").string(), "JONES.RPT").empty());
  EXPECT_EQ(platform::remove_stale_temp_files((root / "DATA").string()), 1);
  EXPECT_FALSE(fs_::exists(at(dead)));
  EXPECT_TRUE(fs_::exists(at(live)));
  EXPECT_TRUE(fs_::exists(at(other)));
  EXPECT_TRUE(fs_::exists(at("NOTES.TXT")));
}

}  // namespace
