#pragma once
// A PostgreSQL server of the test's own: initdb and pg_ctl in a temporary
// folder, listening only on a Unix socket there, run as an unprivileged user
// when the tests run as root. Stopped and removed with the object.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace comps_test {

class PostgresServer {
 public:
  // The server of this test program, started on first use; nullptr with the
  // reason in `why` when the server programs are not installed or it fails.
  static PostgresServer* shared(std::string& why);
  // Whether the server programs are installed at all (else that half is skipped).
  static bool installed();
  ~PostgresServer();

  // A connection string for libpq to a new empty database of its own.
  std::string fresh_database();
  // The same as a postgresql:// address, as KEDGE.INI names a server.
  std::string fresh_database_url();

 private:
  PostgresServer() = default;
  bool start(std::string& why);
  std::string new_database();  // its name
  bool as_server_user(const std::vector<std::string>& argv, std::string& why);

  test_support::TempDir folder_{"comps_pg"};
  std::string bin_;
  bool started_ = false;
  int databases_ = 0;
};

}  // namespace comps_test
