#pragma once
// The save of a report whose job is queued: its Q stateline goes into the
// header. The report may be open in another program, whose claim is respected.
#include "tamsu/print_context.h"

namespace tamsu {

// Writes ctx.report with st.stateline as its print state. On failure the
// dialogue asks Abort/Retry (without a keyboard it gives up).
// False when the report was not saved.
bool save_queued_report(PrintContext& ctx);

}  // namespace tamsu
