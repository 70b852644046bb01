/*
 * Runs a throwaway PostgreSQL server for the tests and hands out connection strings to new
 * databases on it. shared() makes one attempt per program: it finds the installed programs,
 * creates a cluster in a temporary folder and starts the server on a socket there. Each
 * fresh_database call then creates another numbered database, so tests do not see each other's
 * tables. The destructor stops the server before the folder member is destroyed.
 */
#include "postgres_server.h"

#include <libpq-fe.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "platform/process.h"

namespace comps_test {

namespace {

namespace fs = std::filesystem;

// The newest server version installed: /usr/lib/postgresql/N/bin.
std::string server_bin() {
  // The version is kept as a number so that 16 ranks above 9; compared as text, "9" would win.
  std::vector<std::pair<int, std::string>> found;
  std::error_code ec;
  // With the error code passed, a missing folder gives an empty loop instead of an exception, and
  // the server counts as not installed.
  for (auto& e : fs::directory_iterator("/usr/lib/postgresql", ec)) {
    const std::string bin = (e.path() / "bin").string();
    if (!fs::exists(bin + "/initdb") || !fs::exists(bin + "/pg_ctl")) continue;
    found.emplace_back(std::atoi(e.path().filename().c_str()), bin);
  }
  if (found.empty()) return {};
  return std::max_element(found.begin(), found.end())->second;
}

// Created on first use and destroyed at program exit, which is when the server is stopped.
std::unique_ptr<PostgresServer>& instance() {
  static std::unique_ptr<PostgresServer> server;
  return server;
}

}  // namespace

bool PostgresServer::installed() { return !server_bin().empty(); }

PostgresServer* PostgresServer::shared(std::string& why) {
  static bool tried = false;
  static std::string failure;
  if (!tried) {
    tried = true;
    // The constructor is private, so make_unique cannot be used here.
    std::unique_ptr<PostgresServer> s(new PostgresServer());
    // A failed start is remembered in failure and not tried again. The object is dropped at the
    // end of this block, and its destructor stops nothing because started_ is still false.
    if (s->start(failure)) instance() = std::move(s);
  }
  why = failure;
  return instance().get();
}

bool PostgresServer::as_server_user(const std::vector<std::string>& argv, std::string& why) {
  std::vector<std::string> run = argv;
  // The server refuses to run as root.
  if (geteuid() == 0) run.insert(run.begin(), {"runuser", "-u", "nobody", "--"});
  auto r = platform::run_child(run);
  if (!r.started || r.exit_code != 0) {
    // Names argv[0] and not run[0], so the message says initdb or pg_ctl even when runuser was put
    // in front.
    why = argv[0] + " failed (exit " + std::to_string(r.exit_code) + ")";
    return false;
  }
  return true;
}

bool PostgresServer::start(std::string& why) {
  bin_ = server_bin();
  if (bin_.empty()) {
    why = "the PostgreSQL server programs are not installed (apt-get install postgresql)";
    return false;
  }
  const std::string dir = folder_.str();
  // When root runs the tests the folder belongs to root, and the user nobody could not create the
  // data folder in it.
  if (geteuid() == 0) {
    const passwd* nobody = getpwnam("nobody");
    if (!nobody || chown(dir.c_str(), nobody->pw_uid, nobody->pw_gid) != 0) {
      why = "cannot hand " + dir + " to the user nobody";
      return false;
    }
  }
  const std::string data = dir + "/data";
  if (!as_server_user({bin_ + "/initdb", "-D", data, "-A", "trust", "-U", "comps", "-E", "UTF8", "--locale=C",
                       "--no-sync", "--no-instructions"},
                      why))
    return false;
  // No TCP port: only the socket in the folder.
  if (!as_server_user({bin_ + "/pg_ctl", "-D", data, "-l", dir + "/server.log", "-w", "-s", "-o",
                       "-k " + dir + " -c listen_addresses= -F", "start"},
                      why))
    return false;
  // Set only after pg_ctl -w has reported the server up; the destructor relies on it.
  started_ = true;
  return true;
}

PostgresServer::~PostgresServer() {
  if (!started_) return;
  std::string why;
  // An immediate stop skips the orderly shutdown, which is no loss for data about to be deleted.
  // The reason is dropped, as a destructor has no one to tell.
  as_server_user({bin_ + "/pg_ctl", "-D", folder_.str() + "/data", "-w", "-s", "-m", "immediate", "stop"}, why);
}

std::string PostgresServer::new_database() {
  const std::string name = "comps_" + std::to_string(++databases_);
  // CREATE DATABASE needs a connection to a database that exists already, and initdb always makes
  // "postgres".
  PGconn* c = PQconnectdb(("host=" + folder_.str() + " user=comps dbname=postgres").c_str());
  PQclear(PQexec(c, ("CREATE DATABASE " + name).c_str()));
  PQfinish(c);
  return name;
}

std::string PostgresServer::fresh_database() {
  return "host=" + folder_.str() + " user=comps dbname=" + new_database();
}

std::string PostgresServer::fresh_database_url() {
  // The socket folder is a path with slashes, so it goes into the query part and the host part of
  // the address stays empty.
  return "postgresql:///" + new_database() + "?host=" + folder_.str() + "&user=comps";
}

}  // namespace comps_test
