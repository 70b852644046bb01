// Feeds arbitrary bytes to the PAK and PCD readers as a PAK, a PAK title, a
// PCD header and a printer section, and replaces every command text it loads.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "tamsu/interpreter/replace.h"
#include "tamsu/pak/pak_loader.h"
#include "tamsu/pak/printer_config.h"

// Uses the first bytes of the input both as load settings and as part of the content, so one input
// varies the two together. The same text then goes to each reader in turn, and a broken limit
// aborts. Results of the title and printer section readers are dropped, so those two calls only
// show that reading ends normally.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  // The low two bits pick the order: a first byte of 6 gives 6 & 3 = 2, which is 'A'.
  const char order = size > 0 ? "NIAX"[data[0] & 3] : 'N';
  const int kinds = size > 1 ? data[1] % 15 : 0, feeds = size > 2 ? data[2] % 15 : 0;

  tamsu::Parsed<tamsu::Pak> pak = tamsu::loadpak(input, order, kinds, feeds);
  if (pak.ok()) {
    if (pak.value->blocks.size() > static_cast<size_t>(tamsu::kMaxBlocks)) std::abort();
    tamsu::ReplaceValues values;
    values.file = "SMITH";
    values.paths["DATPATH"] = "C:\\DATA\\";
    for (const tamsu::PakBlock& b : pak.value->blocks) {
      if (b.commands.size() > static_cast<size_t>(tamsu::kMaxCommands) || b.rep < 1) std::abort();
      if (order == 'A' && b.ord == 0) std::abort();
      for (const tamsu::PakCommand& c : b.commands) {
        if (c.text.size() > tamsu::kLineMax) std::abort();
        tamsu::Replaced r = tamsu::replace(c.body(), values, 0, 0);
        if (r.text.size() > tamsu::kReplaceSize - 2) std::abort();
      }
    }
  } else if (!pak.error && pak.fault != "set_pakorder()") {
    // A failed load must carry an error or this one fault; failing without a reason aborts.
    std::abort();
  }
  tamsu::read_pak_title(input, kinds, feeds);
  tamsu::Parsed<tamsu::PcdHeader> pcd = tamsu::read_pcd_header(input);
  if (pcd.ok()) {
    const tamsu::PcdHeader& h = *pcd.value;
    if (h.configs_in_use > tamsu::kConfigs || h.printers > tamsu::kMaxPrinters) std::abort();
    // Configurations are numbered from 1, so the last one in use is included.
    for (int n = 1; n <= h.configs_in_use; ++n) {
      const auto& c = h.config(n);
      // These are zero-based indexes, so an index equal to the table's size is already out of
      // range.
      if (c.kind >= static_cast<int>(h.kinds.size()) || c.feed >= static_cast<int>(h.feeds.size()) ||
          c.paper >= static_cast<int>(h.papers.size()))
        std::abort();
    }
  }
  tamsu::loadpt(input, size > 3 ? data[3] % 12 : 1, kinds, feeds);
  return 0;
}
