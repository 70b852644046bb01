#pragma once
// The keys by which the text editor reaches the document store (F6) and the
// scrap store (Shift-F6, Alt-F6): a small state machine fed one key at a time.
//
// The "~" markers and the digits of the number entry are typed into the text
// so that the user sees them; each is inserted (whatever the typing mode) and
// its position is tracked, so that removing them when the run ends restores
// exactly the text there was, wherever the cursor has gone since.
#include <cstdint>
#include <vector>

#include "text/number_entry.h"
#include "text/text_area.h"

namespace text {

enum class StoreKind { documents, scraps };

enum class ProtocolState { idle, entered, save, number, block, marked };

enum class Outcome {
  idle,    // no run in progress and the key starts none: the editor handles it
  taken,   // the run took the key and goes on
  move,    // the run goes on; the editor moves the cursor by the key
  recall,  // the run ended: recall document(s) or a scrap
  store,   // the run ended: store the field (documents) or the marked block
  cancel,  // the run ended without a result
};

struct Step {
  Outcome outcome = Outcome::idle;
  bool pass_key = false;  // after the run ended, the key acts as an ordinary key
  bool started = false;   // this key started a run: the store status is due
  bool refused = false;   // the key was not taken: the editor beeps
};

inline constexpr unsigned char kMarkerChar = '~';

struct StoreProtocol {
  ProtocolState state = ProtocolState::idle;
  StoreKind kind = StoreKind::documents;
  NumberEntry entry;  // the numbers typed; the selected number
  // Text positions of the characters this run typed, kept in step with every
  // insertion and removal.
  std::vector<int> typed;

  bool running() const { return state != ProtocolState::idle; }
};

// Feeds one key. Ending a run removes its typed characters from the text; the
// block marks are left for the caller on a store of scraps and cleared on a
// cancel. A character that would take the text past kMaxText is not typed: the
// key is refused and the run stays where it was.
Step protocol_key(StoreProtocol& p, TextArea& area, uint16_t key);

// Removes the run's typed characters and returns to idle (the editor's way out
// when an edit must end in the middle of a run).
void abandon_protocol(StoreProtocol& p, TextArea& area);

}  // namespace text
