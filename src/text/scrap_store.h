#pragma once
// Scraps: pieces cut out of the text being edited, kept as one-string
// documents in the scrap store and inserted again anywhere.
#include <cstddef>
#include <string>

#include "text/store_session.h"

namespace text {

// The edit buffer holds at most 998 characters.
inline constexpr size_t kEditTextMax = 998;

// Writes text[first..last] (the smaller mark to the larger, both included) as
// scrap n of the number entry, or as a new scrap when none is selected, and
// shows "<Scrap saved as %d>". Beeps instead when the scrap store is not
// usable, the block is not marked at both ends, or the write fails. Returns
// the scrap's number from 1, or 0.
int save_scrap(StoreSession& s, const std::string& text, long mark_a, long mark_b);

// Inserts the string of scrap n at the cursor and moves the cursor after it.
// Beeps and changes nothing when the scrap cannot be read or the text would
// grow past 998 characters.
bool insert_scrap(StoreSession& s, int n, std::string& text, size_t& cursor);

}  // namespace text
