#include "textio/text_input.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace quillion {

namespace {

const char kTooLarge[] = "it is larger than 256 MB";

}  // namespace

std::string_view WithoutByteOrderMark(std::string_view text) {
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  return text;
}

TextInput ReadTextDescriptor(int fd) {
  TextInput input;
  struct stat info {};
  if (::fstat(fd, &info) == 0) {
    if (S_ISDIR(info.st_mode)) {
      input.error = "it is a folder";
      return input;
    }
    if (S_ISREG(info.st_mode) && static_cast<std::size_t>(info.st_size) > kMaxPuzzleTextBytes) {
      input.error = kTooLarge;
      return input;
    }
    // A file is read into a string of its size: grown by doubling, the
    // string would hold the text twice while it moves.
    if (S_ISREG(info.st_mode)) input.text.reserve(static_cast<std::size_t>(info.st_size));
  }
  char chunk[65536];
  for (;;) {
    const ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      input.error = std::strerror(errno);
      input.text.clear();
      return input;
    }
    if (input.text.size() + static_cast<std::size_t>(n) > kMaxPuzzleTextBytes) {
      input.error = kTooLarge;
      input.text.clear();
      return input;
    }
    input.text.append(chunk, static_cast<std::size_t>(n));
  }
  if (input.text.starts_with(kByteOrderMark)) input.text.erase(0, kByteOrderMark.size());
  input.read = true;
  return input;
}

TextInput ReadTextFile(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    TextInput input;
    input.error = std::strerror(errno);
    return input;
  }
  TextInput input = ReadTextDescriptor(fd);
  ::close(fd);
  return input;
}

}  // namespace quillion
