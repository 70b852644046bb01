// The store's behaviour, the same on SQLite and on a PostgreSQL server of the
// suite's own.
#include "comps/comps_store.h"

#include <gtest/gtest.h>

#include <thread>

#include "comps/comps_sql.h"
#include "comps/postgres_database.h"
#include "comps_fixture.h"
#include "postgres_server.h"

namespace {

using comps::ComparablesStore;
using comps::SaleRecord;
using comps::SearchQuery;
using comps_test::sale;

// Runs each test once per database. Every test has an empty database of its own: a file in its
// temporary folder for SQLite, or a fresh database on the shared server for PostgreSQL.
// Connections made within one test all reach that same database.
class StoreTest : public ::testing::TestWithParam<comps::Dialect> {
 protected:
  void SetUp() override {
    if (GetParam() == comps::Dialect::postgresql) {
      std::string why;
      auto* server = comps_test::PostgresServer::shared(why);
      // Skips only where PostgreSQL is not installed, so machines without it still run the SQLite
      // half.
      if (!server && !comps_test::PostgresServer::installed()) GTEST_SKIP() << "PostgreSQL half skipped: " << why;
      // Installed but not started is a fault of its own, never a skip.
      ASSERT_NE(server, nullptr) << why;
      conninfo_ = server->fresh_database();
    }
  }
  // Gives a bare connection with no store on it, so a test can prepare tables before a store looks
  // at the schema.
  std::unique_ptr<comps::SqlDatabase> connect() {
    if (GetParam() == comps::Dialect::sqlite)
      return std::make_unique<comps::SqliteDatabase>(install_.db_path(), "C:\\DATA\\COMPS.DB");
    return std::make_unique<comps::PostgresDatabase>(conninfo_);
  }
  // Each call is a separate connection, which lets a test see what another one has really
  // committed.
  std::unique_ptr<ComparablesStore> open() { return std::make_unique<ComparablesStore>(connect()); }

  // Keeps the order of the results, so comparing the lists also checks the sorting.
  static std::vector<std::string> addresses(const std::vector<SaleRecord>& found) {
    std::vector<std::string> out;
    for (const SaleRecord& s : found) out.push_back(s.address);
    return out;
  }

  comps_test::CompsInstall install_;
  std::string conninfo_;
};

// The dates come in two notations and must sort by day: 6/14/2024, 3/1/2024, 2023-01-05, then the
// sale without one.
TEST_P(StoreTest, SearchesByWordsAndRangesNewestFirst) {
  auto store = open();
  EXPECT_EQ(store->schema_version(), comps::kSchemaVersion);
  comps::in_transaction(*store, [&] {
    store->add_sale(sale("12 Elm St", "Springfield", "240000", "6/14/2024", "4", "4000"));
    store->add_sale(sale("40 Elmwood Ave", "Shelbyville", "310000", "2023-01-05", "2", "2600"));
    store->add_sale(sale("7 Oak Rd", "Springfield", "199000", "3/1/2024", "3", "3100"));
    store->add_sale(sale("9 Pine Ct", "Ogdenville", "N/A", "", "", ""));
  });
  // The queries are filled by position: words, first and last day, lowest and highest price, then
  // least units, with the highest GBA in ninth place. An empty value sets no bound. A sale whose
  // own value is blank fails a bound on it, so 9 Pine Ct is not among those with a GBA of at most
  // 3000. Bounds include their own value: 7 Oak Rd, sold 3/1/2024, is found up to 2024-03-01.
  struct Case {
    const char* name;
    SearchQuery q;
    std::vector<std::string> want;
  } cases[] = {
      {"everything, undated last", {}, {"12 Elm St", "7 Oak Rd", "40 Elmwood Ave", "9 Pine Ct"}},
      {"a word is a prefix", {"elm"}, {"12 Elm St", "40 Elmwood Ave"}},
      {"every word is needed", {"elm spring"}, {"12 Elm St"}},
      {"the city counts", {"SPRINGF"}, {"12 Elm St", "7 Oak Rd"}},
      {"punctuation is no word", {"oak-rd,"}, {"7 Oak Rd"}},
      {"nothing matches", {"maple"}, {}},
      {"sold from", {"", "2024-01-01"}, {"12 Elm St", "7 Oak Rd"}},
      {"sold up to", {"", "", "2024-03-01"}, {"7 Oak Rd", "40 Elmwood Ave"}},
      {"price range", {"", "", "", 200000, 300000}, {"12 Elm St"}},
      {"units at least", {"", "", "", {}, {}, 3}, {"12 Elm St", "7 Oak Rd"}},
      {"GBA at most", {"", "", "", {}, {}, {}, {}, {}, 3000}, {"40 Elmwood Ave"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(addresses(store->search(c.q, 10)), c.want) << c.name;
    EXPECT_EQ(store->count(c.q), static_cast<int64_t>(c.want.size())) << c.name;
  }
  // At most two sales after skipping one, so the newest, 12 Elm St, is left out.
  EXPECT_EQ(addresses(store->search({}, 2, 1)), (std::vector<std::string>{"7 Oak Rd", "40 Elmwood Ave"}));
  EXPECT_EQ(store->count_all(), 4);
}

TEST_P(StoreTest, AReportIndexedAgainReplacesItsSales) {
  auto store = open();
  auto of_report = [](std::string a, int column) {
    SaleRecord s = sale(a, "", "100000", "1/1/2024");
    s.report = "SMITH";
    s.column = column;
    return s;
  };
  EXPECT_EQ(store->indexed_time("SMITH"), std::nullopt);
  comps::in_transaction(*store, [&] {
    // Without a column the whole report is replaced and the time is recorded. The second indexing
    // therefore removes both sales, although it brings only one for column 2.
    store->replace_report("SMITH", std::nullopt, 111, {of_report("1 First", 1), of_report("2 Second", 2)});
  });
  comps::in_transaction(*store, [&] { store->replace_report("SMITH", std::nullopt, 222, {of_report("3 Third", 2)}); });
  EXPECT_EQ(store->indexed_time("SMITH"), 222);
  EXPECT_EQ(addresses(store->search({}, 10)), std::vector<std::string>{"3 Third"});
  // One column by hand: the others stay, and the indexing time too.
  comps::in_transaction(*store, [&] { store->replace_report("SMITH", 3, 999, {of_report("4 Fourth", 3)}); });
  // The second call for column 3 takes the place of 4 Fourth but leaves 3 Third in column 2, which
  // makes two sales. The time stays 222, not 999.
  comps::in_transaction(*store, [&] { store->replace_report("SMITH", 3, 999, {of_report("5 Fifth", 3)}); });
  EXPECT_EQ(store->count_all(), 2);
  EXPECT_EQ(store->indexed_time("SMITH"), 222);
  const auto found = store->search({"fifth"}, 10);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].report, "SMITH");
  EXPECT_EQ(found[0].column, 3);
  EXPECT_EQ(store->find(found[0].id)->address, "5 Fifth");
}

TEST_P(StoreTest, AFailedTransactionLeavesTheStoreAsItWas) {
  auto store = open();
  store->add_sale(sale("1 Kept", "", "1", ""));
  // The exception has to pass through in_transaction after the rollback, so the caller learns of
  // the failure.
  EXPECT_THROW(comps::in_transaction(*store,
                                     [&] {
                                       store->add_sale(sale("2 Lost", "", "1", ""));
                                       throw comps::StoreError(comps::StoreError::Kind::failed, "broken off");
                                     }),
               comps::StoreError);
  // Looked up over a new connection, which sees only what was committed.
  EXPECT_EQ(addresses(open()->search({}, 10)), std::vector<std::string>{"1 Kept"});
}

// Bytes such as 0x82 are not valid UTF-8 on their own, so they must survive the way into the
// database and back. The search word takes the same way in, or it would not match the stored
// address.
TEST_P(StoreTest, PcCharactersComeBackAsTheyWent) {
  auto store = open();
  // 0x82 is e acute, 0xA4 n tilde in the PC set.
  const std::string address =
      "5 Caf\x82 Pe\xA4"
      "a";
  store->add_sale(sale(address, "San Jos\x82", "1", ""));
  const auto found = store->search({"caf\x82"}, 10);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].address, address);
  EXPECT_EQ(found[0].city, "San Jos\x82");
}

