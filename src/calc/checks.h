#pragma once
// Neighbourhood land use, range checks and ratings (B-1, B-2, B-3, D-3), the
// invoice (P-1) and the client letter.
#include <string>
#include <string_view>

#include "calc/handler_tables.h"

namespace calc {

// The message place of B-1 (row 24, column 43) and the notes of B-3.
inline constexpr std::string_view kLandUseOverText = "Total Land Usage Over 100%";
inline constexpr std::string_view kValueRangeText = "Predominant Value Out of Range";
inline constexpr std::string_view kAgeRangeText = "Predominant Age Out of Range";
inline constexpr std::string_view kLandUseUnderText = "Note Total Land Usage Under 100%";
inline constexpr std::string_view kExceptionsText = "Note Neighborhood Analysis Exceptions";

// neighbourhood_checks.cpp
int land_use_total(CalcContext& ctx, int proposed, int key);                   // B-1-7..13 -> B-1-53
int land_use_skip(CalcContext& ctx, int proposed, int key);                    // total 100: on to B-1-15
int other_land_use_skip(CalcContext& ctx, int proposed, int key);              // "Other" 0: past its text
int land_use_message(CalcContext& ctx, int proposed, int key);                 // over 100: message, stays
int land_use_change_skip(CalcContext& ctx, int proposed, int key);             // B-1-15 alone: past From/to
int neighbourhood_range_checks(CalcContext& ctx, int proposed, int key);       // B-1-29..34
int neighbourhood_rating_marks(CalcContext& ctx, int proposed, int key);       // B-2 row left
int improvement_rating_marks(CalcContext& ctx, int proposed, int key);         // D-3 row left
void show_neighbourhood_ratings(CalcContext& ctx, int page, char section);     // B-2 drawn
void show_improvement_ratings(CalcContext& ctx, int page, char section);       // D-3 drawn
void land_usage_note(CalcContext& ctx, int page, char section);                // B-3 drawn
void neighbourhood_exceptions_note(CalcContext& ctx, int page, char section);  // B-3 drawn

// invoice.cpp
int invoice_total(CalcContext& ctx, int proposed, int key);       // P-1-17, then tax and due
int invoice_tax(CalcContext& ctx, int proposed, int key);         // P-1-19
int invoice_amount_due(CalcContext& ctx, int proposed, int key);  // P-1-21

// client_letter.cpp
int client_to_lender(CalcContext& ctx, int proposed, int key);      // Q-1-3..6 -> A-1-21/22
int client_address_entry(CalcContext& ctx, int proposed, int key);  // field entry of Q-1-4..6
// The three address lines as one, the way A-1-22 holds them.
std::string joined_address(std::string_view first, std::string_view second, std::string_view third);

}  // namespace calc
