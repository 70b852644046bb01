/*
 * Fills four store hooks of the editor with closures that work out the store's path anew on each
 * call, so a change of field is picked up without reconnecting. Session, editor and form are held
 * by reference, the field callback by copy.
 */
#include "text/store_hooks.h"

#include "text/doc_browse.h"

namespace text {

void connect_store_hooks(StoreSession& s, Editor& ed, const form::Form& form, std::function<std::string()> field_id) {
  auto file_of = [&s, field_id](StoreKind kind) {
    return kind == StoreKind::documents ? doc_store_path(s, field_id ? field_id() : std::string())
                                        : scrap_store_path(s);
  };
  ed.hooks.store.store_status = [&s, file_of](StoreKind kind) { store_status(s, kind, file_of(kind)); };
  ed.hooks.store.browse_docs = [&s, &ed, &form, field_id, file_of](StoreKind kind) {
    const BrowseView view =
        kind == StoreKind::documents ? field_view(form, field_id ? field_id() : std::string()) : scrap_view();
    return browse_docs(s, ed.protocol.entry, view, file_of(kind));
  };
  ed.hooks.store.read_scrap = [&s, file_of](int n) -> std::optional<std::string> {
    auto doc = read_doc(s.con, s.fs, file_of(StoreKind::scraps), n);
    if (!doc || doc->empty()) return std::nullopt;
    return (*doc)[0];
  };
  ed.hooks.store.save_scrap = [&s, file_of](std::string_view block, int n) {
    // Another station holds the scrap store, or it could not be claimed.
    if (!store_usable(s, StoreKind::scraps)) return -1;
    // The block becomes a document of one string, and the result is write_doc's number from 0, or
    // negative on failure.
    return write_doc(s.con, s.fs, file_of(StoreKind::scraps), {std::string(block)}, n);
  };
}

}  // namespace text
