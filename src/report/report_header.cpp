/*
 * Packs the fields of a report into its fixed header layout and reads them back. build_header
 * starts from empty_header, so whatever it does not set stays 0, including the check byte, which
 * encode_report fills in once the values are summed.
 */
#include "report/report_header.h"

#include <algorithm>
#include <cstring>

namespace report {

Header empty_header() {
  Header h{};
  std::memcpy(h.data(), kFormId.data(), kFormId.size());
  h[header_at::version] = kReportVersion;
  return h;
}

Header build_header(const HeaderFields& f, const Header& loaded) {
  Header h = empty_header();
  for (int i = 0; i < 3; ++i) {
    // Low byte first: 1000 is stored as 232, 3, and doc_number gets it back as 232 + 3 * 256.
    h[header_at::doc_numbers + 2 * i] = static_cast<uint8_t>(f.doc_numbers[i] & 0xFF);
    h[header_at::doc_numbers + 2 * i + 1] = static_cast<uint8_t>(f.doc_numbers[i] >> 8);
  }
  h[header_at::section] = static_cast<uint8_t>(f.position.section);
  h[header_at::screen] = f.position.screen;
  h[header_at::field] = f.position.field;
  // 74 characters from offset 33 end at 106, so offset 107 stays 0 as the terminator; a longer
  // text leaves the area all zero.
  if (f.print_state.size() <= kPrintStateMax)
    std::memcpy(h.data() + header_at::print_state, f.print_state.data(), f.print_state.size());
  std::copy_n(loaded.begin() + header_at::carried, header_at::carried_size, h.begin() + header_at::carried);
  return h;
}

bool has_form_id(const Header& h) { return std::memcmp(h.data(), kFormId.data(), kFormId.size()) == 0; }

uint16_t doc_number(const Header& h, DocSlot slot) {
  size_t at = header_at::doc_numbers + 2 * static_cast<size_t>(slot);
  return static_cast<uint16_t>(h[at] | (h[at + 1] << 8));
}

Position header_position(const Header& h) {
  return {static_cast<char>(h[header_at::section]), h[header_at::screen], h[header_at::field]};
}

std::string header_print_state(const Header& h) {
  const char* p = reinterpret_cast<const char*>(h.data() + header_at::print_state);
  return std::string(p, strnlen(p, kPrintStateMax + 1));
}

}  // namespace report