TEST_P(StoreTest, AnOlderSchemaIsUpgradedKeepingItsSales) {
  {
    // Builds a version 1 database by hand: the version table, its row, and the statements of the
    // first step. The block closes this connection before the store opens the database and
    // upgrades it.
    auto db = connect();
    const comps::Dialect d = db->dialect();
    db->execute(std::string(comps::schema_version_table(d)));
    db->execute("INSERT INTO schema_version (version) VALUES (1)");
    for (std::string_view sql : comps::schema_step(d, 1)) db->execute(std::string(sql));
    db->execute(
        "INSERT INTO sales (report, col, source, added, address, price, sale_date, price_value, sale_day) "
        "VALUES ('OLD', 2, 'OLD comp 1', 1, '77 Birch Ln', '150000', '05/01/2020', 150000, '2020-05-01')");
  }
  auto store = open();
  EXPECT_EQ(store->schema_version(), 2);
  // The row was inserted with plain SQL, not through add_sale, so the upgrade itself must make old
  // sales searchable by word.
  const auto found = store->search({"birch"}, 10);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].price_value, 150000);
  EXPECT_EQ(found[0].city, "");
  // A newer database than the program is refused, not changed.
  store->database().execute("UPDATE schema_version SET version = 99");
  try {
    open();
    FAIL() << "opened a newer database";
  } catch (const comps::StoreError& e) {
    EXPECT_NE(std::string(e.what()).find("newer version (99)"), std::string::npos) << e.what();
  }
}

TEST_P(StoreTest, ProgramsOpeningANewDatabaseAtOnceAllGetIt) {
  constexpr int kPrograms = 4;
  std::vector<std::unique_ptr<comps::SqlDatabase>> connections;
  // Connected before the threads start, so what the threads race for is the creation of the schema
  // by the stores.
  for (int i = 0; i < kPrograms; ++i) connections.push_back(connect());
  // One place per thread in a vector that keeps its size, so the threads can write without a lock.
  std::vector<std::string> failures(kPrograms);
  std::vector<std::thread> threads;
  for (int i = 0; i < kPrograms; ++i)
    threads.emplace_back([&, i] {
      try {
        ComparablesStore store(std::move(connections[static_cast<size_t>(i)]));
        store.add_sale(sale("Sale " + std::to_string(i), "", "1", ""));
      } catch (const std::exception& e) {
        // An exception leaving a thread's function would end the whole test program, so its text
        // is kept and compared after the join.
        failures[static_cast<size_t>(i)] = e.what();
      }
    });
  for (auto& t : threads) t.join();
  EXPECT_EQ(failures, std::vector<std::string>(kPrograms));
  auto store = open();
  EXPECT_EQ(store->count_all(), kPrograms);
  EXPECT_EQ(store->schema_version(), comps::kSchemaVersion);
}

// The second argument gives each half a readable name in the test output instead of a number.
INSTANTIATE_TEST_SUITE_P(Databases, StoreTest, ::testing::Values(comps::Dialect::sqlite, comps::Dialect::postgresql),
                         [](const auto& p) { return p.param == comps::Dialect::sqlite ? "SQLite" : "PostgreSQL"; });

}  // namespace
