#include "cnf/file_rewrite.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace quillion {

int OpenForRewrite(const std::string& path) { return ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644); }

int FinishRewrite(int fd, std::uint64_t length) {
  int error = 0;
  if (::ftruncate(fd, static_cast<off_t>(length)) != 0) error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  return error;
}

int RewriteFile(const std::string& path, std::string_view text) {
  const int fd = OpenForRewrite(path);
  if (fd < 0) return errno;
  int error = 0;
  for (std::size_t done = 0; done < text.size() && error == 0;) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n > 0) {
      done += static_cast<std::size_t>(n);
    } else if (n < 0 && errno != EINTR) {
      error = errno;
    }
  }
  const int finished = FinishRewrite(fd, text.size());
  return error != 0 ? error : finished;
}

}  // namespace quillion
