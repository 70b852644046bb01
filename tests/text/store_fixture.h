#pragma once
// A store directory mapped as drive C (C:\DOCS), a console on the headless
// backend with colours 0x10 + index, and byte helpers for store files.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/dosfs.h"
#include "support/headless_console.h"
#include "support/temp_dir.h"
#include "text/doc_store.h"

// Keeps the screen as it was each time a key was read, so that a test can look
// into a window that is gone by the time the call returns.
class RecordingHeadless : public platform::Headless {
 public:
  using platform::Headless::Headless;
  uint16_t read_key() override {
    seen.push_back(video_);
    return platform::Headless::read_key();
  }
  // The text at row, col when key k (from 0; -1 the last) was read.
  std::string seen_text(int k, int row, int col, int length) const {
    const platform::Video& v = shot(k);
    std::string out;
    for (int i = 0; i < length && col + i < platform::kColumns; ++i) out += static_cast<char>(v.ch(row, col + i));
    return out;
  }
  uint8_t seen_attr(int k, int row, int col) const { return shot(k).attr(row, col); }
  std::string seen_dump(int k) const {
    std::string out;
    for (int row = 0; row < platform::kRows; ++row) out += seen_text(k, row, 0, platform::kColumns) + "\n";
    return out;
  }
  std::vector<platform::Video> seen;

 private:
  const platform::Video& shot(int k) const { return seen.at(k < 0 ? seen.size() + k : static_cast<size_t>(k)); }
};

class StoreTest : public ::testing::Test, protected test_support::HeadlessConsole<RecordingHeadless> {
 protected:
  StoreTest() {
    std::memcpy(block->settings().data() + platform::setting_at::report_ext, "RPT", 4);
    std::filesystem::create_directories(root + "/DOCS");
    fs.map_drive('C', root);
    fs.set_current_drive('C');
  }

  // A store file image: header with the count, then the documents.
  static std::string image(int count, std::initializer_list<text::Doc> docs, int version = 511) {
    std::string s;
    s += static_cast<char>(version & 0xFF);
    s += static_cast<char>((version >> 8) & 0xFF);
    s += static_cast<char>(count & 0xFF);
    s += static_cast<char>((count >> 8) & 0xFF);
    for (const auto& d : docs) s += text::encode_doc(d);
    return s;
  }
  static std::string image(std::initializer_list<text::Doc> docs) { return image(static_cast<int>(docs.size()), docs); }

  std::string host(const std::string& name = "A-1-21.RPD") const { return root + "/DOCS/" + name; }
  std::string contents(const std::string& name = "A-1-21.RPD") const {
    std::ifstream in(host(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  void put(const std::string& data, const std::string& name = "A-1-21.RPD") const {
    std::ofstream(host(name), std::ios::binary) << data;
  }
  // Names in the store directory, lock files left out.
  std::vector<std::string> files() const {
    std::vector<std::string> out;
    for (auto& e : std::filesystem::directory_iterator(root + "/DOCS")) {
      std::string n = e.path().filename().string();
      if (n.front() != '.') out.push_back(n);
    }
    std::sort(out.begin(), out.end());
    return out;
  }

  const std::string file = "C:\\DOCS\\A-1-21.RPD";
  test_support::TempDir temp_folder{"store_test"};
  std::string root = temp_folder.str();
  platform::DosFs fs;
};
