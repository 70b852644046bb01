#pragma once
// What the comparables tests share: an installation folder with DATA on
// drive C:, its settings, a headless console, and sales made in a line.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "comps/comps_store.h"
#include "comps/sqlite_database.h"
#include "platform/block.h"
#include "platform/dosfs.h"
#include "runtime/program.h"
#include "support/headless_console.h"
#include "support/temp_dir.h"

namespace comps_test {

// The headless keyboard that keeps the screen as it was at each wait for a key.
class RecordingKeys : public platform::Headless {
 public:
  using Headless::Headless;
  std::vector<std::vector<std::string>> seen;

  uint16_t read_key() override {
    std::vector<std::string> rows;
    for (int r = 0; r < platform::kRows; ++r) rows.push_back(row_text(r));
    seen.push_back(std::move(rows));
    return Headless::read_key();
  }
};

struct CompsInstall {
  test_support::TempDir folder{"comps"};
  std::filesystem::path root = folder.path();
  platform::DosFs fs;
  test_support::HeadlessConsole<RecordingKeys> console;

  CompsInstall() {
    std::filesystem::create_directories(root / "DATA");
    fs.map_drive('C', root.string());
    fs.set_current_drive('C');
    auto s = settings();
    s.set_path(platform::PathSlot::dat, "C:", "\\DATA\\");
    s.set_path(platform::PathSlot::def, "C:", "\\DATA\\");
    platform::write_text(s.data() + platform::setting_at::report_ext, 4, "RPT");
  }
  platform::Settings settings() { return console.block->settings(); }
  std::string db_path() const { return (root / "DATA" / "COMPS.DB").string(); }
  std::unique_ptr<comps::ComparablesStore> open_sqlite(int busy_ms = comps::kBusyTimeoutMs) const {
    return std::make_unique<comps::ComparablesStore>(
        std::make_unique<comps::SqliteDatabase>(db_path(), "C:\\DATA\\COMPS.DB", busy_ms));
  }
};

// A sale with the fields a search looks at.
inline comps::SaleRecord sale(const std::string& address, const std::string& city, const std::string& price,
                              const std::string& date, const std::string& units = "", const std::string& gba = "") {
  comps::SaleRecord s;
  s.address = address;
  s.city = city;
  s.price = price;
  s.sale_date = date;
  s.unit_lines[0].units = units;
  s.gba = gba;
  s.source = "test";
  s.added = 1;
  comps::fill_search_values(s);
  return s;
}

}  // namespace comps_test
