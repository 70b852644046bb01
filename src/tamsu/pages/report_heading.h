#pragma once
// What names a printed report: the form, the file number, the borrower and
// the property address. The document information and the head of every
// addendum and photo page say it the same way.
#include <string>

#include "form/field_values.h"

namespace tamsu {

struct ReportHeading {
  std::string file_number;  // A-1-1
  std::string borrower;     // A-1-2
  std::string address;      // A-1-5, with city, state and zip code
  std::string appraiser;    // O-2-1
};

ReportHeading report_heading(const form::FieldValues& values);

}  // namespace tamsu
