#pragma once
// The browse window of a store: pages of documents laid out like the field
// they belong to, the number entry, find, delete, renumber, alphabetize and
// printing.
#include <string>
#include <string_view>
#include <vector>

#include "form/form.h"
#include "text/doc_store.h"
#include "text/number_entry.h"
#include "text/store_session.h"

namespace text {

struct BrowseView {
  enum class Layout {
    lines,    // the first string flowed through rows like the field's
    group,    // one line per string of a group
    columns,  // the store of A-1-6 under City, County, State, Zip
  };
  Layout layout = Layout::lines;
  bool scraps = false;
  std::string field_id;       // empty for scraps
  std::vector<int> rows;      // lines: the width of each line of one document
  int strings = 1;            // group: lines of one document
  int line_width = 0;         // group: characters per line
  int width = 40;             // of the window
  size_t compare_length = 0;  // characters that alphabetizing compares, less one
};

// Three lines of 48 columns per scrap in a window 62 wide.
BrowseView scrap_view();
// The view of a field's store, from its record and wrap layout; a field id
// that names no field gets one line of 40.
BrowseView field_view(const form::Form& form, std::string_view field_id);

// Titles and texts of the window.
inline constexpr std::string_view kNoDocuments = "No documents available.";
inline constexpr std::string_view kPressToExit = "Press any key to exit";
inline constexpr std::string_view kNumberPrompt = "Enter Document Number:";
inline constexpr std::string_view kRenumberQuestion = "Renumber Documents <Y/N>? N";
inline constexpr std::string_view kAlphabetizeQuestion = "Alphabetize Documents <Y/N>? N";
inline constexpr std::string_view kFindPrompt = "Doc Find String:";
inline constexpr size_t kFindLength = 40;
inline constexpr std::string_view kCannotSpawn = "Error...Cannot Spawn PRTDX.COM";
inline constexpr std::string_view kPressToContinue = "Press any key to continue";

// Runs the window on the store. Enter returns the selected number of the
// entry (0 when none was typed); Esc clears the entry and returns 0. Deleting,
// renumbering and alphabetizing need the store's flag (this station holds it).
int browse_docs(StoreSession& s, NumberEntry& entry, const BrowseView& view, std::string_view file);

// The lines one document shows in the view (each at most its line's width).
std::vector<std::string> doc_lines(const BrowseView& view, const Doc& doc);

}  // namespace text
