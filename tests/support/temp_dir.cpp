/*
 * Makes a uniquely named folder with mkdtemp and removes it in the destructor.
 */
#include "support/temp_dir.h"

#include <stdlib.h>

#include <stdexcept>

namespace test_support {

TempDir::TempDir(std::string_view tag) {
  std::string name = (std::filesystem::temp_directory_path() / (std::string(tag) + "_XXXXXX")).string();
  if (!::mkdtemp(name.data())) throw std::runtime_error("cannot make a temporary folder " + name);
  path_ = name;
}

TempDir::~TempDir() {
  // With an error code, a failed removal is not thrown out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace test_support
