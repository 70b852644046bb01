#include "tamsu/queue/queue_save.h"

#include <cerrno>

#include "report/report_claim.h"

namespace tamsu {

namespace {

// The whole read-modify-write under the report's claim: the file is read
// again, so that what another program saved since TAMSU read it stays; only
// the state line is TAMSU's.
report::SaveResult save_under_claim(PrintContext& ctx, bool& in_use) {
  const platform::DosFs& fs = ctx.program.fs;
  const std::string ext = ctx.program.settings().report_ext();
  report::ReportClaim claim;
  in_use = claim.take(fs, ctx.report_path) == report::ClaimResult::in_use;
  if (in_use) {
    ctx.report.save_error = EBUSY;
    return report::SaveResult::write_failed;
  }
  form::FieldValues values(ctx.values.form());
  values.allocate_values();
  form::EditorPosition position;
  report::Report now(values, position);
  const report::LoadResult load = report::load_report(now, fs, ctx.report_path);
  if (load == report::LoadResult::missing) return report::write_report(ctx.report, fs, ctx.report_path, ext);
  if (load != report::LoadResult::loaded) {
    ctx.report.save_error = now.load_error ? now.load_error : EIO;
    return report::SaveResult::write_failed;  // never over a file it cannot read as it is
  }
  now.print_state = ctx.report.print_state;
  return report::write_report(now, fs, ctx.report_path, ext);
}

}  // namespace

bool save_queued_report(PrintContext& ctx) {
  ctx.report.print_state = ctx.st.stateline;
  const std::string name = ctx.program.fs.full_dos_path(ctx.report_path);
  for (;;) {
    bool in_use = false;
    if (save_under_claim(ctx, in_use) == report::SaveResult::saved) return true;
    if (ctx.dialogue.retry_write(name)) continue;
    // Without a keyboard nobody saw a prompt: the reason goes to stderr.
    if (in_use && ctx.options.headless) ctx.dialogue.listing("Report " + ctx.report_name + " is in use\n");
    return false;
  }
}

}  // namespace tamsu
