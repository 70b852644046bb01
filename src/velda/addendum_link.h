#pragma once
// The addendum writer of VELDA's run: its files, its load at start-up, and
// the hooks through which the form screens and the section menu reach it.
#include "velda/section_menu.h"
#include "velda/velda_session.h"

namespace frame {

// Loads the report's addendum (right after the report) and tells once when
// the file was damaged or did not fit.
void load_report_addendum(VeldaSession& v);

// Connects the form's Alt-A, the overflow of text fields, the ADDEND
// indicator and every save of the report to the addendum.
void install_addendum_hooks(VeldaSession& v);

}  // namespace frame
