#pragma once
// An installation for TAMSU: the launcher block and drive C: of ProgramInstall,
// a PAK directory with a PCD and an A PAK, report files, and a run that lets a
// test fill the print call points.
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "form/editor_position.h"
#include "platform/dosfs.h"
#include "report/report_file.h"
#include "runtime/program_install.h"
#include "tamsu/print_context.h"
#include "tamsu/print_main.h"

namespace tamsu_test {

// One text printer to a file: configuration 1, paper 0, kind 0.
inline const char* kPcd =
    "V 071387\n"
    "N 1 0 0 0\nN 0 0 0 0\nN 0 0 0 0\nN 0 0 0 0\nN 0 0 0 0\n*\n"
    "T FINAL\nT 1\nT NOQUEUE\nT NORMAL\nT SPAWN\n*\n"
    "T Text file\nT C:\\PRINT\\OUT.TXT\n"
    "B\nB\nC\nC\nC 13\nC 10\nC\nB\nB\nB\nB\nN 88 0 0 0\n*\n"
    "*\n"
    "T Text\n*\n*\nT Sheet\n*\nT Letter\n*\n";

inline const char* kPakA =
    "V 071387\nT Complete report\n"
    "T Page 1\nN 1 1 0 0 0\nP 1 0\n*\n";

struct TamsuInstall : velda_test::ProgramInstall {
  explicit TamsuInstall(const std::string& tag) : ProgramInstall(tag) {
    std::filesystem::create_directories(root / "PAK");
    std::filesystem::create_directories(root / "PRINT");  // as kedge init makes it
    settings().set_path(platform::PathSlot::pak, "C:", "\\PAK\\");
    write("PAK/vurl.pcd", kPcd);
    write("PAK/1025-A.PAK", kPakA);
    fs.map_drive('C', root.string());
    fs.set_current_drive('C');
  }

  void write(const std::string& rel, const std::string& bytes) const {
    std::ofstream out(root / rel, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  std::string read(const std::string& rel) const {
    std::ifstream in(root / rel, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  bool exists(const std::string& rel) const { return std::filesystem::exists(root / rel); }

  // A blank report in DATA, with a stateline in its header when given.
  void write_report(const std::string& name, const std::string& print_state = "", uint16_t client = 0) {
    form::Form form;
    form::FieldValues values{form};
    values.allocate_values();
    form::EditorPosition position;
    report::Report r{values, position};
    r.print_state = print_state;
    r.doc_numbers[report::doc_lender] = client;
    report::save_report(r, *program->con, fs, "C:\\DATA\\" + name + ".RPT", {false, false});
  }

  // Runs TAMSU with the call points that `setup` fills after the defaults.
  int run_tamsu(const std::vector<std::string>& args, const std::function<void(tamsu::PrintContext&)>& setup = {},
                tamsu::RunOptions options = {}) {
    return run(
        [&](frame::Program& p, const std::vector<std::string>& a) {
          tamsu::PrintContext ctx(p);
          ctx.options = options;
          tamsu::install_default_hooks(ctx);
          if (setup) setup(ctx);
          tamsu::tamsu_main(ctx, a);
        },
        args);
  }

  // The text of the box on the screen, its lines joined.
  std::string box_text() const {
    std::string out;
    for (int row = 11; row < 24 && keys->text_at(row, 5, 1) == "\xB3"; ++row) {
      std::string line = keys->text_at(row, 6, 68);
      while (!line.empty() && line.back() == ' ') line.pop_back();
      if (line.empty()) break;
      if (!out.empty()) out += ' ';
      out += line;
    }
    return out;
  }

  platform::DosFs fs;
};

}  // namespace tamsu_test
