// The tables hold only the handlers that exist, in the recalculation order of
// the full listing below. A listed entry without a handler is one still to
// come; filling one in here is how a new handler takes its place.
#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>
#include <vector>

#include "calc/cursor_rules.h"
#include "calc/grid_focus.h"
#include "calc/handler_tables.h"

namespace {

using calc::FieldHandler;

struct Listed {
  char section;
  int page;
  int first;
  int last;
  FieldHandler handler;
};
using Listing = std::vector<Listed>;
using Ranges = std::initializer_list<std::pair<int, int>>;

void add(Listing& l, char s, int page, Ranges ranges, FieldHandler h = nullptr) {
  for (auto [first, last] : ranges) l.push_back({s, page, first, last, h});
}
void add(Listing& l, char s, int page, std::initializer_list<int> fields, FieldHandler h = nullptr) {
  for (int f : fields) l.push_back({s, page, f, f, h});
}

// One comparable column of the market grid; J and K add 33 and 66.
void comparable(Listing& l, char s, int d) {
  add(l, s, 0, {35 + d, 35 + d, 35 + d, 35 + d});
  add(l, s, 0, {41 + d, 45 + d, 49 + d, 53 + d});
  add(l, s, 0, Ranges{{41 + d, 42 + d}, {45 + d, 46 + d}, {49 + d, 50 + d}, {53 + d, 54 + d}});
  add(l, s, 0, {60 + d, 61 + d});
  add(l, s, 0, Ranges{{41 + d, 57 + d}});
  add(l, s, 0, Ranges{{0, 131}}, calc::column_focus_after_field);
}

Listing after_field_listing() {
  Listing l;
  add(l, 'A', 0, {4, 10, 11, 17});
  add(l, 'A', 0, {13}, calc::property_rights_skip);
  add(l, 'B', 0, Ranges{{6, 12}, {6, 11}, {12, 12}, {6, 13}, {14, 14}, {28, 33}});
  add(l, 'B', 1, Ranges{{0, 57}});
  add(l, 'C', 0, {0, 2});
  add(l, 'C', 0, {8}, calc::best_use_skip);
  add(l, 'C', 0, Ranges{{11, 17}}, calc::public_utility_skip);
  add(l, 'D', 1, Ranges{{16, 19}});
  add(l, 'D', 2, Ranges{{0, 38}});
  add(l, 'E', 0, Ranges{{0, 19}, {0, 19}, {0, 26}, {0, 27}, {28, 28}, {28, 28}, {32, 32}, {30, 32}, {33, 35},
                        {30, 35}, {0, 36}, {0, 38}, {0, 41}});
  add(l, 'F', 0, Ranges{{0, 104}, {0, 104}, {10, 30}, {45, 65}, {80, 100}});
  add(l, 'F', 0, Ranges{{0, 104}}, calc::column_focus_after_field);
  add(l, 'G', 0, {0}, calc::column_focus_after_field);
  add(l, 'G', 0, {14, 27, 40, 53, 14, 27, 40, 53});
  add(l, 'G', 0, Ranges{{14, 15}, {27, 28}, {40, 41}, {53, 54}});
  add(l, 'G', 0, {17, 30, 43, 56, 15, 28, 41, 54, 18, 31, 44, 57});
  add(l, 'G', 0, Ranges{{19, 20}, {32, 33}, {45, 46}, {58, 59}, {22, 23}, {35, 36}, {48, 49}, {61, 62}, {14, 65}});
  add(l, 'G', 1, {1, 4});
  add(l, 'G', 1, {4}, calc::enter_skips_one);
  add(l, 'G', 1, {6, 6});
  add(l, 'H', 0, {1}, calc::enter_skips_one);
  add(l, 'H', 0, {2, 2, 2, 2, 27, 27});
  add(l, 'H', 0, {27}, calc::enter_skips_one);
  add(l, 'H', 0, {28, 28});
  add(l, 'H', 0, Ranges{{0, 131}}, calc::column_focus_after_field);
  comparable(l, 'I', 0);
  comparable(l, 'J', 33);
  comparable(l, 'K', 66);
  add(l, 'L', 0, {0}, calc::column_focus_after_field);
  add(l, 'L', 0, Ranges{{0, 9}});
  add(l, 'M', 0, Ranges{{0, 33}});
  add(l, 'M', 0, {0, 2, 4, 6}, calc::utility_expense_skip);
  add(l, 'M', 0, {8, 13, 18, 24, 28, 9, 14, 19, 25, 29});
  add(l, 'M', 0, Ranges{{0, 33}});
  add(l, 'O', 0, {4}, calc::form_439_skip);
  add(l, 'N', 0, Ranges{{0, 89}, {90, 100}});
  add(l, 'P', 0, {7, 9, 11, 13, 15});
  add(l, 'P', 0, {6, 8, 10, 12, 14}, calc::invoice_line_skip);
  add(l, 'P', 0, Ranges{{16, 17}, {15, 19}});
  add(l, 'Q', 0, Ranges{{2, 5}});
  add(l, 'S', 0, Ranges{{1, 3}});
  return l;
}

Listing field_entry_listing() {
  Listing l;
  add(l, 'F', 0, Ranges{{0, 104}}, calc::column_focus_on_entry);
  add(l, 'G', 0, Ranges{{0, 70}});
  for (char s : {'H', 'I', 'J', 'K'}) add(l, s, 0, Ranges{{0, 131}}, calc::column_focus_on_entry);
  add(l, 'M', 0, Ranges{{0, 33}});
  add(l, 'N', 0, Ranges{{0, 89}});
  add(l, 'Q', 0, Ranges{{3, 5}});
  return l;
}

// The entries of the listing that have a handler, in listing order, must be
// the table exactly.
void expect_table_follows(std::span<const calc::HandlerEntry> table, const Listing& listing) {
  std::vector<Listed> present;
  for (const Listed& e : listing)
    if (e.handler) present.push_back(e);
  ASSERT_EQ(table.size(), present.size());
  for (size_t i = 0; i < table.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "entry " << i << " " << present[i].section << " " << present[i].page << " "
                                    << present[i].first << "-" << present[i].last);
    EXPECT_EQ(table[i].section, present[i].section);
    EXPECT_EQ(table[i].page, present[i].page);
    EXPECT_EQ(table[i].first, present[i].first);
    EXPECT_EQ(table[i].last, present[i].last);
    EXPECT_EQ(table[i].handler, present[i].handler);
  }
}

TEST(HandlerTables, AfterFieldEntriesFollowTheRecalculationOrder) {
  expect_table_follows(calc::after_field_handlers(), after_field_listing());
}

TEST(HandlerTables, FieldEntryEntriesFollowTheListing) {
  expect_table_follows(calc::field_entry_handlers(), field_entry_listing());
}

TEST(HandlerTables, NoDisplayHookBeforeItsRoutineExists) { EXPECT_TRUE(calc::screen_display_hooks().empty()); }

}  // namespace
