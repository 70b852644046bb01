/*
 * Gives the report tests a ready report on a throwaway disk, and builds report files byte by byte
 * without the code that saves them. A test can write such bytes, load them through the mapped
 * drive, or save and read the host file back. The check byte is the one part taken from the
 * program's own code.
 */
#pragma once
// A report of the built-in form on the headless backend, with drive C: mapped to
// a fresh temporary directory and the report extension "RPT".
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "form/field_values.h"
#include "form/form.h"
#include "platform/dosfs.h"
#include "report/check_byte.h"
#include "report/report_file.h"
#include "support/headless_console.h"
#include "support/temp_dir.h"

// A report file of any version: header, Ctrl-Z, the values with their NULs.
inline std::string report_bytes(int version, const std::vector<std::string>& texts, int check = -1) {
  // Document numbers and position stay zero, so a file built here has no place to resume at.
  std::string file(128, '\0');
  file.replace(0, 5, "1025:");
  file[6] = static_cast<char>(version);
  std::string body;
  for (const std::string& t : texts) body += t + '\0';
  // A check of 0 or more is stored as given, which lets a test force a mismatch. With -1 the byte
  // is computed over the values and their NULs.
  file[127] = static_cast<char>(check >= 0 ? check : report::check_byte(report::check_sum(body)));
  return file + '\x1A' + body;
}

// Each value is its own index, so a value loaded into the wrong field shows at once.
inline std::vector<std::string> numbered(int count) {
  std::vector<std::string> texts;
  for (int i = 0; i < count; ++i) texts.push_back(std::to_string(i));
  return texts;
}

class ReportTest : public ::testing::Test, protected test_support::HeadlessConsole<> {
 protected:
  ReportTest() {
    platform::write_text(block->settings().data() + platform::setting_at::report_ext, 4, "RPT");
    fs.map_drive('C', dir.string());
    fs.set_current_drive('C');
    values.allocate_values();
  }

  std::string host(const std::string& name) const { return (dir / name).string(); }
  // A missing file reads as an empty string, so use exists() where the difference matters.
  std::string read_file(const std::string& name) const {
    std::ifstream in(host(name), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  void write_file(const std::string& name, const std::string& bytes) const {
    std::ofstream out(host(name), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  bool exists(const std::string& name) const { return std::filesystem::exists(dir / name); }
  // Counts hidden files too, so a leftover temporary shows up here.
  size_t file_count() const { return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(dir), {})); }
  int width(int seq) const { return form.field_by_sequence(seq)->width; }

  test_support::TempDir temp_folder{"report_test"};
  // Members are built in the order declared: the folder must come before its path, and the form
  // and values before the report that uses them.
  std::filesystem::path dir = temp_folder.path();
  platform::DosFs fs;
  form::Form form;
  form::FieldValues values{form};
  form::EditorPosition at;  // the place the report's saves write
  report::Report rep{values, at};
};
