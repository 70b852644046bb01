#include "tamsu/queue/queue_save.h"

#include "report/report_claim.h"
#include "report/save_retry.h"

namespace print {

bool save_queued_report(PrintContext& ctx) {
  ctx.report.print_state = ctx.st.stateline;
  const std::string ext = ctx.program.settings().report_ext();
  auto save = [&] {
    return report::write_unclaimed_report(ctx.report, ctx.program.fs, ctx.report_path, ext) ==
           report::SaveResult::saved;
  };
  if (ctx.options.headless) return save();
  return report::save_with_retry(ctx.con(), ctx.program.fs.full_dos_path(ctx.report_path), save);
}

}  // namespace print
