// `kedge comps` from the command line: refresh, import and add, with what
// they say on standard output and standard error.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "comps/postgres_server.h"
#include "e2e_fixture.h"
#include "pty_session.h"
#include "support/file_bytes.h"
#include "support/written_report.h"

namespace {

// What one run leaves behind. The two streams are kept apart so that a test can check that a
// message went to the right one.
struct Ran {
  int code = -1;
  std::string out, err;
};

// Runs the command through a shell, sends each stream to its own file in the installation
// directory and reads both files back. args goes into the command line as it stands, so callers
// must quote the paths in it. Each call overwrites out.txt and err.txt, so a result holds nothing
// of an earlier run. Standard input is /dev/null, so a command that reads it gets end of file at
// once.
Ran kedge_comps(const E2eInstallation& inst, const std::string& args) {
  const auto out = inst.dir / "out.txt", err = inst.dir / "err.txt";
  auto r = platform::run_shell(inst.program("kedge") + " comps " + args + " >'" + out.string() + "' 2>'" +
                               err.string() + "' </dev/null");
  return {r.exit_code, test_support::file_bytes(out.string()), test_support::file_bytes(err.string())};
}

std::string install(const E2eInstallation& inst) { return "--install '" + inst.dir.string() + "'"; }

// The stream is a temporary, so the file is written out and closed when the statement ends, before
// a command started next reads it. The folder must exist already; a file of that name is replaced.
void write_file(const std::filesystem::path& p, const std::string& bytes) {
  std::ofstream(p, std::ios::binary) << bytes;
}

}  // namespace

TEST(KedgeComps, ImportsASalesExportAndNamesTheLinesItRefuses) {
  E2eInstallation inst;
  ASSERT_TRUE(inst.ok);
  const auto csv = inst.dir / "june.csv";
  write_file(csv,
             "Address,Sale Price,Sale Date\n12 Elm St,\"$1,250,000\",6/14/2024\n7 Oak Rd,call,\n"
             "9 Pine Ct,199000,2024-03-01\n");
  Ran r = kedge_comps(inst, "import " + install(inst) + " '" + csv.string() + "'");
  // A refused line does not make the run fail: the other lines are stored and the exit code stays
  // 0.
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out, "2 imported, 1 refused (see line 3)\n");
  EXPECT_EQ(r.err, "kedge: june.csv line 3: the sale price \"call\" is no amount\n");
  EXPECT_TRUE(std::filesystem::exists(inst.dir / "DATA" / "COMPS.DB"));

  // A map names other headers; an unknown field is refused with its line.
  const auto map = inst.dir / "map.ini", other = inst.dir / "other.csv";
  write_file(other, "Street,Closed\n5 Birch Ln,150000\n");
  write_file(map, "[columns]\nStreet = address\nClosed = sale_price\n");
  r = kedge_comps(inst, "import " + install(inst) + " '" + other.string() + "' --map '" + map.string() + "'");
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out, "1 imported, 0 refused\n");
  write_file(map, "[columns]\nStreet = address\nClosed = cost\n");
  r = kedge_comps(inst, "import " + install(inst) + " '" + other.string() + "' --map '" + map.string() + "'");
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("map.ini line 3: \"cost\" is no field of a comparable"), std::string::npos) << r.err;
  write_file(other, "Street,Closed\n5 Birch Ln,150000\n");
  // The same file without a map: Street is not taken for the address, so the whole import fails
  // instead of refusing line by line.
  r = kedge_comps(inst, "import " + install(inst) + " '" + other.string() + "'");
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.err, "kedge: other.csv: no column of the header is mapped to the address; nothing was imported\n");
  // What is said about a line comes back in the terminal's UTF-8.
  const auto accented = inst.dir / "caf\xC3\xA9.csv";
  // The bytes C3 A9 are one accented letter in UTF-8. A hex escape in C++ takes in every hex digit
  // after it, so keep a character that is no hex digit behind each of these.
  write_file(accented, "Address,Sale Price\n1 Caf\xC3\xA9 Rd,\xC3\xA9\n");
  r = kedge_comps(inst, "import " + install(inst) + " '" + accented.string() + "'");
  EXPECT_EQ(r.err, "kedge: caf\xC3\xA9.csv line 2: the sale price \"\xC3\xA9\" is no amount\n");
  // An endless file is refused, not read without end.
  r = kedge_comps(inst, "import " + install(inst) + " '" + other.string() + "' --map /dev/zero");
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.err, "kedge: /dev/zero: File too large\n");
}

