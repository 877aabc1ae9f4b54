// Writing a file whole or not at all, for every file the program writes
// (puzzle formats, pictures, booklets; the formula file has its own rules):
// the bytes go into a new file beside the target, and that file takes the
// target's name (rename) only once every byte is written, on the disk and
// closed without error. On any failure the target stays as it was and the
// new file is removed, so a full disk or a file-size limit never leaves a
// truncated file where a good one was.
//
// A symbolic link is followed: the file it names is replaced and the link
// stays (a link to a missing file creates that file). A name that stands for
// anything but a regular file (a folder, a FIFO, a device, a socket) is
// refused before anything is opened, so no write waits for a reader.
// A file written over keeps its permission bits and, where allowed, its
// owner; a new file gets 0666 less the umask. A file this process may not
// write is refused ("Permission denied"), although its folder would allow
// the rename.
#pragma once

#include <string>
#include <string_view>

namespace quillion {

struct FileOutput {
  bool written = false;
  std::string error;  // why not, one line: "No space left on device", "it is a folder"
};

// Why path cannot be written (a folder, a FIFO, a device, a socket, a loop
// of links), or "" when it names a regular file or nothing yet.
std::string FileTargetRefusal(const std::string& path);

// Replaces the file at path with bytes, whole or not at all (see above).
FileOutput WriteFileWhole(const std::string& path, std::string_view bytes);

// Makes a write past the file-size limit (ulimit -f) fail with "File too
// large" instead of killing the process (SIGXFSZ ignored), so that the
// writer reports it and removes its new file. Once, as a program starts.
void ReportFileSizeLimitAsError();

}  // namespace quillion
