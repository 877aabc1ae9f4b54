// A file-size limit (RLIMIT_FSIZE, as `ulimit -f` sets) on this process for
// a scope: every write past it fails with EFBIG ("File too large"), on any
// filesystem and without privileges, so a test can make a write fail half
// way. SIGXFSZ is ignored as the programs ignore it (else the limit kills the
// process); the old limit comes back at the end of the scope.
#pragma once

#include <sys/resource.h>

#include "textio/file_output.h"

namespace quillion::testing {

class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ReportFileSizeLimitAsError();
    ::getrlimit(RLIMIT_FSIZE, &old_);
    rlimit limit = old_;
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &old_); }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit old_{};
};

}  // namespace quillion::testing
