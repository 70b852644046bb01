// A document store is never damaged by a save: killed before any step, or
// with any step failing, the store holds its old documents or the new ones
// exactly; bytes past the counted documents are damage, never a document.
#include <gtest/gtest.h>

#include <cstdio>

#include <cerrno>

#include "crash_trial.h"
#include "platform/io_faults.h"
#include "platform/safe_writer.h"
#include "store_fixture.h"
#include "text/store_session.h"

namespace {

using platform::IoOp;
using text::Doc;
using text::StoreStatus;

class StoreSafetyTest : public StoreTest {
 protected:
  // A store of `count` copies of `doc`, document `at` (from 1) replaced by `other`.
  static std::string many(int count, const Doc& doc, int at = 0, const Doc& other = {}) {
    std::string s = image(count, {});
    for (int i = 1; i <= count; ++i) s += text::encode_doc(i == at ? other : doc);
    return s;
  }
  bool no_leftovers() const {
    platform::remove_stale_temp_files(root + "/DOCS");
    for (const auto& e : std::filesystem::directory_iterator(root + "/DOCS"))
      if (e.path().filename().string().ends_with(".saving")) return false;
    return true;
  }
};

TEST_F(StoreSafetyTest, AKillAtAnyStepLeavesTheOldOrTheNewStore) {
  const Doc big(10, std::string(900, 'b')), small{"s"};
  struct Case {
    const char* name;
    std::string before;
    Doc doc;
    int n;  // 0 appends
    std::string after;
  } cases[] = {
      {"overwrite grows", image({{"one"}, small, {"three"}}), big, 2, image({{"one"}, big, {"three"}})},
      {"overwrite shrinks a large store", image({big, big, big, big, big, big, big}), small, 3,
       image({big, big, small, big, big, big, big})},
      {"append", image({{"one"}, big}), {"new"}, 0, image({{"one"}, big, {"new"}})},
      {"append to a large store", image({big, big, big, big, big, big}), big, 0,
       image({big, big, big, big, big, big, big})},
      {"first document", "", {"first"}, 0, image({{"first"}})},
      {"overwrite in a store of many writes", many(24, big), small, 12, many(24, big, 12, small)},
  };
  int kills = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int k = 0;; ++k) {
      SCOPED_TRACE(::testing::Message() << "killed before call " << k);
      std::filesystem::remove(host());
      if (!c.before.empty()) put(c.before);
      const bool killed = crash_trial::killed_at(k, [&] { text::store_doc(fs, file, c.doc, c.n); });
      const std::string now = std::filesystem::exists(host()) ? contents() : "<none>";
      // A first document may leave the empty placeholder of the store it was making.
      const bool before = now == (c.before.empty() ? "<none>" : c.before) || (c.before.empty() && now.empty());
      EXPECT_TRUE(before || now == c.after) << now.size() << " bytes";
      std::vector<Doc> docs;
      if (!now.empty() && now != "<none>") {
        EXPECT_EQ(text::load_all_docs(fs, file, docs), StoreStatus::ok);
      }
      EXPECT_TRUE(no_leftovers());
      if (!killed) break;
      ++kills;
    }
  }
  std::printf("%s: %d kill points\n", "store save", kills);
  EXPECT_GE(kills, 40);  // every step of every save was a kill point
}

// The long run, by hand: VELDA_CRASH_TRIALS=1000 test_text --gtest_filter=*RandomMoments*
TEST_F(StoreSafetyTest, RandomMomentsOfARunOfOverwritesAndAppends) {
  const int trials = crash_trial::random_trials();
  if (trials == 0) GTEST_SKIP() << "set VELDA_CRASH_TRIALS for the long run";
  std::mt19937 rng(20261225);
  const Doc big(10, std::string(900, 'b'));
  int inside = 0, lost = 0;
  for (int t = 0; t < trials; ++t) {
    put(image({big, big, big}));
    inside += crash_trial::killed_at_random(rng, [&](int round) {
      // Overwrites of document 2 between two sizes, and appends up to 12 documents.
      if (round % 3 == 2 && text::count_docs(fs, file) < 12)
        text::store_doc(fs, file, big, 0);
      else
        text::store_doc(fs, file, round % 2 ? big : Doc{"small"}, 2);
    });
    std::vector<Doc> docs;
    const bool sound = text::load_all_docs(fs, file, docs) == StoreStatus::ok && docs.size() >= 3 && docs[0] == big &&
                       docs[2] == big && (docs[1] == big || docs[1] == Doc{"small"});
    if (!sound || !no_leftovers()) ++lost;
  }
  std::printf("store saves: %d trials, %d kills inside a save, %d stores damaged\n", trials, inside, lost);
  EXPECT_EQ(lost, 0);
}

