#pragma once
// The custom PAK builder of the single page menu: the marked pages of the A
// or C PAK written as a PAK file of their own.
#include <string>
#include <vector>

#include "platform/clock.h"
#include "print/pak_loader.h"
#include "print/print_context.h"

namespace print {

// The file's bytes: the marked blocks, in table order or, for order I, from
// the last to the first (the order of the file they came from). Modifiers are
// written back, so that the custom PAK acts like its source.
std::string custom_pak_text(const Pak& pak, const std::vector<bool>& marked, char order_f, const std::string& title,
                            const platform::Date& date);
// Writes it beside the target and renames it into place; false (with the
// fault shown) leaves the old file whole.
bool write_custom_pak(PrintContext& ctx, const std::string& dos_path, const std::string& text);

// The dialogue: target (Ctrl-A .. Ctrl-I, from C), title, overwrite question,
// then the file and the menu items. True when a PAK was built.
bool build_a_pak(PrintContext& ctx, int page_set, const std::vector<bool>& marked);

}  // namespace print
