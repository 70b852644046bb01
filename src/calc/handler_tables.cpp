/*
 * Binds field handlers and display routines to a section, a page and, for the handlers, a range of
 * fields, in three constant tables that the accessors at the end hand out as spans. One field may
 * match several rows, and their order decides which results are ready for the next handler. On
 * page 0 of section E, leaving field 33 matches amount_to_percent, total_depreciation,
 * depreciated_value, indicated_value and land_value_ratio, in that order. Moving a row can
 * therefore change computed values, not just the layout of the table.
 */
#include "calc/handler_tables.h"

#include "calc/building_area.h"
#include "calc/checks.h"
#include "calc/cost_approach.h"
#include "calc/cursor_rules.h"
#include "calc/expenses.h"
#include "calc/grid_focus.h"
#include "calc/market_grid.h"
#include "calc/rent_checks.h"
#include "calc/rent_schedule.h"
#include "calc/rental_comparables.h"
#include "calc/site_area.h"

namespace calc {

// Stands in the closing row of both handler tables, so that row holds a callable function and not
// a null pointer, which would mean a handler not built yet. It ignores the key and leaves the
// context as it is: a proposed field 15 comes back as 15. It is outside the unnamed namespace
// because the header declares it for other files.
int keep_proposed(CalcContext&, int proposed, int) { return proposed; }

namespace {

// section, page, first field, last field, handler; in recalculation order.
// Each section's handlers are named in its own header.
constexpr HandlerEntry kAfterFieldHandlers[] = {
    {'A', 0, 4, 4, address_to_grid},
    {'A', 0, 10, 10, price_to_grid},
    {'A', 0, 11, 11, date_to_grid},
    {'A', 0, 17, 17, taxes_to_expenses},
    {'A', 0, 13, 13, property_rights_skip},

    {'B', 0, 6, 12, land_use_total},
    {'B', 0, 6, 11, land_use_skip},
    {'B', 0, 12, 12, other_land_use_skip},
    {'B', 0, 6, 13, land_use_message},
    {'B', 0, 14, 14, land_use_change_skip},
    {'B', 0, 28, 33, neighbourhood_range_checks},
    {'B', 1, 0, 57, neighbourhood_rating_marks},

    {'C', 0, 0, 0, site_area},
    {'C', 0, 2, 2, site_area},
    {'C', 0, 8, 8, best_use_skip},
    {'C', 0, 11, 17, public_utility_skip},

    {'D', 1, 16, 19, age_life},
    {'D', 2, 0, 38, improvement_rating_marks},

    {'E', 0, 0, 19, line_products},
    {'E', 0, 0, 19, gross_building_area},
    {'E', 0, 0, 26, cost_new},
    {'E', 0, 0, 27, depreciation_from_cost},
    {'E', 0, 28, 28, depreciation_choice},
    {'E', 0, 28, 28, depreciation_amount_skip},
    {'E', 0, 32, 32, depreciation_percent_skip},
    {'E', 0, 30, 32, percent_to_amount},
    {'E', 0, 33, 35, amount_to_percent},
    {'E', 0, 30, 35, total_depreciation},
    {'E', 0, 0, 36, depreciated_value},
    {'E', 0, 0, 38, indicated_value},
    {'E', 0, 0, 41, land_value_ratio},

    {'F', 0, 0, 104, rent_per_sqft},
    {'F', 0, 0, 104, rent_per_room},
    {'F', 0, 10, 30, rental_grid_keys},
    {'F', 0, 45, 65, rental_grid_keys},
    {'F', 0, 80, 100, rental_grid_keys},
    {'F', 0, 0, 104, column_focus_after_field},

    {'G', 0, 0, 0, column_focus_after_field},
    {'G', 0, 14, 14, total_units},
    {'G', 0, 27, 27, total_units},
    {'G', 0, 40, 40, total_units},
    {'G', 0, 53, 53, total_units},
    {'G', 0, 14, 14, units_to_grid},
    {'G', 0, 27, 27, units_to_grid},
    {'G', 0, 40, 40, units_to_grid},
    {'G', 0, 53, 53, units_to_grid},
    {'G', 0, 14, 15, total_rooms},
    {'G', 0, 27, 28, total_rooms},
    {'G', 0, 40, 41, total_rooms},
    {'G', 0, 53, 54, total_rooms},
    {'G', 0, 17, 17, forecast_per_sqft},
    {'G', 0, 30, 30, forecast_per_sqft},
    {'G', 0, 43, 43, forecast_per_sqft},
    {'G', 0, 56, 56, forecast_per_sqft},
    {'G', 0, 15, 15, rooms_to_grid},
    {'G', 0, 28, 28, rooms_to_grid},
    {'G', 0, 41, 41, rooms_to_grid},
    {'G', 0, 54, 54, rooms_to_grid},
    {'G', 0, 18, 18, total_vacancies},
    {'G', 0, 31, 31, total_vacancies},
    {'G', 0, 44, 44, total_vacancies},
    {'G', 0, 57, 57, total_vacancies},
    {'G', 0, 19, 20, actual_total},
    {'G', 0, 32, 33, actual_total},
    {'G', 0, 45, 46, actual_total},
    {'G', 0, 58, 59, actual_total},
    {'G', 0, 22, 23, forecast_total},
    {'G', 0, 35, 36, forecast_total},
    {'G', 0, 48, 49, forecast_total},
    {'G', 0, 61, 62, forecast_total},
    {'G', 0, 14, 65, rent_schedule_keys},
    {'G', 1, 1, 1, other_income},
    {'G', 1, 4, 4, vacancy_amount},
    {'G', 1, 4, 4, enter_skips_one},
    {'G', 1, 6, 6, vacancy_amount},
    {'G', 1, 6, 6, gross_rent_to_grid},

    {'H', 0, 1, 1, enter_skips_one},
    {'H', 0, 2, 2, rent_multiplier},
    {'H', 0, 2, 2, price_per_unit},
    {'H', 0, 2, 2, price_per_room},
    {'H', 0, 2, 2, price_per_sqft},
    {'H', 0, 27, 27, gba_to_value_indication},
    {'H', 0, 27, 27, price_per_sqft},
    {'H', 0, 27, 27, enter_skips_one},
    {'H', 0, 28, 28, rent_multiplier},
    {'H', 0, 28, 28, rent_to_value_indication},
    {'H', 0, 0, 131, column_focus_after_field},

    // Comparable #1; J and K are the same with 33 and 66 added.
    {'I', 0, 35, 35, rent_multiplier},
    {'I', 0, 35, 35, price_per_unit},
    {'I', 0, 35, 35, price_per_room},
    {'I', 0, 35, 35, price_per_sqft},
    {'I', 0, 41, 41, price_per_unit},
    {'I', 0, 45, 45, price_per_unit},
    {'I', 0, 49, 49, price_per_unit},
    {'I', 0, 53, 53, price_per_unit},
    {'I', 0, 41, 42, price_per_room},
    {'I', 0, 45, 46, price_per_room},
    {'I', 0, 49, 50, price_per_room},
    {'I', 0, 53, 54, price_per_room},
    {'I', 0, 60, 60, price_per_sqft},
    {'I', 0, 61, 61, rent_multiplier},
    {'I', 0, 41, 57, unit_line_keys},
    {'I', 0, 0, 131, column_focus_after_field},

    {'J', 0, 68, 68, rent_multiplier},
    {'J', 0, 68, 68, price_per_unit},
    {'J', 0, 68, 68, price_per_room},
    {'J', 0, 68, 68, price_per_sqft},
    {'J', 0, 74, 74, price_per_unit},
    {'J', 0, 78, 78, price_per_unit},
    {'J', 0, 82, 82, price_per_unit},
    {'J', 0, 86, 86, price_per_unit},
    {'J', 0, 74, 75, price_per_room},
    {'J', 0, 78, 79, price_per_room},
    {'J', 0, 82, 83, price_per_room},
    {'J', 0, 86, 87, price_per_room},
    {'J', 0, 93, 93, price_per_sqft},
    {'J', 0, 94, 94, rent_multiplier},
    {'J', 0, 74, 90, unit_line_keys},
    {'J', 0, 0, 131, column_focus_after_field},

    {'K', 0, 101, 101, rent_multiplier},
    {'K', 0, 101, 101, price_per_unit},
    {'K', 0, 101, 101, price_per_room},
    {'K', 0, 101, 101, price_per_sqft},
    {'K', 0, 107, 107, price_per_unit},
    {'K', 0, 111, 111, price_per_unit},
    {'K', 0, 115, 115, price_per_unit},
    {'K', 0, 119, 119, price_per_unit},
    {'K', 0, 107, 108, price_per_room},
    {'K', 0, 111, 112, price_per_room},
    {'K', 0, 115, 116, price_per_room},
    {'K', 0, 119, 120, price_per_room},
    {'K', 0, 126, 126, price_per_sqft},
    {'K', 0, 127, 127, rent_multiplier},
    {'K', 0, 107, 123, unit_line_keys},
    {'K', 0, 0, 131, column_focus_after_field},

    {'L', 0, 0, 0, column_focus_after_field},
    {'L', 0, 0, 9, value_indication},

    {'M', 0, 0, 33, expense_group_sums},
    {'M', 0, 0, 0, utility_expense_skip},
    {'M', 0, 2, 2, utility_expense_skip},
    {'M', 0, 4, 4, utility_expense_skip},
    {'M', 0, 6, 6, utility_expense_skip},
    {'M', 0, 8, 8, total_actual},
    {'M', 0, 13, 13, total_actual},
    {'M', 0, 18, 18, total_actual},
    {'M', 0, 24, 24, total_actual},
    {'M', 0, 28, 28, total_actual},
    {'M', 0, 9, 9, total_forecast},
    {'M', 0, 14, 14, total_forecast},
    {'M', 0, 19, 19, total_forecast},
    {'M', 0, 25, 25, total_forecast},
    {'M', 0, 29, 29, total_forecast},
    {'M', 0, 0, 33, expense_label_marks},

    {'O', 0, 4, 4, form_439_skip},

    {'N', 0, 0, 89, area_lines},
    {'N', 0, 90, 100, category_box_check},

    {'P', 0, 7, 7, invoice_total},
    {'P', 0, 9, 9, invoice_total},
    {'P', 0, 11, 11, invoice_total},
    {'P', 0, 13, 13, invoice_total},
    {'P', 0, 15, 15, invoice_total},
    {'P', 0, 6, 6, invoice_line_skip},
    {'P', 0, 8, 8, invoice_line_skip},
    {'P', 0, 10, 10, invoice_line_skip},
    {'P', 0, 12, 12, invoice_line_skip},
    {'P', 0, 14, 14, invoice_line_skip},
    {'P', 0, 16, 17, invoice_tax},
    {'P', 0, 15, 19, invoice_amount_due},

    {'Q', 0, 2, 5, client_to_lender},

    {'S', 0, 1, 3, cost_options},

    {0, 0, 0, 0, keep_proposed},
};

constexpr HandlerEntry kFieldEntryHandlers[] = {
    {'F', 0, 0, 104, column_focus_on_entry}, {'G', 0, 0, 70, rent_heading_marks},
    {'H', 0, 0, 131, column_focus_on_entry}, {'I', 0, 0, 131, column_focus_on_entry},
    {'J', 0, 0, 131, column_focus_on_entry}, {'K', 0, 0, 131, column_focus_on_entry},
    {'M', 0, 0, 33, expense_label_marks},    {'N', 0, 0, 89, area_line_entry},
    {'Q', 0, 3, 5, client_address_entry},    {0, 0, 0, 0, keep_proposed},
};

// section, page, routine; in the order they run.
constexpr DisplayHookEntry kScreenDisplayHooks[] = {
    {'B', 1, show_neighbourhood_ratings},
    {'B', 2, land_usage_note},
    {'B', 2, neighbourhood_exceptions_note},
    {'D', 2, show_improvement_ratings},
    {'E', 0, show_land_value_ratio},
    {'F', 0, rental_rooms_check},
    {'G', 0, units_check},
    {'G', 0, rooms_check},
    {'G', 0, vacancy_check},
    {'G', 0, actual_rents_check},
    {'G', 0, forecast_rents_check},
    {'H', 0, vacancy_check},
    {'H', 0, units_check},
    {'H', 0, rooms_check},
    {'H', 0, forecast_rents_check},
    {'I', 0, vacancy_check},
    {'I', 0, units_check},
    {'I', 0, rooms_check},
    {'I', 0, forecast_rents_check},
    {'J', 0, vacancy_check},
    {'J', 0, units_check},
    {'J', 0, rooms_check},
    {'J', 0, forecast_rents_check},
    {'K', 0, vacancy_check},
    {'K', 0, units_check},
    {'K', 0, rooms_check},
    {'K', 0, forecast_rents_check},
    {'L', 0, units_check},
    {'L', 0, rooms_check},
    {'L', 0, forecast_rents_check},
    {'N', 0, show_building_areas},
};

}  // namespace

// The span views a constant array that lives as long as the program, so it may be kept. A row
// holds one unbroken range, so a handler for scattered fields has several rows: total_units has
// 14, 27, 40 and 53, one per unit line, 13 apart. Leaving field 14 of G matches total_units,
// units_to_grid, total_rooms and last rent_schedule_keys, which only picks the next field. The
// rows of I, J and K differ by 33 (price at 35, 68 and 101), so a change for one comparable has to
// be made in all three.
std::span<const HandlerEntry> after_field_handlers() { return kAfterFieldHandlers; }
// The size includes the closing row: nine bound rows and the terminator make ten, so a loop over
// the whole span meets section 0 too.
std::span<const HandlerEntry> field_entry_handlers() { return kFieldEntryHandlers; }
// This table has no closing row, so a loop over it must be bounded by the span's size; looking for
// section 0 would run past the end. A row names a single screen, so a check shown on several
// screens is repeated for each and learns from its section argument which one was drawn. G gets
// all five rent checks, H to K leave out actual_rents_check, and L also leaves out vacancy_check.
std::span<const DisplayHookEntry> screen_display_hooks() { return kScreenDisplayHooks; }

}  // namespace calc
