#pragma once
// The whole content of a host file, empty when it cannot be read.
#include <fstream>
#include <sstream>
#include <string>

namespace test_support {

inline std::string file_bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace test_support
