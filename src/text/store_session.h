#pragma once
// The program-wide state of the document and scrap stores: which store of
// each kind is in view, whether this station holds it (a real lock, so that
// two programs on one installation never write one store at once), and the
// services the frame installs. The number entry belongs to the protocol run and
// is passed in.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "platform/dosfs.h"
#include "platform/file_lock.h"
#include "platform/process.h"
#include "text/doc_store.h"
#include "text/number_entry.h"
#include "text/store_protocol.h"  // StoreKind

namespace text {

// The status texts fill the message area of the status row, in colour index 6.
inline constexpr int kStatusColour = 6;
struct StatusTexts {
  std::string_view available, none, in_use;
};
inline constexpr StatusTexts kDocStatus = {"Documents available   ", "No documents available",
                                           "Documents in use      "};
inline constexpr StatusTexts kScrapStatus = {"Scraps available      ", "No scraps available   ",
                                             "Scraps in use         "};

struct StoreServices {
  // A file name composed in doc_path, and one beside the print program
  // (make_path belongs to the frame, which installs both). nullopt when the
  // name does not fit.
  std::function<std::optional<std::string>(std::string_view name)> doc_file;
  std::function<std::optional<std::string>(std::string_view name)> print_program_file;
  // Runs a program and waits for it. Default: the terminal is handed over and
  // platform::run_child runs it.
  std::function<platform::ChildResult(const std::vector<std::string>& argv)> run;
  // A one-line text of `width` characters edited at row, col; nullopt for Esc.
  // Default: the text editor in one-line mode.
  std::function<std::optional<std::string>(console::Console& con, int row, int col, int width)> edit_line;
};

struct StoreSession {
  StoreSession(console::Console& c, const platform::DosFs& f) : con(c), fs(f) {}

  console::Console& con;
  const platform::DosFs& fs;
  StoreServices services;

  struct Held {
    std::string file;           // the store in view
    platform::FileClaim claim;  // held while this station uses it
    bool usable = false;        // the store state flag
  };
  Held documents;
  Held scraps;

  Held& held(StoreKind kind) { return kind == StoreKind::documents ? documents : scraps; }
  const Held& held(StoreKind kind) const { return kind == StoreKind::documents ? documents : scraps; }
};

// The document store of a field and the scrap store, in doc_path; empty when
// no doc_file hook is installed or the name does not fit.
std::string doc_store_path(const StoreSession& s, std::string_view field_id);
std::string scrap_store_path(const StoreSession& s);

// Claims the store for this station, shows its state and sets its flag:
// available (held), none (held; the first save creates it) or in use
// (another station holds it; flag cleared).
void store_status(StoreSession& s, StoreKind kind, std::string_view file);
// Blanks the 22 status columns.
void clear_status(console::Console& con);
// Gives the store back and clears its flag (the cursor left the field).
void release_store(StoreSession& s, StoreKind kind);

// Removes the temporaries that store saves cut off by a crash left in the
// documents folder (only those whose writer is gone).
void remove_dead_store_temporaries(const StoreSession& s);
bool store_usable(const StoreSession& s, StoreKind kind);

// For the field editor: the documents named by the number entry, in the order
// typed; numbers outside 1..count are left out.
std::vector<Doc> recall_docs(StoreSession& s, const NumberEntry& entry, std::string_view file);
// For the field editor: writes the field or group as document n of the entry
// (new when none is selected) and shows "<Doc saved as %d>"; beeps instead
// when the store is not usable or the write fails. Returns the number from 1,
// or 0.
int save_doc(StoreSession& s, const NumberEntry& entry, const Doc& doc);

// "<Doc saved as %d>" or "<Scrap saved as %d>" in the status place.
void show_saved(console::Console& con, StoreKind kind, int number);

}  // namespace text
