// docprint STOREFILE: prints the documents of a store file as plain text to
// the installation's print output (KEDGE_PRINTER, else PRINTER.TXT in the
// current directory). VELDA's browse window starts it as PRTDX.COM.
//
// Under KEDGE the store is a DOS name on the installation's drives; run by
// hand, it is a host path.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/dosfs.h"
#include "platform/drive_environment.h"
#include "platform/print_output.h"
#include "text/doc_print.h"
#include "text/doc_store.h"

namespace {

void take_drives(platform::DosFs& fs) {
  if (platform::take_drive_environment(fs)) return;
  // By hand: C: is the host's root and its current directory the host's.
  fs.map_drive('C', "/");
  fs.set_current_drive('C');
  std::error_code ec;
  fs.set_current_dir('C', std::filesystem::current_path(ec).string());
}

const char* reason(text::StoreStatus s) {
  switch (s) {
    case text::StoreStatus::missing: return "no such store";
    case text::StoreStatus::bad_version: return "not a store of version 511";
    case text::StoreStatus::short_header: return "not a store: the header is short";
    case text::StoreStatus::bad_count: return "damaged store: bad document count";
    default: return "the store cannot be read";
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: docprint STOREFILE\n");
    return 1;
  }
  const std::string store = argv[1];
  platform::DosFs fs;
  take_drives(fs);
  std::vector<text::Doc> docs;
  const text::StoreStatus status = text::load_all_docs(fs, store, docs);
  // A store cut short still prints the documents it holds.
  if (status != text::StoreStatus::ok && status != text::StoreStatus::cut_short) {
    std::fprintf(stderr, "docprint: %s: %s\n", store.c_str(), reason(status));
    return 1;
  }
  const size_t cut = store.find_last_of("\\/:");
  const std::string name = cut == std::string::npos ? store : store.substr(cut + 1);
  std::string error;
  if (!platform::append_print_output(platform::default_print_output(fs), text::store_print_text(name, docs), error)) {
    std::fprintf(stderr, "docprint: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
