// A realistic report typed through KEDGE into VELDA, saved, and printed to PDF
// through configuration 4 as the appraiser delivers it. The PDF stays in the
// build folder (appraisers_report.pdf) so that its pages can be looked at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "appraisers_report.h"
#include "e2e_fixture.h"
#include "form_typing.h"
#include "pty_session.h"
#include "support/saved_report.h"

namespace {

using namespace form_typing;

std::string trimmed(std::string t) {
  t.erase(0, t.find_first_not_of(' '));
  t.erase(t.find_last_not_of(' ') + 1);
  return t;
}

std::string read_file(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Section, screen and field number of an id such as "B-2-13".
struct Place {
  char section = 0;
  int screen = 0, field = 0;
  auto operator<=>(const Place&) const = default;
};

Place place_of(const std::string& id) {
  Place p;
  if (id.size() < 5 || id[1] != '-') return p;
  p.section = id[0];
  const size_t dash = id.find('-', 2);
  if (dash == std::string::npos) return p;
  p.screen = std::atoi(id.c_str() + 2);
  p.field = std::atoi(id.c_str() + dash + 1);
  return p;
}

Place current(const PtySession& s) { return place_of(s.row(0).substr(0, s.row(0).find(' '))); }

// Walks to a field of the section being typed, from its first screen when the
// cursor has passed it; false when the form skips the field.
bool walk_to(PtySession& s, const std::string& id) {
  const Place target = place_of(id);
  if (current(s).section != target.section || current(s) > target)
    if (!open_section(s, target.section, std::string(1, target.section) + "-1-")) return false;
  for (int i = 0; i < 120 && current(s) < target && current(s).section == target.section; ++i) {
    const std::string before = s.row(0);
    s.send(xterm::Enter);
    wait_moved(s, before);
  }
  return on_field(s, id);
}

}  // namespace

TEST(AppraisersReport, TypedThroughKedgeItIsSavedAndPrintsWithItsCalculatedFigures) {
  if (platform::run_shell("command -v gs >/dev/null && command -v pdftotext >/dev/null").exit_code != 0)
    GTEST_SKIP() << "gs or poppler-utils missing";
  E2eInstallation inst;
  ASSERT_TRUE(inst.ok);
  {
    PtySession s({inst.program("kedge"), "--install", inst.dir.string(), "SMITH"}, inst.env(), inst.dir.string());
    ASSERT_TRUE(s.wait_for("A-1-1")) << s.screen();
    for (auto [id, keys] : appraisers_report::kTyped) {
      if (!walk_to(s, id)) {
        ADD_FAILURE() << "cannot reach " << id << "\n" << s.screen();
        continue;
      }
      if (keys[0] == '#')
        choose(s, keys + 1);
      else
        type(s, keys);
    }
    s.send(kF2);
    ASSERT_TRUE(s.pump_until([&] { return std::filesystem::exists(inst.dir / "DATA" / "SMITH.RPT"); })) << s.screen();
    leave_velda_and_kedge(s);
  }
  test_support::SavedReport saved(inst.dir, "SMITH");
  ASSERT_TRUE(saved.loaded);
  for (auto [id, keys] : appraisers_report::kTyped) {
    // Numbers are kept with their decimals ("40" as "40.00").
    if (keys[0] != '#') {
      EXPECT_EQ(trimmed(saved.value(id)).rfind(keys, 0), 0u) << id << ": " << saved.value(id);
    }
  }

  const std::string err = (inst.dir / "err.txt").string();
  auto r = platform::run_shell(inst.program("tamsu") + " --install '" + inst.dir.string() +
                               "' --print SMITH --config 4 2>'" + err + "' </dev/null");
  ASSERT_EQ(r.exit_code, 0) << read_file(err);
  const auto pdf = inst.dir / "PRINT" / "SMITH.PDF";
  std::filesystem::copy_file(pdf, std::filesystem::path(VELDA_BINARY_DIR) / "appraisers_report.pdf",
                             std::filesystem::copy_options::overwrite_existing);
  const auto txt = inst.dir / "plain.txt";
  ASSERT_EQ(platform::run_child({"pdftotext", "-layout", pdf.string(), txt.string()}).exit_code, 0);
  const std::string plain = read_file(txt);
  // Typed texts, and figures only the calculations make: the cost approach's
  // areas and costs, the rent schedule's totals, a comparable's unit price.
  for (const char* shown : {"08852-1407", "210 Route 27, Kendall Park, NJ 08824-1180", "42RC00318700", "3,000",
                            "285,000", "317,800", "-79,450", "333,400"})
    EXPECT_NE(plain.find(shown), std::string::npos) << shown;
}
