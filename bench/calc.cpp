// One full recalculation pass on a fully filled report: every after-field
// entry forced (key -3) in table order, then every display hook, each on the
// screen it belongs to. CPU time per pass with the display on (fields
// repainted through the screens' painter) and off.
#include <time.h>

#include <cstdio>
#include <cstring>
#include <memory>

#include "calc/calc_context.h"
#include "calc/dispatch.h"
#include "calc/field_access.h"
#include "calc/handler_support.h"
#include "calc/handler_tables.h"
#include "form/editor_position.h"
#include "form/field_types.h"
#include "form/screen_directory.h"
#include "platform/block.h"
#include "platform/headless.h"
#include "screens/grid_cells.h"

namespace {

// Every question a handler asks is answered No.
class AnswersNo : public platform::Headless {
 public:
  using Headless::Headless;
  // A key is ready at once and it is 'n', so a handler that waits for an answer cannot hold up the
  // pass.
  bool key_ready() override { return true; }
  uint16_t read_key() override { return 'n'; }
  bool wait_key_ready(int) override { return true; }
};

// CPU time of the whole process in microseconds, so time spent waiting is left out: 2 s and
// 500,000 ns give 2,000,500.
double cpu_us() {
  timespec ts{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return ts.tv_sec * 1e6 + ts.tv_nsec / 1e3;
}

// The screen of a table entry's section and page.
void stand_on(calc::CalcContext& ctx, char section, int page, int field) {
  // screen_at takes the page plus one, while the position keeps the table's own page number.
  const int screen = form::screen_at(section, page + 1);
  ctx.pos.screen = screen;
  ctx.pos.section = section;
  ctx.pos.page = page;
  ctx.pos.field = field;
  ctx.pos.stop_count = form::stop_count(ctx.form.field_table(screen));
  ctx.pos.grid_column = form::grid_column_of(screen);
  // Comes last because it is given only the context and so can see just the position already
  // stored there.
  calc::refresh_field_access(ctx);
}

void fill(form::FieldValues& values, const form::Form& form) {
  for (int t = 0; t < form::kTableCount; ++t) {
    const auto fields = form.table(t);
    for (size_t i = 0; i < fields.size(); ++i) {
      const int type = fields[i].type();
      // Check fields get a mark, text fields two numbers with a space between, and the rest a
      // plain number.
      const char* text = form::is_check_type(type) ? "X" : type == form::kText ? "2 1" : "120";
      values.set(form::FieldRef{t, static_cast<int>(i)}, text);
    }
  }
  // These fields need particular values, so they are set after the loop, which would overwrite
  // them.
  for (const char* id : {"S-1-3", "S-1-4"}) values.set_by_id(id, "Y");
  values.set_by_id("S-1-2", "500");
  for (const char* id : {"G-1-16", "G-1-29", "G-1-42", "G-1-55", "F-1-11", "F-1-16", "F-1-21", "F-1-26"})
    values.set_by_id(id, "5 2 1.5");
}

void one_pass(calc::CalcContext& ctx) {
  for (const calc::HandlerEntry& e : calc::after_field_handlers()) {
    // Rows without a handler or a section have nothing to call and no screen to stand on.
    if (!e.handler || e.section == 0) continue;
    stand_on(ctx, e.section, e.page, e.first);
    // The copy equals the field's present text, so the entry looks unedited, and the forced key is
    // what marks the call as a full recalculation.
    ctx.pre_edit_copy = calc::field_text(ctx, calc::field_here(ctx, e.first));
    calc::scratch_reset(ctx);
    // The position holds the field number as the table has it, but the handler is passed that
    // number plus one.
    e.handler(ctx, e.first + 1, calc::kForced);
    // Cleared so that a beep noted by one handler does not carry over to the next.
    ctx.one_beep = false;
  }
  for (const calc::DisplayHookEntry& h : calc::screen_display_hooks()) {
    if (!h.routine) continue;
    // A hook belongs to a whole screen, so no field is current: -1.
    stand_on(ctx, h.section, h.page, -1);
    calc::scratch_reset(ctx);
    h.routine(ctx, h.page, h.section);
  }
}

}  // namespace

int main() {
  constexpr int kPasses = 2000;
  auto block = platform::Block::in_memory();
  block->settings().byte(platform::setting_at::carry_forward_mode) = 2;  // replace: no questions
  block->settings().byte(platform::setting_at::economic_life) = 60;
  std::strcpy(reinterpret_cast<char*>(block->settings().data() + platform::setting_at::zero_texts), "0");
  platform::Video video;
  AnswersNo backend(video);
  console::Console con(backend, block->settings());
  form::Form form;
  form::FieldValues values(form);
  values.allocate_values();
  fill(values, form);
  form::EditorPosition position;
  calc::CalcContext ctx(con, form, values, position);
  // The painter holds ctx by reference, so ctx must live as long as the painter can be called.
  ctx.paint_field = [&ctx](form::FieldRef f) { screens::draw_shown_field(ctx, f.table, f.field); };

  for (uint16_t display : {uint16_t{1}, uint16_t{0}}) {
    ctx.display_on = display;
    // This pass is not timed, so the first computing of the values stays out of the average.
    one_pass(ctx);  // warm up
    const double before = cpu_us();
    for (int i = 0; i < kPasses; ++i) one_pass(ctx);
    const double per_pass = (cpu_us() - before) / kPasses;
    std::printf("calc: display_on %d: %.1f us CPU per full pass (%zu after-field entries, %zu hooks)\n", display,
                per_pass, calc::after_field_handlers().size() - 1, calc::screen_display_hooks().size());
  }
  return 0;
}
