#pragma once
// Typing into VELDA's form as a user does: the section menu, Enter from field
// to field, a text and Enter.
#include <string>

#include "e2e_fixture.h"
#include "pty_session.h"

namespace form_typing {

inline const std::string kF1 = "\x1bOP", kF2 = "\x1bOQ", kAltO = "\x1bo";

// The current field's id stands at the top left corner.
inline bool on_field(const PtySession& s, const std::string& id) { return s.row(0).rfind(id + " ", 0) == 0; }

// Waits for the cursor to leave the field it stood on.
inline void wait_moved(PtySession& s, const std::string& before) {
  for (int t = 0; t < 100 && s.row(0) == before; ++t) s.pump(20);
}

// Enter from field to field until the cursor stands on `id`.
inline bool enter_to(PtySession& s, const std::string& id) {
  for (int i = 0; i < 80; ++i) {
    if (on_field(s, id)) return true;
    const std::string before = s.row(0);
    s.send(xterm::Enter);
    wait_moved(s, before);
  }
  return on_field(s, id);
}

// Types into the current field and leaves it with Enter; waits for the cursor to move on.
inline void type(PtySession& s, const std::string& text) {
  const std::string before = s.row(0);
  s.send(text + xterm::Enter);
  wait_moved(s, before);
}

// A key of a choice or check, which moves on by itself.
inline void choose(PtySession& s, const std::string& key) {
  const std::string before = s.row(0);
  s.send(key);
  wait_moved(s, before);
}

inline bool open_section(PtySession& s, char section, const std::string& first_id) {
  s.send(kF1);
  if (!s.wait_for("Please Make a Selection")) return false;
  s.send(std::string(1, section));
  return s.wait_for(first_id);
}

}  // namespace form_typing
