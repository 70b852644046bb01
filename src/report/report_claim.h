#pragma once
// The claim of a program on an open report: while one program holds it, no
// other saves over the report. A lock file beside the report carries it, so
// it dies with its holder and is taken over safely after a crash.
#include <string_view>

#include "platform/dosfs.h"
#include "platform/file_lock.h"
#include "report/report_file.h"

namespace report {

enum class ClaimResult { held, in_use, failed };

class ReportClaim {
 public:
  // Never waits. A claim already held by this object is released first.
  ClaimResult take(const platform::DosFs& fs, std::string_view path);
  void release() { claim_.release(); }
  bool held() const { return claim_.held(); }

 private:
  platform::FileClaim claim_;
};

// Whether another program holds the claim on the report (for the file
// selector's mark, and for a printer that must not save over it).
bool report_in_use(const platform::DosFs& fs, std::string_view path);

// write_report for a program that does not hold the claim (a printer queuing
// a job): it takes the claim for the write, and when another program holds
// it nothing is written (write_failed, save_error EBUSY).
SaveResult write_unclaimed_report(Report& r, const platform::DosFs& fs, std::string_view path,
                                  std::string_view report_ext, const SaveOptions& options = {});

}  // namespace report
