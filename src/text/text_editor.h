#pragma once
// The one text editor of the form program: it edits the edit buffer of a text
// area, handles the editing keys itself and ends on any other key, which it
// pushes back for the caller to read next.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "console/console.h"
#include "console/status_rows.h"
#include "platform/clock.h"
#include "platform/dosfs.h"
#include "text/store_protocol.h"
#include "text/text_area.h"

namespace text {

inline constexpr std::string_view kInsertText = " INSERT ";
inline constexpr std::string_view kOvertypeText = "OVERTYPE";
inline constexpr int kModeRow = console::kStatusRow, kModeCol = 1, kModeColour = 1;
// "Column: %2d" in the top border of the addendum window.
inline constexpr int kColumnRow = 12, kColumnCol = 5, kColumnColour = 1;
inline constexpr int kStoreMessageColour = 6;  // in the message area
inline constexpr unsigned char kRulerBlank = 249;
inline constexpr std::string_view kRulerLetters = "LlDdRr";
inline constexpr int kDateLength = 8;  // "%2d/%2d/%2s"

// Set by the callers around an edit: the section editor for addendum lines,
// tab rulers and alignment typing; the editor itself for a line gone full.
struct EditorFlags {
  bool addendum_line = false;  // editing one addendum line
  bool tab_ruler = false;      // the line is a tab ruler
  int alignment = 0;           // characters typed at a right or decimal stop; 0: none
  bool decimal_tab = false;    // the stop of the alignment is a decimal one
  bool full = false;           // the addendum line reached the area's total length
  bool at_end = false;         // Del, Ctrl-G or Ctrl-T found the cursor at the end: nothing went
};

// What an edit that ended with F6 pushed back leaves for the field editor.
enum class Exchange {
  none,
  recall,  // load the documents of protocol.entry (selected -2: browse left without choice)
  store,   // save the field or its group as document protocol.entry.selected (-1: a new one)
};

// Where the store side of the key protocol is reached. A missing hook beeps.
struct StoreHooks {
  // The state of the store on row 24 as the run starts.
  std::function<void(StoreKind)> store_status;
  // The browse window on the field's store or the scrap store: the chosen
  // number, 0 when left without a choice.
  std::function<int(StoreKind)> browse_docs;
  // The string of scrap n (from 1); nothing when it cannot be read.
  std::function<std::optional<std::string>(int n)> read_scrap;
  // Writes the block as scrap n (overwriting) or as a new one (n < 1): the
  // number from 0 it was written under, negative on failure.
  std::function<int(std::string_view block, int n)> save_scrap;
};

struct EditorHooks {
  StoreHooks store;
  // Opens the addendum section of the field being edited (Alt-A, key AltA) or
  // moves an overflowing field into its empty section (the printable key typed
  // past the end). It may change the area; false when there is no section to
  // open (Alt-A then beeps; the typed character is inserted as usual).
  std::function<bool(TextArea&, uint16_t key)> addendum;
  // The help pages from a first page.
  std::function<void(int first_page)> help;
};

struct Editor {
  TextArea area;
  EditorFlags flags;
  StoreProtocol protocol;
  Exchange exchange = Exchange::none;
  EditorHooks hooks;
  // First help page while editing a field (the caller's place: grid or not);
  // on an addendum line the addendum writer's page is used instead.
  int help_page = 0;
  std::function<platform::Date()> today = platform::today;
};

inline constexpr int kAddendumHelpPage = 4;

// Edits the area's text from the start index until a key ends the edit; that
// key is pushed back with unget_key (none when an addendum line went full).
// One-line mode switches off the store keys and the addendum commands; other
// edits show the typing mode at row 24 as they start. Returns the edit text.
std::string edit_text(console::Console& con, Editor& ed, int start, bool one_line);

// A one-line entry of width cells at row, col starting from `initial`: Enter
// gives the text, Esc nothing; any other key that ends the edit beeps and
// editing goes on.
std::optional<std::string> edit_line(console::Console& con, int row, int col, int width, std::string_view initial);

// Alt-H shows the pages of the help file.
void install_help(Editor& ed, console::Console& con, const platform::DosFs& fs);

// Inserts today's date ("%2d/%2d/%2s": month, day, the year's last two digits)
// at the cursor and returns the new cursor. Beeps, changing nothing, when the
// date does not fit before index 997; else a text that would grow past 997
// characters loses its end first.
int insert_date(console::Console& con, std::string& text, int cursor, const platform::Date& date);

// The typing mode indicator at row 24, column 1.
void show_insert_mode(console::Console& con);

}  // namespace text
