#include "textio/file_output.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <random>
#include <vector>

namespace quillion {

namespace {

// As many links as the kernel follows in one path before ELOOP.
constexpr int kMaxLinks = 40;
// A temporary name keeps this much of the target's name, so that it stays
// within the 255 bytes a name may have.
constexpr std::size_t kNameKept = 100;
constexpr int kNameAttempts = 100;

// What a name that is no regular file stands for, in the refusal's words.
struct FileKind {
  mode_t type;
  const char* refusal;
};
constexpr FileKind kNotRegularFiles[] = {
    {S_IFDIR, "it is a folder"},       {S_IFIFO, "it is a FIFO (named pipe)"}, {S_IFCHR, "it is a character device"},
    {S_IFBLK, "it is a block device"}, {S_IFSOCK, "it is a socket"},
};

// The name a write replaces: the path itself, or the file its symbolic
// links lead to.
struct Target {
  std::string path;
  bool exists = false;
  struct stat info {};
  int error = 0;  // errno of a look-up that failed for another reason than a missing name
};

// The folder part of path with its last slash, "" for a name in the working folder.
std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

Target ResolveTarget(const std::string& path) {
  Target target;
  target.path = path;
  for (int links = 0; links <= kMaxLinks; ++links) {
    if (::lstat(target.path.c_str(), &target.info) != 0) {
      if (errno != ENOENT) target.error = errno;
      return target;
    }
    if (!S_ISLNK(target.info.st_mode)) {
      target.exists = true;
      return target;
    }
    std::vector<char> link(static_cast<std::size_t>(std::max<off_t>(target.info.st_size, 255)) + 1);
    const ssize_t length = ::readlink(target.path.c_str(), link.data(), link.size());
    if (length < 0 || static_cast<std::size_t>(length) >= link.size()) {
      target.error = length < 0 ? errno : ENAMETOOLONG;
      return target;
    }
    const std::string next(link.data(), static_cast<std::size_t>(length));
    target.path = next.starts_with('/') ? next : FolderOf(target.path) + next;
  }
  target.error = ELOOP;
  return target;
}

std::string RefusalOf(const Target& target) {
  if (target.error != 0) return std::strerror(target.error);
  if (!target.exists) return "";
  for (const FileKind& kind : kNotRegularFiles) {
    if ((target.info.st_mode & S_IFMT) == kind.type) return kind.refusal;
  }
  return S_ISREG(target.info.st_mode) ? "" : "it is not a regular file";
}

// Creates a new, empty file in the folder of target under a name no file
// has; the kernel applies the umask to 0666. Returns the descriptor, or -1
// with errno set.
int CreateBeside(const std::string& target, std::string& created) {
  const std::string folder = FolderOf(target);
  const std::string name = target.substr(folder.size(), kNameKept);
  std::random_device random;
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    char tag[16];
    std::snprintf(tag, sizeof tag, "%08x", static_cast<unsigned>(random()));
    created = folder + "." + name + "." + tag + ".tmp";
    const int fd = ::open(created.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

// Writes every byte, through short writes and interruptions; 0 or the errno.
int WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(n));
    } else if (n == 0) {
      return EIO;
    } else if (errno != EINTR) {
      return errno;
    }
  }
  return 0;
}

int SyncFile(int fd) {
  while (::fsync(fd) != 0) {
    if (errno != EINTR) return errno;
  }
  return 0;
}

// The old file's permission bits, and its owner where this process may set
// it (an owner change clears set-user-ID bits, so it goes first).
void KeepAccess(int fd, const struct stat& old) {
  if (old.st_uid != ::geteuid() || old.st_gid != ::getegid()) {
    if (::fchown(fd, old.st_uid, old.st_gid) != 0) {
      // Only a privileged process may give a file away; the file stays ours.
    }
  }
  if (::fchmod(fd, old.st_mode & 07777) != 0) {
    // As on a new file: the bits the umask allows.
  }
}

FileOutput Failed(int error) {
  FileOutput output;
  output.error = std::strerror(error);
  return output;
}

}  // namespace

std::string FileTargetRefusal(const std::string& path) { return RefusalOf(ResolveTarget(path)); }

FileOutput WriteFileWhole(const std::string& path, std::string_view bytes) {
  const Target target = ResolveTarget(path);
  if (std::string refusal = RefusalOf(target); !refusal.empty()) {
    FileOutput output;
    output.error = std::move(refusal);
    return output;
  }
  // A file that may not be written keeps its protection, although its folder
  // would let the rename replace it.
  if (target.exists && ::faccessat(AT_FDCWD, target.path.c_str(), W_OK, AT_EACCESS) != 0) return Failed(errno);
  std::string created;
  const int fd = CreateBeside(target.path, created);
  if (fd < 0) return Failed(errno);
  if (target.exists) KeepAccess(fd, target.info);
  int error = WriteAll(fd, bytes);
  if (error == 0) error = SyncFile(fd);
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && ::rename(created.c_str(), target.path.c_str()) != 0) error = errno;
  if (error != 0) {
    ::unlink(created.c_str());
    return Failed(error);
  }
  FileOutput output;
  output.written = true;
  return output;
}

void ReportFileSizeLimitAsError() { std::signal(SIGXFSZ, SIG_IGN); }

}  // namespace quillion
