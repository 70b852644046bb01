/*
 * Works out which values an older file lacks and renumbers them for the current layout. The table
 * must be in ascending version order, since the entries from the old version up to the current one
 * are taken as one slice. The cursor then consumes the sorted plan one value per call.
 */
#include "report/conversion_plan.h"

#include <algorithm>

namespace report {

std::optional<ConversionPlan> conversion_plan(int old_version, int current_version,
                                              std::span<const AddedFields> table) {
  size_t n = 0;
  while (n < table.size() && table[n].version != 0) ++n;
  auto entries = table.first(n);
  if (old_version == current_version) return ConversionPlan{};
  if (old_version > current_version) return std::nullopt;

  size_t first = 0;
  while (first < entries.size() && entries[first].version < old_version) ++first;
  if (first == entries.size() || entries[first].version != old_version) return std::nullopt;

  // Entries from the old version up to (not including) the current one.
  size_t last = first;
  while (last < entries.size() && entries[last].version < current_version) ++last;

  ConversionPlan plan;
  for (size_t e = first; e < last; ++e) {
    size_t group = e;
    while (group > first && entries[group - 1].version == entries[e].version) --group;
    // Shift the position by every insertion before it, one version at a time.
    int p = entries[e].position;
    int total = 0;
    // With {1,5,2} and {2,3,1}, going from version 1 to 3, position 5 moves to 6 because version 2
    // put one value before it; the plan is {3,1}, {6,2}. Shifts wait for the end of a version
    // because its positions share one layout.
    for (size_t r = group; r < last; ++r) {
      if (entries[r].position < p) total += entries[r].count;
      if (r + 1 == last || entries[r + 1].version > entries[r].version) {
        p += total;
        total = 0;
      }
    }
    p += total;
    PlanEntry entry{p, entries[e].count};
    auto at = std::upper_bound(plan.begin(), plan.end(), entry,
                               [](const PlanEntry& a, const PlanEntry& b) { return a.position < b.position; });
    plan.insert(at, entry);
  }
  return plan;
}

// used_ counts calls within a run, so a repeated or skipped sequence number would shift the rest:
// {6,2} answers true for 6 and 7.
bool PlanCursor::missing(int sequence) {
  while (next_ < plan_.size() && plan_[next_].count <= 0) ++next_;
  if (next_ == plan_.size() || plan_[next_].position > sequence) return false;
  if (++used_ >= plan_[next_].count) {
    ++next_;
    used_ = 0;
  }
  return true;
}

}  // namespace report
