#pragma once
// Alt-X on the form screens and in the section editor, and the names of
// another report's files.
#include <optional>
#include <string>
#include <string_view>

#include "velda/velda_session.h"

namespace frame {

// The report a typed name names: its extension becomes report_ext; a name
// with a backslash is a path, "X:NAME" is looked up in dat_path's directory
// on drive X, any other name in dat_path. Only through the drive map, and
// within 79 characters; nullopt otherwise.
std::optional<std::string> typed_report_path(Program& program, std::string_view typed);

void install_extract_hooks(VeldaSession& v);

}  // namespace frame
