// The layers of src/ as one table: which folder may include which. Every
// `#include "folder/..."` under src/ is checked against it, and nothing outside
// platform/ may include a system header of the OS or read the environment.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// Each folder and the folders it may include besides itself. The programs
// (velda, tamsu, kedge) never include one another; TAMSU uses none of VELDA's
// editor layers (text, calc, tools, screens). KEDGE runs the comps program for
// its comps commands rather than link the database clients.
const std::map<std::string, std::set<std::string>> kMayInclude = {
    {"platform", {}},
    {"form", {"platform"}},
    {"codec", {"platform"}},
    {"console", {"codec", "form", "platform"}},
    {"report", {"console", "codec", "form", "platform"}},
    {"runtime", {"report", "console", "codec", "form", "platform"}},
    {"text", {"report", "console", "codec", "form", "platform"}},
    {"calc", {"text", "report", "console", "codec", "form", "platform"}},
    {"tools", {"calc", "text", "report", "console", "codec", "form", "platform"}},
    {"screens", {"tools", "calc", "text", "report", "console", "codec", "form", "platform"}},
    {"transfer", {"text", "report", "runtime", "console", "codec", "form", "platform"}},
    {"comps", {"calc", "text", "report", "runtime", "console", "codec", "form", "platform"}},
    {"velda", {"screens", "tools", "calc", "text", "report", "runtime", "console", "codec", "form", "platform"}},
    {"tamsu", {"report", "runtime", "console", "codec", "form", "platform"}},
    {"kedge", {"transfer", "text", "report", "runtime", "console", "codec", "form", "platform"}},
};

// System headers of the OS, which only platform/ may include.
const std::regex kOsHeader(
    R"re(^\s*#\s*include\s*<(unistd\.h|fcntl\.h|sys/[^>]*|termios\.h|signal\.h|dirent\.h|poll\.h|spawn\.h|pty\.h|term\.h|termkey\.h)>)re");
const std::regex kEnvironmentCall(R"(\b(getenv|secure_getenv|setenv|unsetenv|putenv|clearenv)\s*\()");
const std::regex kProjectInclude(R"re(^\s*#\s*include\s*"([a-z_]+)/)re");

std::string src_dir() { return std::string(VELDA_SOURCE_DIR) + "/src"; }

// Every break of the rules in the files under root, as "file:line: what".
std::vector<std::string> rule_breaks(const fs::path& root) {
  std::vector<std::string> found;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    const std::string ext = entry.path().extension().string();
    if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
    const std::string rel = fs::relative(entry.path(), root).generic_string();
    const std::string folder = rel.substr(0, rel.find('/'));
    const auto allowed = kMayInclude.find(folder);
    if (allowed == kMayInclude.end()) {
      found.push_back(rel + ": folder " + folder + " is not in the layer table");
      continue;
    }
    std::ifstream in(entry.path());
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
      const std::string where = rel + ":" + std::to_string(number) + ": ";
      const bool include = line.find("#") != std::string::npos && line.find("include") != std::string::npos;
      std::smatch m;
      if (include && std::regex_search(line, m, kProjectInclude)) {
        const std::string target = m[1];
        if (target != folder && !allowed->second.count(target))
          found.push_back(where + folder + " may not include " + target + "/");
      }
      if (folder == "platform") continue;
      if (include && std::regex_search(line, kOsHeader)) found.push_back(where + "system header outside platform/");
      if (line.find("env") != std::string::npos && std::regex_search(line, kEnvironmentCall))
        found.push_back(where + "environment read outside platform/");
    }
  }
  return found;
}

std::string joined(const std::vector<std::string>& lines) {
  std::string s;
  for (const auto& l : lines) s += l + "\n";
  return s;
}

TEST(IncludeRules, EveryIncludeUnderSrcKeepsTheLayers) {
  const auto breaks = rule_breaks(src_dir());
  EXPECT_TRUE(breaks.empty()) << joined(breaks);
}

// No folder may reach itself again through the table.
TEST(IncludeRules, TheLayerTableIsATree) {
  std::map<std::string, int> state;  // 1 on the path, 2 done
  std::function<bool(const std::string&)> acyclic = [&](const std::string& f) {
    if (state[f] == 1) return false;
    if (state[f] == 2) return true;
    state[f] = 1;
    for (const auto& t : kMayInclude.at(f))
      if (!acyclic(t)) return false;
    state[f] = 2;
    return true;
  };
  for (const auto& [folder, targets] : kMayInclude) {
    EXPECT_TRUE(acyclic(folder)) << folder;
    for (const auto& t : targets) EXPECT_TRUE(kMayInclude.count(t)) << folder << " names unknown " << t;
  }
  for (const char* program : {"velda", "tamsu", "kedge"})
    for (const char* other : {"velda", "tamsu", "kedge"}) EXPECT_FALSE(kMayInclude.at(program).count(other));
}

// The check itself finds each kind of break, with its file and line.
TEST(IncludeRules, ABrokenRuleIsNamedWithItsFileAndLine) {
  test_support::TempDir folder("include_rules");
  const fs::path root = folder.path();
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"tamsu/a.cpp", "#include \"velda/form_main.h\"\n"},
      {"report/b.h", "// x\n#include \"screens/draw_page.h\"\n"},
      {"text/c.cpp", "#include <unistd.h>\n"},
      {"calc/d.cpp", "#include <sys/stat.h>\n"},
      {"kedge/e.cpp", "int f() { return getenv(\"X\") != nullptr; }\n"},
      {"platform/f.cpp", "#include <unistd.h>\n#include <fcntl.h>\n"},
      {"velda/g.cpp", "#include \"screens/draw_page.h\"\n#include <string>\n"},
  };
  for (const auto& [file, text] : cases) {
    fs::create_directories((root / file).parent_path());
    std::ofstream(root / file) << text;
  }
  auto breaks = rule_breaks(root);
  std::sort(breaks.begin(), breaks.end());
  EXPECT_EQ(joined(breaks),
            "calc/d.cpp:1: system header outside platform/\n"
            "kedge/e.cpp:1: environment read outside platform/\n"
            "report/b.h:2: report may not include screens/\n"
            "tamsu/a.cpp:1: tamsu may not include velda/\n"
            "text/c.cpp:1: system header outside platform/\n");
}

// TAMSU's interpreter, PAK readers and queue talk to the user only through
// the print dialogue; the menus own the console.
TEST(IncludeRules, TamsusInterpreterAndReadersHaveNoConsoleInside) {
  std::vector<std::string> found;
  for (const char* sub : {"tamsu/interpreter", "tamsu/pak", "tamsu/queue"}) {
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(src_dir()) / sub)) {
      std::ifstream in(entry.path());
      std::string line;
      for (int number = 1; std::getline(in, line); ++number)
        if (line.find("console/") != std::string::npos || line.find("console::") != std::string::npos)
          found.push_back(fs::relative(entry.path(), src_dir()).generic_string() + ":" + std::to_string(number));
    }
  }
  EXPECT_TRUE(found.empty()) << joined(found);
}

}  // namespace
