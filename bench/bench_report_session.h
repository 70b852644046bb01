#pragma once
// VELDA's session on a report of its own in a fresh temporary folder, as the
// whole-program benchmarks start it.
#include <unistd.h>

#include <filesystem>
#include <string>

#include "velda/velda_session.h"

// A fresh folder named from `prefix` and the process id, with its DATA folder.
inline std::filesystem::path make_bench_folder(const std::string& prefix) {
  auto dir = std::filesystem::temp_directory_path() / (prefix + std::to_string(getpid()));
  std::filesystem::create_directories(dir / "DATA");
  return dir;
}

// Drive C: on `dir`, the report C:\DATA\BENCH.RPT, and no autosave while measuring.
inline void open_bench_report(frame::VeldaSession& v, const std::filesystem::path& dir) {
  v.program.fs.map_drive('C', dir.string());
  v.program.fs.set_current_drive('C');
  v.report_path = "C:\\DATA\\BENCH.RPT";
  v.session.screen.report_name = "BENCH";
  v.editor.autosave_counter = 0;
}
