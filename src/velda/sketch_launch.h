#pragma once
// The DRAW MENU and the two sketch programs: each is started through the
// launcher after the report is saved, and VELDA comes back with DRAW or APEX
// on its command line to take the areas in.
#include <string>

#include "velda/velda_session.h"

namespace frame {

inline constexpr std::string_view kCommandTooLong = "Error...Command line too long";
inline constexpr std::string_view kCannotWriteApexData = "Error...Cannot write APEX II data file";

// The picture file of the report (pim_path; DEFAULTS's in def_path when there).
std::string picture_path(VeldaSession& v, std::string_view report_name);

void draw_menu(VeldaSession& v);
void start_laser_draw(VeldaSession& v);
void start_apex(VeldaSession& v);

// Installs VeldaSession::sketch_import and the menu's Alt-D.
void install_sketch_hooks(VeldaSession& v);

}  // namespace frame
