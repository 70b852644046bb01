#pragma once
// A report with every field filled at its width: numbers for the numeric
// types, "X" in one-character fields and in the heads of the rating groups
// (marked, as a filled form has them), words elsewhere.
#include <string>

#include "form/field_values.h"
#include "form/form.h"

namespace bench_support {

inline void fill_every_field(const form::Form& form, form::FieldValues& values) {
  for (int s = 0; s < form::kFieldCount; ++s) {
    const form::FieldRecord* f = form.field_by_sequence(s);
    if (!f) continue;
    const int t = f->type();
    if (t == 5 || t == 6 || t == 9)
      values.set(s, std::string(f->width, '9').substr(0, f->width > 1 ? f->width - 1 : 1));
    else if (f->width == 1 || t == 3)
      values.set(s, "X");
    else {
      std::string text;
      while (static_cast<int>(text.size()) < f->width) text += "Word ";
      values.set(s, text.substr(0, f->width));
    }
  }
}

}  // namespace bench_support
