// Replacing the whole content of a file while keeping the file itself (its
// inode), so that the lock another descriptor holds on it stays valid.
//
// The file is not truncated to zero first: on ext4 a file truncated to zero
// and written anew is flushed to the disk when it is closed, which costs
// milliseconds per formula. The new text is written over the old one from
// the start, and the file is then cut to the new length.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quillion {

// Opens path for writing from its start (created when missing); -1 and errno
// on failure.
int OpenForRewrite(const std::string& path);

// Cuts the file to length and closes it (also on failure). Returns 0, or the
// errno of the first step that failed.
int FinishRewrite(int fd, std::uint64_t length);

// Both around writing text. Returns 0 or an errno.
int RewriteFile(const std::string& path, std::string_view text);

}  // namespace quillion
