#pragma once
// What the comparables store needs of a SQL database: prepared statements
// with text and number parameters, rows read as texts, and transactions.
// SQLite and PostgreSQL each give one.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace comps {

// Every database failure. The message names the database and says why.
class StoreError : public std::runtime_error {
 public:
  enum class Kind { failed, locked, damaged, cannot_open };
  StoreError(Kind kind, const std::string& message) : std::runtime_error(message), kind_(kind) {}
  Kind kind() const { return kind_; }

 private:
  Kind kind_;
};

// A parameter: a text, a number or NULL.
struct SqlValue {
  std::optional<std::string> text;
  static SqlValue null() { return {}; }
  static SqlValue of(std::string t) { return {std::move(t)}; }
  static SqlValue of(std::optional<int64_t> n) { return n ? SqlValue{std::to_string(*n)} : SqlValue{}; }
};
using SqlRow = std::vector<std::optional<std::string>>;

enum class Dialect { sqlite, postgresql };

class SqlDatabase {
 public:
  virtual ~SqlDatabase() = default;
  virtual Dialect dialect() const = 0;
  // Runs SQL that takes no parameters (schema steps, transactions).
  virtual void execute(const std::string& sql) = 0;
  // Prepares once under `name`; later runs reuse it.
  virtual void prepare(const std::string& name, const std::string& sql) = 0;
  // Runs a prepared statement; each row goes to `on_row` until it returns false.
  virtual void run(const std::string& name, const std::vector<SqlValue>& params,
                   const std::function<bool(const SqlRow&)>& on_row = {}) = 0;
  // Who the database is, for messages: a path, or the server.
  virtual std::string where() const = 0;
};

}  // namespace comps
