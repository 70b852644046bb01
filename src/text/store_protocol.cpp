/*
 * Runs the F6, Shift-F6 and Alt-F6 sequences as a state machine over the text area. protocol_key
 * picks the branch by state; start opens a run and finish closes it, taking the run's characters
 * out of the text again. In between, type_char and remove_at change the text and shift the typed
 * positions, the cursor and the marks together. If one of these lagged behind, the removal at the
 * end would erase the user's own characters.
 */
#include "text/store_protocol.h"

#include <algorithm>
#include <functional>

#include "platform/key_codes.h"
#include "text/editor_keys.h"

namespace text {

namespace {

bool is_digit_key(uint16_t key) { return key >= '0' && key <= '9'; }

// An index at the insertion point moves too, because its character is pushed right: inserting at 5
// turns 5 into 6 and leaves 4 alone.
void shift_from(int& index, int pos, int by) {
  if (index >= pos) index += by;
}

// Inserts c at the cursor as a character of the run; false when the text is full.
bool type_char(StoreProtocol& p, TextArea& area, char c) {
  if (static_cast<int>(area.text.size()) >= kMaxText) return false;
  const int pos = std::clamp(area.cursor, 0, static_cast<int>(area.text.size()));
  area.text.insert(area.text.begin() + pos, c);
  for (int& t : p.typed) shift_from(t, pos, 1);
  if (area.marks.start >= 0) shift_from(area.marks.start, pos, 1);
  if (area.marks.end >= 0) shift_from(area.marks.end, pos, 1);
  // Recorded after the shifting loop, which would otherwise move the new position by its own
  // insertion.
  p.typed.push_back(pos);
  area.cursor = pos + 1;
  return true;
}

void remove_at(StoreProtocol& p, TextArea& area, int pos) {
  if (pos < 0 || pos >= static_cast<int>(area.text.size())) return;
  area.text.erase(area.text.begin() + pos);
  for (int& t : p.typed)
    if (t > pos) --t;
  if (area.cursor > pos) --area.cursor;
  if (area.marks.start > pos) --area.marks.start;
  if (area.marks.end > pos) --area.marks.end;
}

void remove_typed(StoreProtocol& p, TextArea& area) {
  std::vector<int> order = p.typed;
  // Highest position first, so that an erase never shifts one still waiting: with 3 and 7, erasing
  // 3 first would move the other character to 6.
  std::ranges::sort(order, std::greater<>());
  p.typed.clear();
  for (int pos : order) remove_at(p, area, pos);
}

Step finish(StoreProtocol& p, TextArea& area, Outcome outcome, bool pass_key = false) {
  // Read before the state is reset below. A cancel clears the marks only from the two block
  // states.
  const bool block = p.state == ProtocolState::block || p.state == ProtocolState::marked;
  remove_typed(p, area);
  if (outcome == Outcome::cancel && block) area.marks = {};
  p.state = ProtocolState::idle;
  area.keep_cursor = false;
  return {outcome, pass_key};
}

// A number the user may type: taken into the entry and typed, or refused whole.
Step number_char(StoreProtocol& p, TextArea& area, uint16_t key, bool commas) {
  const char c = static_cast<char>(key);
  // The room in the text is tested before the entry is touched, so the entry never gains a digit
  // that the text does not show, and type_char below cannot fail.
  if (static_cast<int>(area.text.size()) >= kMaxText || !p.entry.add(c, commas))
    return {Outcome::taken, false, false, true};
  type_char(p, area, c);
  return {Outcome::taken};
}

Step store_result(StoreProtocol& p, TextArea& area) {
  if (p.entry.text.empty()) p.entry.selected = kSelectedNew;
  return finish(p, area, Outcome::store);
}

Step start(StoreProtocol& p, TextArea& area, StoreKind kind, ProtocolState state) {
  p.kind = kind;
  p.entry.clear();
  p.typed.clear();
  p.state = state;
  area.keep_cursor = true;
  return {Outcome::taken, false, true};
}

}  // namespace

Step protocol_key(StoreProtocol& p, TextArea& area, uint16_t key) {
  switch (p.state) {
    case ProtocolState::idle:
      if (key == key::F6 || key == key::ShiftF6) {
        // Tested before start, so that a refused key leaves no run open.
        if (static_cast<int>(area.text.size()) >= kMaxText) return {Outcome::taken, false, false, true};
        Step s = start(p, area, key == key::F6 ? StoreKind::documents : StoreKind::scraps, ProtocolState::entered);
        // start empties the typed positions, so the marker must follow it; typed earlier, it would
        // stay in the text after the run.
        type_char(p, area, kMarkerChar);
        return s;
      }
      if (key == key::AltF6) {
        // The start mark is set at once and the end left open for the next Alt-F6 to fill.
        area.marks = {area.cursor, -1};
        return start(p, area, StoreKind::scraps, ProtocolState::block);
      }
      return {};

    case ProtocolState::entered:
      if (key == key::F6) {
        if (!type_char(p, area, kMarkerChar)) return {Outcome::taken, false, false, true};
        p.state = ProtocolState::save;
        return {Outcome::taken};
      }
      if (is_digit_key(key)) {
        Step s = number_char(p, area, key, true);
        if (!s.refused) p.state = ProtocolState::number;
        return s;
      }
      return finish(p, area, key == key::Enter ? Outcome::recall : Outcome::cancel);

    case ProtocolState::save:
      if (key == key::F6) {
        if (p.kind == StoreKind::documents) {
          // A third F6 stores the field as a new document even when a number was typed after the
          // second.
          p.entry.selected = kSelectedNew;
          return finish(p, area, Outcome::store);
        }
        p.state = ProtocolState::block;
        return {Outcome::taken};
      }
      if (p.kind == StoreKind::scraps && is_cursor_key(key)) {
        p.state = ProtocolState::block;
        return {Outcome::move};
      }
      // A comma is refused here: a document is saved under one number.
      if (is_digit_key(key) || key == ',') return number_char(p, area, key, false);
      if (key == key::Enter) return store_result(p, area);
      return finish(p, area, Outcome::cancel);

    case ProtocolState::number:
      if (is_digit_key(key) || key == ',') return number_char(p, area, key, true);
      if (key == key::Backspace) {
        // The entry's characters are the run's last typed ones.
        if (p.entry.backspace() && !p.typed.empty()) {
          // The entry's backspace fails once it is empty, so the marker typed before the digits is
          // not taken back. The state stays number even then.
          const int pos = p.typed.back();
          p.typed.pop_back();
          remove_at(p, area, pos);
        }
        return {Outcome::taken};
      }
      return finish(p, area, key == key::Enter ? Outcome::recall : Outcome::cancel);

    case ProtocolState::block:
      if (is_cursor_key(key)) return {Outcome::move};
      if (key == key::AltF6) {
        if (area.marks.start < 0) {
          area.marks.start = area.cursor;
        } else {
          area.marks.end = area.cursor;
        }
        p.state = ProtocolState::marked;
        return {Outcome::taken};
      }
      // Unlike a cancel in the earlier states, the key that breaks off a block is handed on to act
      // as an ordinary key.
      return finish(p, area, Outcome::cancel, true);

    case ProtocolState::marked:
      if (key == key::Enter) return store_result(p, area);
      if (is_digit_key(key)) return number_char(p, area, key, false);
      return finish(p, area, Outcome::cancel, true);
  }
  return {};
}

void abandon_protocol(StoreProtocol& p, TextArea& area) {
  // Needed because finish with a cancel would reset keep_cursor even when no run is open.
  if (!p.running()) return;
  finish(p, area, Outcome::cancel);
}

}  // namespace text
