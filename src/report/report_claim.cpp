/*
 * Passes the platform's file claim on in the report's own terms, and lets a program without a
 * claim save by taking one around the write.
 */
#include "report/report_claim.h"

#include <cerrno>

namespace report {

ClaimResult ReportClaim::take(const platform::DosFs& fs, std::string_view path) {
  switch (claim_.claim(fs, path)) {
    case platform::FileClaim::Result::held: return ClaimResult::held;
    case platform::FileClaim::Result::busy: return ClaimResult::in_use;
    case platform::FileClaim::Result::failed: break;
  }
  return ClaimResult::failed;
}

bool report_in_use(const platform::DosFs& fs, std::string_view path) { return platform::claim_busy(fs, path); }

SaveResult write_unclaimed_report(Report& r, const platform::DosFs& fs, std::string_view path,
                                  std::string_view report_ext, const SaveOptions& options) {
  ReportClaim claim;
  // Only another holder stops the write; when the claim fails for a different reason, the report
  // is still written.
  if (claim.take(fs, path) == ClaimResult::in_use) {
    r.save_error = EBUSY;
    return SaveResult::write_failed;
  }
  return write_report(r, fs, path, report_ext, options);
}

}  // namespace report
