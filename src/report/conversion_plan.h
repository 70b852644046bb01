#pragma once
// Which fields a file of an older version lacks. Reports, addendum files and
// the extraction from another report share this routine with their own tables.
#include <optional>
#include <span>
#include <vector>

namespace report {

// Fields that one version added: `count` values at `position`, counted in the
// layout of that version before any later insertion.
struct AddedFields {
  int version;
  int position;
  int count;
};

// A run of values that the old file does not hold, in the current numbering.
struct PlanEntry {
  int position;
  int count;
  bool operator==(const PlanEntry&) const = default;
};

using ConversionPlan = std::vector<PlanEntry>;

// The plan for a file of `old_version`, sorted by position. Empty when the file
// is already current; nullopt when no table entry covers that version. A table
// may end with a {0, 0, 0} entry; it and anything after it are ignored.
std::optional<ConversionPlan> conversion_plan(int old_version, int current_version, std::span<const AddedFields> table);

// Walks a plan value by value: tells for each sequence number whether the old
// file holds it.
class PlanCursor {
 public:
  explicit PlanCursor(ConversionPlan plan) : plan_(std::move(plan)) {}
  // True when the value at `sequence` is missing from the old file. Call once
  // per value, in ascending order.
  bool missing(int sequence);

 private:
  ConversionPlan plan_;
  size_t next_ = 0;
  int used_ = 0;
};

}  // namespace report
