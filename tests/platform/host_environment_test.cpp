// The host variables as a program reads them at its start.
#include "platform/host_environment.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

// A variable that a case sets must be listed here, or it is neither cleared before the case nor
// put back after it.
const std::vector<const char*> kNames = {"APEX3", "PRINT_QJX", platform::kDiagnosticEnv, "SHELL", "TEMP"};

// Sets the variables of one case and puts the process's own back afterwards.
struct Variables {
  // All the names are cleared before the case's own are set, so values from the shell that runs
  // the tests cannot leak in.
  explicit Variables(const std::vector<std::pair<const char*, const char*>>& set) {
    for (const char* name : kNames) {
      const char* v = std::getenv(name);
      // Copied into a string, because the pointer from getenv may not outlive the later changes to
      // the environment. An empty optional marks a variable that was not set, which the destructor
      // removes again.
      kept.emplace_back(name, v ? std::optional<std::string>(v) : std::nullopt);
      unsetenv(name);
    }
    for (const auto& [name, value] : set) setenv(name, value, 1);
  }
  ~Variables() {
    for (const auto& [name, value] : kept) {
      if (value)
        setenv(name, value->c_str(), 1);
      else
        unsetenv(name);
    }
  }
  std::vector<std::pair<const char*, std::optional<std::string>>> kept;
};

TEST(HostVariables, AreReadOnceAndKeepWhatTheyReadAtStart) {
  platform::HostVariables v;
  {
    Variables env({{"APEX3", "dir:C:\\APEX2"}, {"SHELL", "/bin/bash"}, {"TEMP", "/tmp/x"}, {"PRINT_QJX", "1"}});
    v = platform::read_host_variables();
  }
  // The inner scope has ended and the variables are back to their old values, so v must hold its
  // own copies.
  EXPECT_EQ(v.apex3, "dir:C:\\APEX2");
  EXPECT_EQ(v.shell, "/bin/bash");
  EXPECT_EQ(v.temp, "/tmp/x");
  EXPECT_TRUE(v.print_trace);
  EXPECT_FALSE(v.print_diagnostics);
}

TEST(HostVariables, AnEmptyValueCountsAsUnsetButAnEmptySwitchIsOn) {
  Variables env({{"APEX3", ""}, {"SHELL", ""}, {"TEMP", ""}, {"PRINT_QJX", ""}, {platform::kDiagnosticEnv, ""}});
  const platform::HostVariables v = platform::read_host_variables();
  EXPECT_FALSE(v.apex3);
  EXPECT_FALSE(v.shell);
  EXPECT_EQ(v.temp, "");
  // The two switches go by presence alone, whatever the value.
  EXPECT_TRUE(v.print_trace);
  EXPECT_TRUE(v.print_diagnostics);
}

TEST(HostVariables, NothingSetIsAllOff) {
  Variables env({});
  const platform::HostVariables v = platform::read_host_variables();
  EXPECT_FALSE(v.apex3);
  EXPECT_FALSE(v.shell);
  EXPECT_FALSE(v.print_trace);
  EXPECT_FALSE(v.print_diagnostics);
}

}  // namespace
