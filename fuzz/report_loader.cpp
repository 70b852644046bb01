// Feeds arbitrary bytes to the report loader as a report file. Whatever it
// reads, the values stay within their widths, a resume place names a screen
// that exists, and a loaded report saves and loads back to the same values.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "form/field_values.h"
#include "form/form.h"
#include "fuzz_support.h"
#include "report/report_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fuzz::Scratch& s = fuzz::scratch();
  s.put("SMITH.RPT", data, size);
  static form::Form form;
  form::FieldValues values(form);
  values.allocate_values();
  form::EditorPosition at;
  report::Report r(values, at);
  if (report::load_report(r, s.fs, "C:\\SMITH.RPT") != report::LoadResult::loaded) return 0;
  for (int seq = 0; seq < values.count(); ++seq) {
    const form::FieldRecord* rec = form.field_by_sequence(seq);
    if (!rec || values.get(seq).size() > rec->width) std::abort();
  }
  if (r.resume && form::screen_at(r.resume->section, r.resume->screen + 1) < 0) std::abort();

  const std::string bytes = report::encode_report(r);
  if (bytes.size() != report::report_file_size(values)) std::abort();
  s.put("BACK.RPT", reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  form::FieldValues again_values(form);
  again_values.allocate_values();
  form::EditorPosition again_at;
  report::Report again(again_values, again_at);
  if (report::load_report(again, s.fs, "C:\\BACK.RPT") != report::LoadResult::loaded) std::abort();
  for (int seq = 0; seq < values.count(); ++seq)
    if (values.get(seq) != again_values.get(seq)) std::abort();
  return 0;
}
