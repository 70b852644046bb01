/*
 * Runs the store's SQL on a PostgreSQL server over one libpq connection that the object owns from
 * constructor to destructor. A statement is prepared once under a name and then run by that name
 * with text parameters, its rows handed to a callback. Failures are thrown as StoreError, with the
 * kind derived from the server's SQLSTATE and only the first line of its message.
 */
#include "comps/postgres_database.h"

#include <libpq-fe.h>

#include <memory>

namespace comps {

namespace {

using Result = std::unique_ptr<PGresult, decltype(&PQclear)>;

// Where the server is, without anything secret that the string may hold.
std::string server_name(PGconn* c) {
  const char* host = PQhost(c);
  const char* db = PQdb(c);
  return std::string("the comps database ") + (db ? db : "") + " on " + (host && *host ? host : "the local server");
}

// 55P03 is a lock not obtained in time, 40P01 a deadlock and 57014 a cancelled query, so these
// count as locked. Class XX covers internal errors and corrupted data. Without a result or a state
// the kind is failed.
StoreError::Kind kind_of(const PGresult* r) {
  const char* state = r ? PQresultErrorField(r, PG_DIAG_SQLSTATE) : nullptr;
  const std::string s = state ? state : "";
  if (s == "55P03" || s == "40P01" || s == "57014") return StoreError::Kind::locked;
  if (s.rfind("XX", 0) == 0) return StoreError::Kind::damaged;
  return StoreError::Kind::failed;
}

std::string first_line(const char* text) {
  std::string t = text ? text : "";
  if (auto cut = t.find('\n'); cut != std::string::npos) t.resize(cut);
  return t;
}

}  // namespace

// "a = ? AND b = ?" becomes "a = $1 AND b = $2". Quoting is not considered, so the SQL must not
// contain a question mark that is not a parameter.
std::string numbered_placeholders(const std::string& sql) {
  std::string out;
  int n = 0;
  for (char c : sql) {
    if (c == '?')
      out += "$" + std::to_string(++n);
    else
      out += c;
  }
  return out;
}

PostgresDatabase::PostgresDatabase(const std::string& conninfo) {
  conn_ = PQconnectdb(conninfo.c_str());
  try {
    if (!conn_ || PQstatus(conn_) != CONNECTION_OK) {
      // The message belongs to the connection, so it is copied into a string before the handler
      // below closes it.
      const std::string why = conn_ ? first_line(PQerrorMessage(conn_)) : "out of memory";
      shown_ = conn_ ? server_name(conn_) : "the comps database";
      throw StoreError(StoreError::Kind::cannot_open, shown_ + " cannot be reached: " + why);
    }
    shown_ = server_name(conn_);
    PQsetClientEncoding(conn_, "UTF8");
    // A lock held by another appraiser is waited for as long as SQLite waits.
    execute("SET lock_timeout = 5000");
    execute("SET client_min_messages = warning");
  } catch (...) {
    PQfinish(conn_);  // no destructor runs for a constructor that throws
    throw;
  }
}

PostgresDatabase::~PostgresDatabase() { PQfinish(conn_); }

void PostgresDatabase::execute(const std::string& sql) {
  Result r(PQexec(conn_, sql.c_str()), &PQclear);
  const auto status = r ? PQresultStatus(r.get()) : PGRES_FATAL_ERROR;
  if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
    throw StoreError(kind_of(r.get()), shown_ + " cannot be used: " + first_line(PQerrorMessage(conn_)));
}

void PostgresDatabase::prepare(const std::string& name, const std::string& sql) {
  // Only the name is compared: a second call with the same name and different SQL keeps the first
  // statement.
  if (prepared_.count(name)) return;
  Result r(PQprepare(conn_, name.c_str(), numbered_placeholders(sql).c_str(), 0, nullptr), &PQclear);
  if (!r || PQresultStatus(r.get()) != PGRES_COMMAND_OK)
    throw StoreError(kind_of(r.get()), shown_ + " cannot be used: " + first_line(PQerrorMessage(conn_)));
  prepared_.insert(name);
}

void PostgresDatabase::run(const std::string& name, const std::vector<SqlValue>& params,
                           const std::function<bool(const SqlRow&)>& on_row) {
  std::vector<const char*> values;
  // These pointers borrow the texts in params, which outlive the call; a null pointer is sent as
  // SQL NULL, unlike an empty string.
  for (const SqlValue& v : params) values.push_back(v.text ? v.text->c_str() : nullptr);
  Result r(PQexecPrepared(conn_, name.c_str(), static_cast<int>(values.size()), values.data(), nullptr, nullptr, 0),
           &PQclear);
  const auto status = r ? PQresultStatus(r.get()) : PGRES_FATAL_ERROR;
  if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
    throw StoreError(kind_of(r.get()), shown_ + " cannot be used: " + first_line(PQerrorMessage(conn_)));
  const int rows = PQntuples(r.get()), cols = PQnfields(r.get());
  SqlRow row;
  for (int i = 0; i < rows; ++i) {
    row.assign(static_cast<size_t>(cols), std::nullopt);
    // PQgetvalue gives an empty string for NULL too, so only PQgetisnull can tell them apart; NULL
    // columns stay nullopt.
    for (int c = 0; c < cols; ++c)
      if (!PQgetisnull(r.get(), i, c)) row[static_cast<size_t>(c)] = std::string(PQgetvalue(r.get(), i, c));
    // Returning false ends the loop early, but the whole result has been fetched by then.
    if (on_row && !on_row(row)) break;
  }
}

}  // namespace comps
