// The ADDENDUM WRITER SECTIONS menu.
#include "console/list_menu.h"
#include "text/addendum_writer.h"

namespace text {

void sections_menu(AddendumWriter& w) {
  console::ListMenu menu{16, 4, 65, 21, kSectionsTitle, {}, 0};
  for (;;) {
    // Built afresh on each pass, since the section opened last may have gained or lost its text.
    menu.items.clear();
    for (int s = 0; s < kSections; ++s) {
      std::string item(kAddendumSections[static_cast<size_t>(s)].menu_text);
      // Overwrites the second character, so every menu_text needs at least two.
      item[1] = section_has_text(w.addendum.pool, s) ? '*' : ' ';
      menu.items.push_back(std::move(item));
    }
    const int chosen = console::run_list_menu(w.con, menu);
    if (chosen < 0) return;
    if (w.select_field) w.select_field(chosen);
    open_section(w, chosen, nullptr);
  }
}

}  // namespace text
