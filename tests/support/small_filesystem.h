// A small tmpfs on a folder, for the tests of a full disk. It is mounted in
// a mount namespace of the test process's own, private from the rest of the
// system, so it is seen by the programs the test starts and by nobody else,
// and it goes when the test process ends whatever happens. Mounting needs
// root (CAP_SYS_ADMIN) and a process that runs one thread; where it cannot
// be mounted the test skips with the reason.
#pragma once

#include <cstddef>
#include <string>

namespace quillion::testing {

class SmallFilesystem {
 public:
  // Mounts a tmpfs of the given size on the folder dir, which must exist.
  SmallFilesystem(const std::string& dir, std::size_t bytes);
  // Unmounts it.
  ~SmallFilesystem();
  SmallFilesystem(const SmallFilesystem&) = delete;
  SmallFilesystem& operator=(const SmallFilesystem&) = delete;

  bool Mounted() const { return failure_.empty(); }
  // Why it could not be mounted, for GTEST_SKIP; "" when mounted.
  const std::string& Failure() const { return failure_; }

 private:
  std::string dir_;
  std::string failure_;
};

}  // namespace quillion::testing