TEST(KedgeComps, RefreshAndAddStoreTheReportsGrids) {
  E2eInstallation inst;
  ASSERT_TRUE(inst.ok);
  ASSERT_TRUE(test_support::write_report(inst.dir, "SMITH", [](const form::Form&, form::FieldValues& v) {
    v.set_by_id("H-1-1", "1 Subject Way");
    v.set_by_id("I-1-34", "12 Elm St");
    v.set_by_id("J-1-67", "40 Oak Rd");
  }));
  // Its extension makes it count as a report, but it cannot be read as one: 2 reports, 1 indexed.
  // The sales of SMITH are stored all the same, and only the exit code and standard error tell of
  // the skipped file.
  write_file(inst.dir / "DATA" / "BROKEN.RPT", "no report");
  Ran r = kedge_comps(inst, "refresh " + install(inst));
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.out, "2 reports, 1 indexed, 3 sales stored\n");
  EXPECT_EQ(r.err, "kedge: BROKEN: not a report of this form; skipped\n");
  // Columns count from 1 with the subject in H, so 3 is section J, which is filled, and 4 is
  // section K, which is not.
  r = kedge_comps(inst, "add " + install(inst) + " SMITH --column 3");
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out, "SMITH: 1 sale stored\n");
  r = kedge_comps(inst, "add " + install(inst) + " SMITH --column 4");
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.err, "kedge: SMITH: column 4 is empty\n");
  // A column that the grid does not have is a usage error with exit code 2, unlike the empty
  // column above, which is a valid request that fails with 1.
  r = kedge_comps(inst, "add " + install(inst) + " SMITH --column 9");
  EXPECT_EQ(r.code, 2);
  EXPECT_NE(r.err.find("usage: kedge comps refresh"), std::string::npos);
}

TEST(KedgeComps, ADamagedDatabaseIsNamedAndLeftAsItIs) {
  E2eInstallation inst;
  ASSERT_TRUE(inst.ok);
  const auto db = inst.dir / "DATA" / "COMPS.DB";
  write_file(db, std::string(2048, 'z'));
  Ran r = kedge_comps(inst, "refresh " + install(inst));
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.err, "kedge: C:\\DATA\\COMPS.DB is damaged: file is not a database; nothing was changed\n");
  // Compared byte for byte, so a database repaired, emptied or created anew in its place would
  // fail here.
  EXPECT_EQ(test_support::file_bytes(db.string()), std::string(2048, 'z'));
}

TEST(KedgeComps, AnOfficeDatabaseOnPostgresqlServesImportAndTheDataService) {
  std::string why;
  auto* server = comps_test::PostgresServer::shared(why);
  // Only a machine without PostgreSQL skips the test. Where it is installed but gives no server,
  // the next line fails with the reason.
  if (!server && !comps_test::PostgresServer::installed()) GTEST_SKIP() << "PostgreSQL skipped: " << why;
  ASSERT_NE(server, nullptr) << why;
  E2eInstallation inst;
  ASSERT_TRUE(inst.ok);
  const auto ini = inst.dir / "KEDGE.INI";
  std::string settings = test_support::file_bytes(ini.string());
  const size_t at = settings.find("[comps]\n");
  ASSERT_NE(at, std::string::npos);
  // The section line is 8 characters long with its line end, so the new setting lands directly
  // below it and belongs to [comps].
  settings.insert(at + 8, "database = " + server->fresh_database_url() + "\n");
  write_file(ini, settings);
  const auto csv = inst.dir / "office.csv";
  write_file(csv,
             "Address,City,Sale Price,Sale Date\n12 Elm St,Springfield,240000,6/14/2024\n"
             "40 Oak Rd,Shelbyville,310000,2023-01-05\n");
  Ran r = kedge_comps(inst, "import " + install(inst) + " '" + csv.string() + "'");
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out, "2 imported, 0 refused\n");
  // With the database setting in place the sales go to the server, and no local file may appear
  // beside it.
  EXPECT_FALSE(std::filesystem::exists(inst.dir / "DATA" / "COMPS.DB"));

  // The data service of a report lists them from the server.
  PtySession s({inst.program("kedge"), "--install", inst.dir.string(), "SMITH"}, inst.env(), inst.dir.string());
  ASSERT_TRUE(s.wait_for("A-1-1")) << s.screen();
  s.send("\x1bOP");
  ASSERT_TRUE(s.wait_for("Please Make a Selection")) << s.screen();
  s.send("I");
  ASSERT_TRUE(s.wait_for("MARKET DATA ANALYSIS")) << s.screen();
  s.send("\x1bm");
  ASSERT_TRUE(s.wait_for("Import Market Grid Data from Data Service? Y")) << s.screen();
  s.send("y");
  ASSERT_TRUE(s.wait_for("2 of 2", 15000)) << s.screen();
  EXPECT_TRUE(s.contains("40 Oak Rd")) << s.screen();
  // Esc leaves the list without posting a sale, so the report's grid stays as it was.
  s.send(xterm::Esc);
  ASSERT_TRUE(s.wait_for("MARKET DATA ANALYSIS", 15000)) << s.screen();
  leave_velda_and_kedge(s);
  EXPECT_FALSE(std::filesystem::exists(inst.dir / "DATA" / "COMPS.DB"));
}
