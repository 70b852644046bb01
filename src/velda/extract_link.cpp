/*
 * Turns a typed report name into a full path and connects the extract tools to the form screens
 * and the addendum writer. The tools get their paths through the two functions set in the extract
 * context, and the session and writer hooks then call the tools with that same context. The hooks
 * hold references, so the session must outlive them.
 */
#include "velda/extract_link.h"

#include "console/text_utils.h"
#include "report/report_file.h"
#include "runtime/paths.h"
#include "tools/extract.h"

namespace frame {

namespace {

// The dot is looked for only after the last backslash or colon, so a dot in a directory name is
// left alone. With the extension RPT, C:\A.B\SMITH.OLD becomes C:\A.B\SMITH.RPT, and a name
// without a dot just gets the extension added.
std::string with_report_ext(std::string_view name, std::string_view ext) {
  const size_t start = name.find_last_of("\\:") == std::string_view::npos ? 0 : name.find_last_of("\\:") + 1;
  const size_t dot = name.find('.', start);
  return std::string(name.substr(0, dot)) + "." + std::string(ext);
}

}  // namespace

std::optional<std::string> typed_report_path(Program& program, std::string_view typed) {
  typed = console::skip_blanks(typed);
  if (typed.empty()) return std::nullopt;
  const platform::Settings s = program.settings();
  const std::string name = with_report_ext(typed, s.report_ext());
  std::optional<std::string> path;
  // The backslash is tested before the drive colon, so C:\X\SMITH is taken as a full path.
  if (name.find('\\') != std::string::npos)
    path = name;
  else if (name.size() > 2 && name[1] == ':')
    path = make_path(s, program.fs, name.substr(0, 2), s.path_dir(platform::PathSlot::dat), name.substr(2));
  else
    path = make_path(s, program.fs, platform::PathSlot::dat, name);
  if (!path || path->size() > platform::kDosPathMax || !program.fs.host_path(*path)) return std::nullopt;
  return path;
}

void install_extract_hooks(VeldaSession& v) {
  tools::ExtractContext& x = v.extract;
  Program& program = v.program;
  x.report_path = [&program](std::string_view typed) { return typed_report_path(program, typed); };
  x.addendum_paths = [&program](std::string_view report_path) {
    const std::string ext(program.settings().report_ext());
    const std::string beside = report::companion_path(report_path, ext, 'A');
    const std::string name = beside.substr(beside.find_last_of("\\:") + 1);
    // The addendum directory comes first and the report's own directory second; a path that cannot
    // be made stays in the list as an empty string.
    return std::vector<std::string>{
        make_path(program.settings(), program.fs, platform::PathSlot::add, name).value_or(std::string()), beside};
  };
  v.session.hooks.extract = [&x](bool grid) {
    if (grid)
      tools::extract_comps(x);
    else
      tools::extract_section(x);
  };
  v.addendum.extract = [&x](int section, int& line, int& col) {
    return tools::extract_addendum_section(x, section, line, col);
  };
}

}  // namespace frame
