// The client of the cover letter carried to the lender fields of A-1.
#include <string>

#include "calc/carry_forward.h"
#include "calc/checks.h"
#include "calc/field_access.h"
#include "console/text_utils.h"

namespace calc {

namespace {

constexpr int kClientName = 2, kFirstAddress = 3, kLastAddress = 5;  // Q-1-3, Q-1-4..6
constexpr std::string_view kLenderTitle = "**** LENDER INFORMATION ****";

// client_address_flags
constexpr uint8_t kEntered = 1;        // the address lines were entered
constexpr uint8_t kLenderMatched = 2;  // A-1-22 held the joined address then
constexpr uint8_t kChanged = 4;        // an address line changed

Field q1(int index) { return field_on(form::screen_at('Q', 1), index); }

bool in_address(int index) { return index >= kFirstAddress && index <= kLastAddress; }

std::string trimmed(std::string_view text) {
  std::string out(console::skip_blanks(text));
  console::trim_right(out);
  return out;
}

std::string client_address(const CalcContext& ctx) {
  return joined_address(field_text(ctx, q1(kFirstAddress)), field_text(ctx, q1(kFirstAddress + 1)),
                        field_text(ctx, q1(kLastAddress)));
}

std::string_view label_of(const CalcContext& ctx, Field f) {
  const form::FieldRecord* r = ctx.form.field(f);
  return r ? r->label : std::string_view{};
}

}  // namespace

std::string joined_address(std::string_view first, std::string_view second, std::string_view third) {
  std::string out = trimmed(first);
  const std::string_view rest = console::skip_blanks(second);
  if (!out.empty() && out.back() != ',' && !rest.empty()) out += ',';
  out += ' ';
  out += rest;
  console::trim_right(out);
  out += ' ';
  out += console::skip_blanks(third);
  console::trim_right(out);
  return out;
}

int client_address_entry(CalcContext& ctx, int proposed, int) {
  // Coming from outside the lines, however the cursor left them last time,
  // starts afresh: old flags would take a lender address typed by hand since
  // for a carried one.
  if (!in_address(ctx.pos.field)) ctx.client_address_flags = 0;
  if (ctx.client_address_flags & kEntered) return proposed;
  ctx.client_address_flags = kEntered;
  const Field lender = field_named("A-1-22");
  const form::FieldRecord* r = ctx.form.field(lender);
  const size_t width = r ? r->width : 0;
  if (client_address(ctx).substr(0, width) == std::string_view(field_text(ctx, lender)).substr(0, width))
    ctx.client_address_flags |= kLenderMatched;
  return proposed;
}

int client_to_lender(CalcContext& ctx, int proposed, int) {
  const int here = ctx.pos.field;
  if (here == kClientName) {
    if (field_changed(ctx)) {
      const Field lender = field_named("A-1-21");
      carry_forward(ctx, lender, trimmed(field_text(ctx, q1(kClientName))), trimmed(ctx.pre_edit_copy), "A-1-21",
                    kLenderTitle, label_of(ctx, lender));
    }
    return proposed;
  }
  if (!in_address(here)) return proposed;
  if (field_changed(ctx)) ctx.client_address_flags |= kChanged;
  if (in_address(proposed)) return proposed;
  if (ctx.client_address_flags & kChanged) {
    const Field lender = field_named("A-1-22");
    const std::string address = client_address(ctx);
    // A lender address that no longer matches counts as typed by hand.
    const std::string old = (ctx.client_address_flags & kLenderMatched) ? field_text(ctx, lender) : address;
    carry_forward(ctx, lender, address, old, "A-1-22", kLenderTitle, label_of(ctx, lender));
  }
  ctx.client_address_flags = 0;
  return proposed;
}

}  // namespace calc
