#pragma once
// Where the comparables database is: COMPS.DB in dat_path, or the office's
// PostgreSQL server that KEDGE.INI names ("[comps] database = postgresql://...").
#include <memory>
#include <optional>
#include <string>

#include "comps/comps_store.h"
#include "platform/block.h"
#include "platform/dosfs.h"

namespace comps {

inline constexpr const char* kDatabaseFileName = "COMPS.DB";

struct StoreLocation {
  std::string server;    // connection string; empty for the file
  std::string dos_path;  // of COMPS.DB
  std::string host_path;
};

// nullopt with a message when dat_path has no room for the file name or the
// setting is not a server address.
std::optional<StoreLocation> store_location(const platform::Settings& settings, const platform::DosFs& fs,
                                            const std::string& database_setting, std::string& error);
// The setting as KEDGE handed it down.
std::string database_setting_from_environment();

// Opens and upgrades the store. Throws StoreError.
std::unique_ptr<ComparablesStore> open_store(const StoreLocation& where);

// A damaged COMPS.DB (and its journal files) moved aside to COMPS.BAD (or
// COMPS.BA1 ...); the name it now has, empty when it could not be moved.
std::string keep_damaged_database(const platform::DosFs& fs, const StoreLocation& where);

}  // namespace comps
