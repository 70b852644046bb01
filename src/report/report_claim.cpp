#include "report/report_claim.h"

namespace report {

ClaimResult ReportClaim::take(const platform::DosFs& fs, std::string_view path) {
  switch (claim_.claim(fs, path)) {
    case platform::FileClaim::Result::held:
      return ClaimResult::held;
    case platform::FileClaim::Result::busy:
      return ClaimResult::in_use;
    case platform::FileClaim::Result::failed:
      break;
  }
  return ClaimResult::failed;
}

bool report_in_use(const platform::DosFs& fs, std::string_view path) { return platform::claim_busy(fs, path); }

}  // namespace report
