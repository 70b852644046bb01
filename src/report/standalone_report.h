#pragma once
// A report with a form, values and position of its own, for a tool that
// reads or writes one report outside a program's session.
#include "form/editor_position.h"
#include "form/field_values.h"
#include "form/form.h"
#include "report/report_file.h"

namespace report {

struct StandaloneReport {
  form::Form form;
  form::FieldValues values{form};
  form::EditorPosition position;
  Report report{values, position};
};

}  // namespace report
