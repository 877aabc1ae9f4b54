#include "cnf/formula_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace quillion {

FormulaLock::~FormulaLock() {
  if (fd_ >= 0) ::close(fd_);  // closing unlocks
}

bool FormulaLock::TryAcquire(const std::string& path) {
  if (holders_ > 0) {
    ++holders_;
    return true;
  }
  // Not truncated here: the file may be another program's formula in use.
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd >= 0) {
    int result;
    while ((result = ::flock(fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    if (result != 0 && errno == EWOULDBLOCK) {
      ::close(fd);
      return false;
    }
    // Any other failure (a file system without locks): go on unlocked.
  }
  fd_ = fd;
  holders_ = 1;
  return true;
}

void FormulaLock::Release() {
  if (holders_ == 0 || --holders_ > 0) return;
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

}  // namespace quillion
