/*
 * Ties the stores of a session to their files, their claims and the status line. store_status
 * comes first for a kind: it claims the file and sets the usable flag, which save_doc tests before
 * it writes to the file remembered there. release_store gives up both claim and flag. Recalling
 * goes by the path it is passed and does not look at the flag.
 */
#include "text/store_session.h"

#include "console/keyboard.h"
#include "console/screen_output.h"
#include "console/status_rows.h"
#include "platform/safe_writer.h"
#include "report/abandoned_saves.h"
#include "text/doc_groups.h"

namespace text {

// An empty path means no store: there is no file service, no field, or the service gave no name.
std::string doc_store_path(const StoreSession& s, std::string_view field_id) {
  if (!s.services.doc_file || field_id.empty()) return {};
  return s.services.doc_file(doc_store_name(field_id, s.con.settings.report_ext())).value_or(std::string());
}

std::string scrap_store_path(const StoreSession& s) {
  if (!s.services.doc_file) return {};
  return s.services.doc_file(scrap_store_name(s.con.settings.report_ext())).value_or(std::string());
}

void clear_status(console::Console& con) {
  console::clear_cells(con, console::kStatusRow, console::kMessageAreaCol, console::kMessageAreaCells, kStatusColour);
}

void store_status(StoreSession& s, StoreKind kind, std::string_view file) {
  StoreSession::Held& h = s.held(kind);
  const StatusTexts& texts = kind == StoreKind::documents ? kDocStatus : kScrapStatus;
  // A claim already held on the same file is kept, not dropped and taken again; only the status
  // text is renewed.
  const bool ours = h.claim.held() && h.file == file;
  if (!ours) {
    h.claim.release();
    h.file = std::string(file);
    // Cleared before the early returns below, so that a store without a path or in use elsewhere
    // stays unusable.
    h.usable = false;
    if (file.empty()) {
      console::put_text(s.con, console::kStatusRow, console::kMessageAreaCol, texts.none, kStatusColour);
      return;
    }
    // A store that cannot be locked at all (no lock file can be made beside
    // it) is used as on a drive of one station.
    if (h.claim.claim(s.fs, file) == platform::FileClaim::Result::busy) {
      console::put_text(s.con, console::kStatusRow, console::kMessageAreaCol, texts.in_use, kStatusColour);
      return;
    }
    // Saves of this store that were cut off left their temporaries beside it.
    if (auto host = s.fs.host_path(file)) platform::remove_stale_temps_of(*host);
  }
  h.usable = true;
  console::put_text(s.con, console::kStatusRow, console::kMessageAreaCol,
                    s.fs.exists(file) ? texts.available : texts.none, kStatusColour);
}

void remove_dead_store_temporaries(const StoreSession& s) {
  if (!s.services.doc_file) return;
  auto folder = s.services.doc_file("");
  if (!folder) return;
  // The documents folder may be the data folder too: reports' temporaries stay.
  if (auto host = s.fs.host_path(*folder)) report::remove_abandoned_saves(*host, s.con.settings.report_ext(), {});
}

void release_store(StoreSession& s, StoreKind kind) {
  // The file name stays, but store_status also asks for a held claim and so claims afresh.
  StoreSession::Held& h = s.held(kind);
  h.claim.release();
  h.usable = false;
}

bool store_usable(const StoreSession& s, StoreKind kind) { return s.held(kind).usable; }

std::vector<Doc> recall_docs(StoreSession& s, const NumberEntry& entry, std::string_view file) {
  std::vector<Doc> out;
  const int count = count_docs(s.fs, file);
  std::vector<RecalledDoc> got;
  bool extra = false;
  // Numbers past the count drop out here: with 6 documents, "5,7,2" asks for 5 and 2.
  const std::vector<int> numbers = entry.numbers(count);
  if (numbers.empty()) return out;
  const StoreStatus st = load_docs(s.fs, file, numbers, got, &extra);
  bool bad_version = st == StoreStatus::bad_version;
  for (RecalledDoc& r : got) {
    bad_version = bad_version || r.status == StoreStatus::bad_version;
    // A document that could not be read is skipped and the rest are kept, so the result may be
    // shorter than the list of numbers.
    if (r.status == StoreStatus::ok) out.push_back(std::move(r.doc));
  }
  show_read_status(s.con, s.fs, file, bad_version ? StoreStatus::bad_version : st, extra);
  return out;
}

void show_saved(console::Console& con, StoreKind kind, int number) {
  const std::string text =
      std::string(kind == StoreKind::documents ? "<Doc saved as " : "<Scrap saved as ") + std::to_string(number) + ">";
  clear_status(con);
  console::put_text(con, console::kStatusRow, console::kMessageAreaCol, text, kStatusColour);
}

int save_doc(StoreSession& s, const NumberEntry& entry, const Doc& doc) {
  StoreSession::Held& h = s.documents;
  if (!h.usable || h.file.empty()) {
    console::beep(s.con);
    return 0;
  }
  // The negative selections become 0, which names no document, so the write appends.
  const int n = entry.selected > 0 ? entry.selected : 0;
  const int index = write_doc(s.con, s.fs, h.file, doc, n);
  if (index < 0) {
    console::beep(s.con);
    return 0;
  }
  show_saved(s.con, StoreKind::documents, index + 1);
  // write_doc counts from 0 and the user from 1: index 2 is shown and returned as 3, which leaves
  // 0 free to mean failure.
  return index + 1;
}

}  // namespace text