// Each step failing once with each error a disk gives: the store is exactly as
// it was, and an append and an overwrite fail alike: a message on line 24.
TEST_F(StoreSafetyTest, EachFailingStepLeavesTheStoreAndIsShownAlike) {
  const std::string before = image({{"one"}, {"two"}});
  for (IoOp op : {IoOp::open, IoOp::write, IoOp::sync, IoOp::stat, IoOp::chmod, IoOp::rename, IoOp::sync_dir,
                  IoOp::lock, IoOp::close}) {
    for (int error : {ENOSPC, EIO, EACCES}) {
      for (int n : {0, 2}) {
        SCOPED_TRACE(::testing::Message() << "op " << static_cast<int>(op) << " errno " << error << " n " << n);
        put(before);
        bool hit = false;
        platform::ScopedIoFault fault([&](IoOp o, const char*) {
          if (o != op || hit) return 0;
          hit = true;
          return error;
        });
        headless.push_key(' ');
        const int written = text::write_doc(con, fs, file, {"new text"}, n);
        EXPECT_EQ(headless.keys_left(), 0u) << "a message was shown";
        if (op == IoOp::sync_dir) {
          // After the rename: written, and told that the disk did not confirm it.
          EXPECT_EQ(written, n == 0 ? 2 : 1);
          EXPECT_EQ(headless.seen_text(-1, 24, 0, 51), platform::kUnconfirmedSaveText);
        } else {
          EXPECT_EQ(written, -1);
          EXPECT_EQ(headless.seen_text(-1, 24, 0, 19), "write_doc - ERROR #");
          EXPECT_TRUE(contents() == before);
        }
        EXPECT_EQ(files(), std::vector<std::string>{"A-1-21.RPD"});
      }
    }
  }
}

// The folder sync of a store being made fails after its rename: the new store
// is complete and stays, never taken for the placeholder of a failed save.
TEST_F(StoreSafetyTest, ANewStoreTheDiskDidNotConfirmIsKept) {
  platform::ScopedIoFault fault([](IoOp o, const char*) { return o == IoOp::sync_dir ? EIO : 0; });
  const text::WriteResult r = text::store_doc(fs, file, {"first"}, 0);
  EXPECT_EQ(r.status, StoreStatus::ok);
  EXPECT_EQ(r.index, 0);
  EXPECT_TRUE(r.unconfirmed);
  EXPECT_EQ(contents(), image({{"first"}}));
}

TEST_F(StoreSafetyTest, BytesPastTheCountedDocumentsAreDamageNotADocument) {
  // A save cut off before the count was updated left a document behind.
  const std::string stray = image({{"one"}, {"two"}}) + text::encode_doc({"stray"});
  put(stray);
  std::vector<Doc> docs;
  bool extra = false;
  EXPECT_EQ(text::load_all_docs(fs, file, docs, &extra), StoreStatus::ok);
  EXPECT_TRUE(extra);
  EXPECT_EQ(docs.size(), 2u);
  headless.push_key(' ');
  EXPECT_EQ(text::read_doc(con, fs, file, 1), (Doc{"one"}));
  EXPECT_EQ(headless.seen_text(-1, 24, 0, 74),
            "A-1-21.RPD is damaged after its documents; kept as A-1-21.BAD at next save");

  EXPECT_EQ(text::store_doc(fs, file, {"three"}, 0).index, 2);
  EXPECT_EQ(contents(), image({{"one"}, {"two"}, {"three"}})) << "appended after the counted documents";
  EXPECT_EQ(contents("A-1-21.BAD"), stray) << "the damaged store is kept aside";
  extra = true;
  EXPECT_EQ(text::load_all_docs(fs, file, docs, &extra), StoreStatus::ok);
  EXPECT_FALSE(extra);
}

// At the next start the temporaries of store saves that a crash cut off go;
// those of a live writer and every other file stay.
TEST_F(StoreSafetyTest, TheNextStartRemovesWhatCutOffSavesLeft) {
  put(image({{"one"}}));
  const bool killed = crash_trial::killed_at(2, [&] { text::store_doc(fs, file, {"two"}, 0); });
  ASSERT_TRUE(killed);
  ASSERT_EQ(platform::stale_temp_files(root + "/DOCS").size(), 1u) << "the cut save left its temporary";
  const std::string live = "." + std::string("A-1-21.RPD.") + std::to_string(getpid()) + ".abcdef.saving";
  put("partial", live);
  text::StoreSession session(con, fs);
  session.services.doc_file = [](std::string_view name) {
    return std::optional<std::string>("C:\\DOCS\\" + std::string(name));
  };
  text::remove_dead_store_temporaries(session);
  EXPECT_TRUE(platform::stale_temp_files(root + "/DOCS").empty());
  EXPECT_TRUE(std::filesystem::exists(host(live)));
  EXPECT_EQ(contents(), image({{"one"}}));
}

TEST_F(StoreSafetyTest, SeveralNumbersAreRecalledInTheOrderAsked) {
  put(image({{"one"}, {"two"}, {"three"}, {"four"}}));
  std::vector<text::RecalledDoc> got;
  EXPECT_EQ(text::load_docs(fs, file, {3, 1, 3, 9, 0, 4}, got), StoreStatus::ok);
  ASSERT_EQ(got.size(), 6u);
  const std::pair<StoreStatus, Doc> want[] = {{StoreStatus::ok, {"three"}},   {StoreStatus::ok, {"one"}},
                                              {StoreStatus::ok, {"three"}},   {StoreStatus::no_such_doc, {}},
                                              {StoreStatus::no_such_doc, {}}, {StoreStatus::ok, {"four"}}};
  for (size_t i = 0; i < got.size(); ++i) {
    EXPECT_EQ(got[i].status, want[i].first) << i;
    EXPECT_EQ(got[i].doc, want[i].second) << i;
  }
  // A store cut short: the documents before the cut are still recalled.
  put(image(4, {{"one"}, {"two"}}));
  EXPECT_EQ(text::load_docs(fs, file, {2, 3}, got), StoreStatus::cut_short);
  EXPECT_EQ(got[0].status, StoreStatus::ok);
  EXPECT_EQ(got[1].status, StoreStatus::cut_short);
}

}  // namespace
