/*
 * Collects the trimmed heading values of a report and joins the address parts, leaving out empty
 * ones so that no stray separator appears.
 */
#include "tamsu/pages/report_heading.h"

#include "console/text_utils.h"

namespace tamsu {

namespace {

std::string trimmed(const std::string& s) {
  std::string t(console::skip_blanks(s));
  console::trim_right(t);
  return t;
}

}  // namespace

ReportHeading report_heading(const form::FieldValues& values) {
  ReportHeading h;
  h.file_number = trimmed(values.get_by_id("A-1-1"));
  h.borrower = trimmed(values.get_by_id("A-1-2"));
  h.appraiser = trimmed(values.get_by_id("O-2-1"));
  std::string address = trimmed(values.get_by_id("A-1-5"));
  for (const char* id : {"A-1-6", "A-1-8"}) {
    const std::string part = trimmed(values.get_by_id(id));
    if (part.empty()) continue;
    address += address.empty() ? part : ", " + part;
  }
  const std::string zip = trimmed(values.get_by_id("A-1-9"));
  // The zip code follows a blank, not a comma: "12 Oak St", "Austin", "TX" and "78701" become "12
  // Oak St, Austin, TX 78701".
  if (!zip.empty()) address += address.empty() ? zip : " " + zip;
  h.address = address;
  return h;
}

}  // namespace tamsu
