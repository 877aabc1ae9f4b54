#include "cnf/formula_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string_view>

#include "cnf/content_digest.h"
#include "cnf/text_output.h"

namespace quillion {

namespace {

// O_NOFOLLOW: a symbolic link is not followed (open fails with ELOOP);
// O_NONBLOCK: a FIFO is not waited for.
constexpr int kOpenFlags = O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;

// Errors of open that mean the name stands for no regular file.
bool NoRegularFile(int error) {
  return error == ELOOP || error == EISDIR || error == ENXIO || error == ENODEV || error == EOPNOTSUPP;
}

// Reads exactly n bytes at offset into out; false on an error or an early end.
bool ReadAt(int fd, std::uint64_t offset, std::size_t n, std::string& out) {
  out.resize(n);
  for (std::size_t done = 0; done < n;) {
    const ssize_t got = ::pread(fd, out.data() + done, n - done, static_cast<off_t>(offset + done));
    if (got > 0) {
      done += static_cast<std::size_t>(got);
    } else if (got == 0 || errno != EINTR) {
      return false;
    }
  }
  return true;
}

bool StartsWithFirstLine(int fd) {
  const std::string expected = std::string(kCnfFirstLine) + "\n";
  std::string start;
  return ReadAt(fd, 0, expected.size(), start) && start == expected;
}

// The formula file at path, opened for reading and writing (created when
// missing) if it is one that this program may write over.
struct OpenedFile {
  int fd = -1;
  bool notFormulaFile = false;
  int error = 0;  // when neither open nor refused
  std::uint64_t size = 0;
};

OpenedFile OpenFormulaFile(const std::string& path) {
  OpenedFile file;
  int fd = ::open(path.c_str(), kOpenFlags);
  if (fd < 0 && errno == ENOENT) fd = ::open(path.c_str(), kOpenFlags | O_CREAT | O_EXCL, 0644);
  if (fd < 0) {
    file.error = errno;
    file.notFormulaFile = NoRegularFile(file.error);
    return file;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    file.error = errno;
    ::close(fd);
    return file;
  }
  file.size = static_cast<std::uint64_t>(info.st_size);
  // A second name would see the formula written over its own content.
  if (!S_ISREG(info.st_mode) || info.st_nlink != 1 || (file.size > 0 && !StartsWithFirstLine(fd))) {
    file.notFormulaFile = true;
    ::close(fd);
    return file;
  }
  file.fd = fd;
  return file;
}

// Writes text at offset of the open file. Returns 0 or an errno.
int WriteAt(int fd, std::string_view text, std::uint64_t offset) {
  for (std::size_t done = 0; done < text.size();) {
    const ssize_t n = ::pwrite(fd, text.data() + done, text.size() - done, static_cast<off_t>(offset + done));
    if (n > 0) {
      done += static_cast<std::size_t>(n);
    } else if (n == 0) {
      return EIO;  // no progress on a regular file: give up rather than spin
    } else if (errno != EINTR) {
      return errno;
    }
  }
  return 0;
}

// Closes the written file. After an error (of the writing, given, or of the
// close) the file is removed, if the name still stands for it: what is left
// of it is no formula. Returns 0 or the errno.
int CloseWritten(int fd, const std::string& path, int error) {
  struct stat named {
  }, open{};
  const bool ours = ::lstat(path.c_str(), &named) == 0 && ::fstat(fd, &open) == 0 && named.st_dev == open.st_dev &&
                    named.st_ino == open.st_ino;
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error != 0 && ours) ::unlink(path.c_str());
  return error;
}

std::string BlockingClausesText(const FormulaRecord& record) {
  std::string text;
  for (const std::vector<int>& clause : record.blockingClauses) text += BlockingClauseLine(clause);
  return text;
}

std::string RecordedHeader(const FormulaRecord& record, std::size_t extraClauses = 0) {
  return CnfHeader(record.source.gridSize,
                   record.clauseCount + static_cast<std::int64_t>(record.blockingClauses.size() + extraClauses));
}

// Writes the recorded formula with its blocking clauses over the content of
// the open file and fills in the record's part of the file. Returns 0 or an
// errno.
//
// The file is rewritten in place, never truncated to zero first: on ext4 a
// file truncated to zero and written anew is flushed to the disk when it is
// closed, which costs milliseconds per formula. The new text goes over the
// old one from the start, and the file is then cut to its length; the file
// itself (its inode), and so the lock on it, stays the same.
int WriteRecordedFormula(FormulaRecord& record, int fd) {
  TextOutput out(fd);
  out.Put(RecordedHeader(record));
  out.Flush();
  ContentDigest digest;
  out.SetDigest(&digest);
  const std::int64_t lines = WriteClauses(record.source, out);
  out.Flush();
  out.SetDigest(nullptr);
  out.Put(BlockingClausesText(record));
  out.Flush();
  record.bodyBytes = digest.Length();
  record.bodyDigest = digest.Value();
  int error = out.Error();
  if (error == 0 && lines != record.clauseCount) error = EPROTO;  // the count and the text disagree: never hand it on
  if (error == 0 && ::ftruncate(fd, static_cast<off_t>(out.BytesWritten())) != 0) error = errno;
  return error;
}

// Whether the open file (of size bytes) holds exactly the recorded formula
// with its blocking clauses.
bool HoldsRecordedFormula(const FormulaRecord& record, int fd, std::uint64_t size) {
  const std::string header = RecordedHeader(record);
  const std::string clauses = BlockingClausesText(record);
  if (size != header.size() + record.bodyBytes + clauses.size()) return false;
  std::string text;
  if (!ReadAt(fd, 0, header.size(), text) || text != header) return false;
  ContentDigest digest;
  constexpr std::uint64_t kChunk = std::uint64_t{1} << 20;
  for (std::uint64_t at = 0; at < record.bodyBytes; at += kChunk) {
    if (!ReadAt(fd, header.size() + at, std::min(kChunk, record.bodyBytes - at), text)) return false;
    digest.Add(text);
  }
  if (digest.Value() != record.bodyDigest) return false;
  return ReadAt(fd, header.size() + record.bodyBytes, clauses.size(), text) && text == clauses;
}

std::string ErrnoText(int error) { return std::strerror(error); }

}  // namespace

