// Files written whole or not at all: the new bytes replace the file only
// once all of them are written, a failed write leaves the old file and no
// temporary one, symbolic links are followed, and a name that stands for no
// regular file is refused without being opened.
#include "textio/file_output.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/file_size_limit.h"
#include "support/solver_fixtures.h"

namespace quillion {
namespace {

namespace fs = std::filesystem;
using testing::ReadFile;
using testing::TempDir;

// The names in the folder, sorted: a temporary file left behind shows here.
std::vector<std::string> Entries(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

void Write(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

struct stat StatOf(const std::string& path) {
  struct stat info {};
  EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
  return info;
}

TEST(FileOutputTest, ReplacesTheFileWholeKeepingItsAccess) {
  const TempDir dir;
  // A new file: 0666 less the umask.
  const mode_t umask = ::umask(027);
  const FileOutput created = WriteFileWhole(dir.File("new.txt"), "first\n");
  ::umask(umask);
  ASSERT_TRUE(created.written) << created.error;
  EXPECT_EQ(ReadFile(dir.File("new.txt")), "first\n");
  EXPECT_EQ(StatOf(dir.File("new.txt")).st_mode & 07777, 0640u);

  // Written over: a large text whole, with the old file's bits and owner.
  const std::string old = dir.File("old.txt");
  Write(old, "the old content, longer than the new one\n");
  ASSERT_EQ(::chmod(old.c_str(), 0604), 0);
  const bool root = ::geteuid() == 0;
  if (root) {
    ASSERT_EQ(::chown(old.c_str(), 4321, 4321), 0);
  }
  const std::string large(3 << 20, 'x');
  const FileOutput replaced = WriteFileWhole(old, large);
  ASSERT_TRUE(replaced.written) << replaced.error;
  EXPECT_EQ(ReadFile(old), large);
  const struct stat info = StatOf(old);
  EXPECT_EQ(info.st_mode & 07777, 0604u);
  if (root) {
    EXPECT_EQ(info.st_uid, 4321u);
    EXPECT_EQ(info.st_gid, 4321u);
  }
  EXPECT_EQ(Entries(dir.Path()), (std::vector<std::string>{"new.txt", "old.txt"}));
}

// The file a link names is replaced and the link stays; a relative link is
// read from the link's own folder; a link to a missing file creates it.
TEST(FileOutputTest, FollowsSymbolicLinks) {
  const TempDir dir;
  fs::create_directory(dir.Path() / "sub");
  Write(dir.File("target.txt"), "old\n");
  fs::create_symlink("target.txt", dir.Path() / "link");
  fs::create_symlink("../link", dir.Path() / "sub" / "chain");
  fs::create_symlink("missing.txt", dir.Path() / "dangling");
  struct Case {
    std::string name;
    std::string written;  // the file that receives the bytes
  };
  const Case cases[] = {{"link", "target.txt"}, {"sub/chain", "target.txt"}, {"dangling", "missing.txt"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const FileOutput output = WriteFileWhole(dir.File(c.name), "new " + c.name + "\n");
    ASSERT_TRUE(output.written) << output.error;
    EXPECT_TRUE(fs::is_symlink(dir.Path() / c.name));
    EXPECT_EQ(ReadFile(dir.File(c.written)), "new " + c.name + "\n");
  }
  EXPECT_EQ(Entries(dir.Path()), (std::vector<std::string>{"dangling", "link", "missing.txt", "sub", "target.txt"}));
  EXPECT_EQ(Entries(dir.Path() / "sub"), std::vector<std::string>{"chain"});

  // Links in a loop lead to no file.
  const TempDir loop;
  fs::create_symlink("two", loop.Path() / "one");
  fs::create_symlink("one", loop.Path() / "two");
  const FileOutput looped = WriteFileWhole(loop.File("one"), "text");
  EXPECT_FALSE(looped.written);
  EXPECT_EQ(looped.error, "Too many levels of symbolic links");
  EXPECT_EQ(Entries(loop.Path()), (std::vector<std::string>{"one", "two"}));
}

// Refused before anything is opened: a FIFO without a reader does not block.
TEST(FileOutputTest, RefusesNamesThatStandForNoRegularFile) {
  const TempDir dir;
  fs::create_directory(dir.Path() / "folder");
  ASSERT_EQ(::mkfifo(dir.File("fifo").c_str(), 0644), 0);
  fs::create_symlink("fifo", dir.Path() / "link-to-fifo");
  struct Case {
    std::string path;
    std::string refusal;
  };
  const Case cases[] = {{dir.File("folder"), "it is a folder"},
                        {dir.File("fifo"), "it is a FIFO (named pipe)"},
                        {dir.File("link-to-fifo"), "it is a FIFO (named pipe)"},
                        {"/dev/null", "it is a character device"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(FileTargetRefusal(c.path), c.refusal);
    const FileOutput output = WriteFileWhole(c.path, "text");
    EXPECT_FALSE(output.written);
    EXPECT_EQ(output.error, c.refusal);
  }
  EXPECT_TRUE(fs::is_fifo(dir.Path() / "fifo"));
  EXPECT_TRUE(fs::is_empty(dir.Path() / "folder"));
  EXPECT_EQ(Entries(dir.Path()), (std::vector<std::string>{"fifo", "folder", "link-to-fifo"}));
  EXPECT_EQ(FileTargetRefusal(dir.File("missing")), "");
}

// A write that fails half way (the file-size limit; a full disk the same)
// leaves the old file as it was and removes the new one.
TEST(FileOutputTest, FailedWriteLeavesTheOldFileAndNothingElse) {
  const TempDir dir;
  const std::string old = dir.File("old.txt");
  Write(old, "the old content\n");
  FileOutput output;
  {
    const testing::FileSizeLimit limit(4096);
    output = WriteFileWhole(old, std::string(10000, 'x'));
  }
  EXPECT_FALSE(output.written);
  EXPECT_EQ(output.error, "File too large");
  EXPECT_EQ(ReadFile(old), "the old content\n");
  EXPECT_EQ(Entries(dir.Path()), std::vector<std::string>{"old.txt"});

  const FileOutput nowhere = WriteFileWhole(dir.File("no-such-folder/new.txt"), "text");
  EXPECT_FALSE(nowhere.written);
  EXPECT_EQ(nowhere.error, "No such file or directory");
}

}  // namespace
}  // namespace quillion
