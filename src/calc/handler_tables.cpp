#include "calc/handler_tables.h"

#include <array>

#include "calc/cursor_rules.h"
#include "calc/grid_focus.h"

namespace calc {

namespace {

// section, page, first field, last field, handler; in recalculation order.
constexpr HandlerEntry kAfterFieldHandlers[] = {
    {'A', 0, 13, 13, property_rights_skip},
    {'C', 0, 8, 8, best_use_skip},
    {'C', 0, 11, 17, public_utility_skip},
    {'F', 0, 0, 104, column_focus_after_field},
    {'G', 0, 0, 0, column_focus_after_field},
    {'G', 1, 4, 4, enter_skips_one},
    {'H', 0, 1, 1, enter_skips_one},
    {'H', 0, 27, 27, enter_skips_one},
    {'H', 0, 0, 131, column_focus_after_field},
    {'I', 0, 0, 131, column_focus_after_field},
    {'J', 0, 0, 131, column_focus_after_field},
    {'K', 0, 0, 131, column_focus_after_field},
    {'L', 0, 0, 0, column_focus_after_field},
    {'M', 0, 0, 0, utility_expense_skip},
    {'M', 0, 2, 2, utility_expense_skip},
    {'M', 0, 4, 4, utility_expense_skip},
    {'M', 0, 6, 6, utility_expense_skip},
    {'O', 0, 4, 4, form_439_skip},
    {'P', 0, 6, 6, invoice_line_skip},
    {'P', 0, 8, 8, invoice_line_skip},
    {'P', 0, 10, 10, invoice_line_skip},
    {'P', 0, 12, 12, invoice_line_skip},
    {'P', 0, 14, 14, invoice_line_skip},
};

constexpr HandlerEntry kFieldEntryHandlers[] = {
    {'F', 0, 0, 104, column_focus_on_entry},
    {'H', 0, 0, 131, column_focus_on_entry},
    {'I', 0, 0, 131, column_focus_on_entry},
    {'J', 0, 0, 131, column_focus_on_entry},
    {'K', 0, 0, 131, column_focus_on_entry},
};

// section, page, routine; none yet.
constexpr std::array<DisplayHookEntry, 0> kScreenDisplayHooks = {};

}  // namespace

std::span<const HandlerEntry> after_field_handlers() { return kAfterFieldHandlers; }
std::span<const HandlerEntry> field_entry_handlers() { return kFieldEntryHandlers; }
std::span<const DisplayHookEntry> screen_display_hooks() { return kScreenDisplayHooks; }

}  // namespace calc