void RecordFormulaSource(FormulaRecord& record, const Puzzle& puzzle, std::int64_t clauseCount) {
  record = FormulaRecord{};
  static_cast<Geometry&>(record.source) = puzzle;
  record.source.grid = puzzle.grid;
  record.source.cellCands = puzzle.cellCands;
  record.source.rules = puzzle.rules;
  record.clauseCount = clauseCount;
  record.known = true;
}

CnfFileResult BuildCnf(const Puzzle& puzzle, const std::string& path, FormulaRecord& record) {
  CnfFileResult result;
  record.known = false;
  result.clauseCount = CountClauses(puzzle);
  if (result.clauseCount > kMaxFormulaClauses) {
    result.error = FormulaTooLargeMessage(result.clauseCount);
    return result;
  }
  const OpenedFile file = OpenFormulaFile(path);
  result.notFormulaFile = file.notFormulaFile;
  if (file.fd < 0) {
    if (!file.notFormulaFile) result.error = "ERROR: cannot write " + path + ": " + ErrnoText(file.error);
    return result;
  }
  RecordFormulaSource(record, puzzle, result.clauseCount);
  if (const int error = CloseWritten(file.fd, path, WriteRecordedFormula(record, file.fd)); error != 0) {
    record.known = false;
    result.error = "ERROR: cannot write " + path + ": " + ErrnoText(error);
    return result;
  }
  result.written = true;
  return result;
}

CnfFileResult BuildCnf(const Puzzle& puzzle, const std::string& path) {
  FormulaRecord record;
  return BuildCnf(puzzle, path, record);
}

std::string BlockingClauseLine(std::span<const int> literals) {
  std::string line;
  for (int literal : literals) {
    line += std::to_string(literal);
    line += ' ';
  }
  return line + " 0\n";
}

FormulaAppendResult AppendBlockingClause(FormulaRecord& record, std::span<const int> literals,
                                         const std::string& path) {
  FormulaAppendResult result;
  const std::string errorStart = "ERROR: cannot add the blocking clause to " + path + ": ";
  if (!record.known) {
    result.error = errorStart + "no formula was written to it";
    return result;
  }
  const OpenedFile file = OpenFormulaFile(path);
  result.notFormulaFile = file.notFormulaFile;
  if (file.fd < 0) {
    if (!file.notFormulaFile) result.error = errorStart + ErrnoText(file.error);
    return result;
  }
  const bool holds = file.size > 0 && HoldsRecordedFormula(record, file.fd, file.size);
  const std::string header = RecordedHeader(record);
  const std::string raised = RecordedHeader(record, 1);
  record.blockingClauses.emplace_back(literals.begin(), literals.end());
  int error = 0;
  if (holds && raised.size() == header.size()) {
    // Only the count and the end change.
    error = WriteAt(file.fd, raised, 0);
    if (error == 0) error = WriteAt(file.fd, BlockingClauseLine(literals), file.size);
  } else {
    error = WriteRecordedFormula(record, file.fd);
  }
  error = CloseWritten(file.fd, path, error);
  if (error != 0) {
    record.blockingClauses.pop_back();
    result.error = errorStart + ErrnoText(error);
    return result;
  }
  result.written = true;
  result.rewritten = !holds;
  return result;
}

std::string NotFormulaFileLine(const std::string& path) {
  const std::string where = path == kCnfFileName ? std::string(kCnfFileName) + " in this folder" : path;
  return where + " is not a formula file of this program - move it away";
}

std::string FormulaRewrittenLine(const std::string& path) {
  return path + " had changed: this puzzle's formula is written again.";
}

}  // namespace quillion
