#include "support/small_filesystem.h"

#include <sched.h>
#include <sys/mount.h>

#include <cerrno>
#include <cstring>

namespace quillion::testing {

namespace {

// Moves the process into a mount namespace of its own once, with every
// mount private, so that nothing mounted later reaches the system's.
std::string OwnMountNamespace() {
  static const std::string failure = []() -> std::string {
    if (::unshare(CLONE_NEWNS) != 0) return std::string("cannot make a mount namespace: ") + std::strerror(errno);
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
      return std::string("cannot make the mounts private: ") + std::strerror(errno);
    }
    return "";
  }();
  return failure;
}

}  // namespace

SmallFilesystem::SmallFilesystem(const std::string& dir, std::size_t bytes) : dir_(dir) {
  failure_ = OwnMountNamespace();
  if (!failure_.empty()) return;
  const std::string options = "size=" + std::to_string(bytes);
  if (::mount("tmpfs", dir.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) != 0) {
    failure_ = "cannot mount a tmpfs on " + dir + ": " + std::strerror(errno);
  }
}

SmallFilesystem::~SmallFilesystem() {
  if (Mounted()) ::umount2(dir_.c_str(), MNT_DETACH);
}

}  // namespace quillion::testing
