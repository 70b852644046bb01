// Invariants of the three tables: their size and terminators, the order of
// their sections, every range inside its screen's field table, and no handler
// reached twice by one field.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <tuple>

#include "calc/cursor_rules.h"
#include "calc/grid_focus.h"
#include "calc/handler_tables.h"
#include "form/form.h"
#include "form/screen_directory.h"

namespace {

using calc::HandlerEntry;

// The field count of (section, page), 0 when the form has no such screen.
int fields_of(const form::Form& form, char section, int page) {
  const int screen = form::screen_at(section, page + 1);
  return screen < 0 ? 0 : static_cast<int>(form.field_table(screen).size());
}

void expect_in_bounds(std::span<const HandlerEntry> table) {
  const form::Form form;
  for (size_t i = 0; i + 1 < table.size(); ++i) {
    const HandlerEntry& e = table[i];
    SCOPED_TRACE(testing::Message() << "entry " << i << " " << e.section << " " << int(e.page));
    EXPECT_LE(e.first, e.last);
    EXPECT_LT(e.last, fields_of(form, e.section, e.page));
  }
}

void expect_terminated(std::span<const HandlerEntry> table) {
  ASSERT_FALSE(table.empty());
  EXPECT_EQ(table.back().section, 0);
  EXPECT_EQ(table.back().handler, &calc::keep_proposed);
  for (size_t i = 0; i + 1 < table.size(); ++i) EXPECT_NE(table[i].section, 0) << "entry " << i;
}

// Each section's entries stand together, so the table reads section by section.
template <class Entry>
void expect_sections_together(std::span<const Entry> table) {
  std::set<std::pair<char, int>> closed;
  for (size_t i = 0; i < table.size(); ++i) {
    const std::pair<char, int> here{table[i].section, table[i].page};
    if (i > 0 && std::pair<char, int>{table[i - 1].section, table[i - 1].page} != here)
      closed.insert({table[i - 1].section, table[i - 1].page});
    EXPECT_FALSE(closed.count(here)) << "entry " << i << " " << here.first << " " << here.second;
  }
}

// A handler that a field reached twice would run twice in one pass.
void expect_no_handler_twice(std::span<const HandlerEntry> table) {
  std::map<std::tuple<char, int, calc::FieldHandler>, std::set<int>> covered;
  for (size_t i = 0; i < table.size(); ++i) {
    const HandlerEntry& e = table[i];
    if (!e.handler) continue;
    auto& fields = covered[std::make_tuple(e.section, int(e.page), e.handler)];
    for (int f = e.first; f <= e.last; ++f) {
      const bool first_time = fields.insert(f).second;
      EXPECT_TRUE(first_time) << "entry " << i << " field " << f;
    }
  }
}

TEST(HandlerTables, AfterFieldTableHoldsTheWholeListing) {
  const auto table = calc::after_field_handlers();
  EXPECT_EQ(table.size(), 171u);  // 170 entries and the terminator
  expect_terminated(table);
  expect_in_bounds(table);
  expect_sections_together(table);
  expect_no_handler_twice(table);
}

TEST(HandlerTables, FieldEntryTableHoldsTheWholeListing) {
  const auto table = calc::field_entry_handlers();
  EXPECT_EQ(table.size(), 10u);
  expect_terminated(table);
  expect_in_bounds(table);
  expect_sections_together(table);
  expect_no_handler_twice(table);
}

TEST(HandlerTables, DisplayHooksHoldTheWholeListing) {
  const auto hooks = calc::screen_display_hooks();
  EXPECT_EQ(hooks.size(), 31u);
  expect_sections_together(hooks);
  const form::Form form;
  std::map<std::pair<char, int>, std::set<calc::DisplayRoutine>> seen;
  for (const calc::DisplayHookEntry& h : hooks) {
    EXPECT_GT(fields_of(form, h.section, h.page), 0) << h.section << " " << int(h.page);
    if (h.routine) {
      const bool first_time = seen[{h.section, h.page}].insert(h.routine).second;
      EXPECT_TRUE(first_time) << h.section;
    }
  }
}

// The grid focus runs last on the grid screens, after the prices of the field
// it may move away from, and first on the screens after the grids.
TEST(HandlerTables, GridFocusRunsLastOnTheGridsAndFirstAfterThem) {
  const auto table = calc::after_field_handlers();
  std::map<char, std::pair<size_t, size_t>> span_of;  // first and last entry of each page-0 section
  for (size_t i = 0; i < table.size(); ++i)
    if (table[i].page == 0 && table[i].section != 0) {
      auto [it, fresh] = span_of.try_emplace(table[i].section, i, i);
      it->second.second = i;
    }
  for (char s : std::string("FHIJK")) EXPECT_EQ(table[span_of[s].second].handler, &calc::column_focus_after_field) << s;
  for (char s : std::string("GL")) EXPECT_EQ(table[span_of[s].first].handler, &calc::column_focus_after_field) << s;
}

}  // namespace
