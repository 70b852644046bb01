// Build step: turns the text sources of the help file and the form map file
// into the files an installation reads.
//   form_data help SOURCE OUTPUT
//   form_data map SOURCE OUTPUT
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "report/help_pages.h"
#include "report/version_stamp.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: form_data help|map SOURCE OUTPUT\n";
    return 2;
  }
  std::string kind = argv[1];
  std::ifstream in(argv[2], std::ios::binary);
  if (!in) {
    std::cerr << argv[2] << ": cannot read\n";
    return 1;
  }
  std::stringstream text;
  text << in.rdbuf();

  std::string bytes, error;
  if (kind == "help") {
    report::HelpBuild built = report::build_help_file(text.str());
    bytes = built.bytes;
    error = built.error;
  } else if (kind == "map") {
    bytes = report::build_form_map(text.str(), error);
  } else {
    std::cerr << "form_data: unknown kind " << kind << "\n";
    return 2;
  }
  if (!error.empty()) {
    std::cerr << argv[2] << ": " << error << "\n";
    return 1;
  }
  std::string temp = std::string(argv[3]) + ".tmp";
  std::ofstream out(temp, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out || std::rename(temp.c_str(), argv[3]) != 0) {
    std::cerr << argv[3] << ": cannot write\n";
    std::remove(temp.c_str());
    return 1;
  }
  return 0;
}
