#include "tamsu/queue/queue_save.h"

#include "report/report_claim.h"

namespace print {

bool save_queued_report(PrintContext& ctx) {
  ctx.report.print_state = ctx.st.stateline;
  const std::string ext = ctx.program.settings().report_ext();
  const std::string name = ctx.program.fs.full_dos_path(ctx.report_path);
  for (;;) {
    if (report::write_unclaimed_report(ctx.report, ctx.program.fs, ctx.report_path, ext) == report::SaveResult::saved)
      return true;
    if (!ctx.dialogue.retry_write(name)) return false;
  }
}

}  // namespace print
