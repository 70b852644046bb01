#pragma once
// The custom PAK builder of the single page menu: the selected pages of the
// A or C PAK written out as a PAK file of their own, and made an item.
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.h"
#include "platform/dosfs.h"
#include "tamsu/fault.h"
#include "tamsu/pak/pak_loader.h"
#include "tamsu/print_context.h"

namespace tamsu {

inline constexpr size_t kCustomTitleMax = 40;

// "T [CUSTOM 3-3-25] title": month, day and a two-digit year.
std::string custom_title_line(const platform::Date& date, std::string_view title);
// One command as a PAK line, its modifiers in front ("B12,3 ..."), with its line end.
std::string pak_command_line(const PakCommand& command);
// The whole file: the blocks marked to print, in table order, or last to first
// when `reversed` (an INV order gives back the file's order).
std::string custom_pak_bytes(const Pak& pak, const std::vector<bool>& to_print, bool reversed,
                             std::string_view title_line);
// Replaces the file through the safe writer; the old file stays whole on a fault.
// `unconfirmed`, when given, tells a file in place that the disk did not confirm.
Fault write_custom_pak(const platform::DosFs& fs, std::string_view dos_path, std::string_view bytes,
                       bool* unconfirmed = nullptr);

// Asks for the target and the title, writes the file and updates the items.
// Returns the target letter A-I, or 0 when nothing was built.
char build_a_pak(PrintContext& ctx, const std::vector<bool>& to_print);

}  // namespace tamsu
