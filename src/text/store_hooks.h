#pragma once
// Connects the text editor's store keys to the stores of a session: the
// status line, the browse window, and scraps read and written.
#include <functional>
#include <string>

#include "form/form.h"
#include "text/store_session.h"
#include "text/text_editor.h"

namespace text {

// field_id names the field being edited (its document store) when a run
// starts. The session, the editor and the form must outlive the hooks.
void connect_store_hooks(StoreSession& s, Editor& ed, const form::Form& form, std::function<std::string()> field_id);

}  // namespace text
