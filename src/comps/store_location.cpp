/*
 * Chooses between a PostgreSQL server and the local SQLite file, opens the chosen store and moves
 * a damaged file aside. store_location fills either `server` alone or both paths. open_store goes
 * by whether `server` is empty, and keep_damaged_database by whether `dos_path` is.
 */
#include "comps/store_location.h"

#include "comps/postgres_database.h"
#include "comps/sqlite_database.h"
#include "platform/drive_environment.h"
#include "platform/host_environment.h"
#include "report/report_file.h"
#include "runtime/paths.h"
#include "runtime/settings_file.h"

namespace comps {

std::optional<StoreLocation> store_location(const platform::Settings& settings, const platform::DosFs& fs,
                                            const std::string& database_setting, std::string& error) {
  StoreLocation where;
  if (!database_setting.empty()) {
    // An empty fault text means the setting is acceptable; otherwise it completes the message.
    if (const std::string fault = launcher::comps_database_fault(database_setting); !fault.empty()) {
      error = "[comps] database " + fault;
      return std::nullopt;
    }
    where.server = database_setting;
    return where;
  }
  // Two steps can fail here, making the DOS path and mapping it to a host path; both end in the
  // same message.
  auto path = frame::make_path(settings, fs, platform::PathSlot::dat, kDatabaseFileName);
  auto host = path ? fs.host_path(*path) : std::nullopt;
  if (!host) {
    error = "dat_path has no room for " + std::string(kDatabaseFileName);
    return std::nullopt;
  }
  where.dos_path = *path;
  where.host_path = *host;
  return where;
}

std::string database_setting_from_environment() {
  return platform::environment_text(platform::kCompsDatabaseEnv).value_or("");
}

std::unique_ptr<ComparablesStore> open_store(const StoreLocation& where) {
  std::unique_ptr<SqlDatabase> db;
  if (!where.server.empty())
    db = std::make_unique<PostgresDatabase>(where.server);
  else
    db = std::make_unique<SqliteDatabase>(where.host_path, where.dos_path);
  return std::make_unique<ComparablesStore>(std::move(db));
}

std::string keep_damaged_database(const platform::DosFs& fs, const StoreLocation& where) {
  // A server location has no DOS path, so there is no file to move.
  if (where.dos_path.empty()) return {};
  const std::string kept = report::damaged_keep_name(fs, where.dos_path);
  if (kept.empty() || !fs.rename(where.dos_path, kept)) return {};
  // The journal files belong to the damaged file: they go with it.
  for (const char* journal : {"-wal", "-shm"}) {
    const std::string from = where.dos_path + journal;
    // A journal that cannot be renamed is removed: SQLite finds journals by the database's name,
    // so one left behind would be taken for part of a new COMPS.DB.
    if (fs.exists(from) && !fs.rename(from, kept + journal)) fs.remove(from);
  }
  return kept;
}

}  // namespace comps
