// Feeds arbitrary bytes to the document store reader as a store file. Single
// recalls, the recall of several numbers in one pass and the whole-store read
// agree with each other, and no document breaks the store's limits.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "fuzz_support.h"
#include "text/doc_store.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fuzz::Scratch& s = fuzz::scratch();
  s.put("A-1-21.RPD", data, size);
  const char* file = "C:\\A-1-21.RPD";
  std::vector<text::Doc> all;
  const text::StoreStatus whole = text::load_all_docs(s.fs, file, all);
  if (all.size() > static_cast<size_t>(text::kMaxDocs)) std::abort();
  for (const text::Doc& d : all) {
    if (d.size() > text::kMaxDocStrings) std::abort();
    for (const auto& str : d)
      if (str.size() > text::kMaxDocString) std::abort();
  }
  const int count = text::count_docs(s.fs, file);
  if (whole == text::StoreStatus::ok && static_cast<int>(all.size()) != count) std::abort();

  std::vector<int> numbers;
  for (int n = 0; n <= static_cast<int>(all.size()) + 1 && n < 40; ++n) numbers.push_back(n);
  std::vector<text::RecalledDoc> recalled;
  text::load_docs(s.fs, file, numbers, recalled);
  for (const text::RecalledDoc& r : recalled) {
    text::Doc one;
    const text::StoreStatus st = text::load_doc(s.fs, file, r.number, one);
    if (st != r.status) std::abort();
    if (st == text::StoreStatus::ok && one != r.doc) std::abort();
    if (st == text::StoreStatus::ok && r.number >= 1 && static_cast<size_t>(r.number) <= all.size() &&
        all[static_cast<size_t>(r.number - 1)] != one)
      std::abort();
  }
  return 0;
}
