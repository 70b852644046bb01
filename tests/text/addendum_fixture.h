#pragma once
// An addendum writer over a temporary drive C: reports in C:\DATA, addenda in
// C:\ADD, DEFAULTS in C:\DEF, stores in C:\DOCS; byte helpers for the file.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "store_fixture.h"
#include "support/file_bytes.h"
#include "text/addendum_writer.h"

class AddendumTest : public StoreTest {
 protected:
  AddendumTest() : stores(con, fs), writer(con, fs, stores) {
    for (const char* d : {"ADD", "DEF", "DATA"}) std::filesystem::create_directories(root + "/" + d);
    writer.addendum.files.own = "C:\\ADD\\SMITH.RPA";
    writer.addendum.files.defaults = {"C:\\DEF\\DEFAULTS.RPA", "C:\\ADD\\DEFAULTS.RPA"};
    stores.services.doc_file = [](std::string_view name) {
      return std::optional<std::string>("C:\\DOCS\\" + std::string(name));
    };
  }

  // One line record of the file.
  static std::string record(std::string_view text, uint8_t flags, int prev = -1, int next = -1, uint8_t further = 0) {
    std::string r;
    r += static_cast<char>(text.size() + 7);
    r += static_cast<char>(prev & 0xFF);
    r += static_cast<char>((prev >> 8) & 0xFF);
    r += static_cast<char>(next & 0xFF);
    r += static_cast<char>((next >> 8) & 0xFF);
    r += std::string(text);
    r += '\0';
    r += static_cast<char>(flags);
    r += static_cast<char>(further);
    return r;
  }
  static std::string empty_record() { return record("", 0); }
  // A file of more lines than the pool holds: read as damaged.
  static std::string larger_than_the_pool() {
    std::vector<std::pair<std::string, uint8_t>> many;
    for (int i = 0; i < 420; ++i) many.emplace_back("line " + std::to_string(i), 0);
    return file_with({{1, many}});
  }
  // A version-2 file: the given sections hold one record each of the lines
  // (chained), the others are empty.
  static std::string file_with(const std::vector<std::pair<int, std::vector<std::pair<std::string, uint8_t>>>>& parts,
                               int version = 2, int sections = 13) {
    std::string out(1, static_cast<char>(version));
    for (int s = 0; s < sections; ++s) {
      bool done = false;
      for (const auto& [sec, lines] : parts) {
        if (sec != s) continue;
        for (size_t i = 0; i < lines.size(); ++i)
          out += record(lines[i].first, lines[i].second, i == 0 ? -1 : static_cast<int>(i) - 1,
                        i + 1 == lines.size() ? -1 : static_cast<int>(i) + 1);
        done = true;
      }
      if (!done) out += empty_record();
    }
    return out;
  }

  void put_file(const std::string& rel, const std::string& bytes) const {
    std::ofstream(root + "/" + rel, std::ios::binary) << bytes;
  }
  std::string read_file(const std::string& rel) const { return test_support::file_bytes(root + "/" + rel); }
  bool exists(const std::string& rel) const { return std::filesystem::exists(root + "/" + rel); }

  // The texts and flags of a section, in order.
  std::vector<std::pair<std::string, int>> lines(int section) const {
    std::vector<std::pair<std::string, int>> out;
    const text::AddendumPool& p = writer.addendum.pool;
    for (int i = p.head(section); i >= 0; i = p.next(i)) out.emplace_back(p.line(i).text, p.line(i).flags);
    return out;
  }
  std::vector<std::string> texts(int section) const {
    std::vector<std::string> out;
    for (auto& [t, f] : lines(section)) out.push_back(t);
    return out;
  }
  // Fills a section with lines (flags given) in the pool.
  void set_lines(int section, const std::vector<std::pair<std::string, uint8_t>>& ls) {
    text::AddendumPool& p = writer.addendum.pool;
    p.clear_section(section);
    int last = -1;
    for (const auto& [t, f] : ls) {
      last = p.insert_after(section, last);
      p.line(last).text = t;
      p.line(last).flags = f;
    }
  }

  text::StoreSession stores;
  text::AddendumWriter writer;
};
