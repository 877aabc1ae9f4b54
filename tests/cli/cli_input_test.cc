// quillion-cli and inputs made to break it: a link that nests deeply ends
// as a rejected text (exit status 2) with its reason, every rejection on
// standard error says what is wrong with the text, and a large text takes
// at most twice its size in memory, whatever its shape.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/paths.h"
#include "support/run_program.h"
#include "support/sanitized_build.h"
#include "textio/formats/fpuzzles.h"
#include "textio/formats/lz_string.h"

namespace quillion {
namespace {

using testing::BinaryPath;
using testing::Cli;
using testing::RunProgram;

std::string Repeated(const std::string& piece, std::size_t times) {
  std::string text;
  text.reserve(piece.size() * times);
  for (std::size_t i = 0; i < times; ++i) text += piece;
  return text;
}

// A 1.4 KB link whose cell value nests 100,000 levels deep.
std::string DeepLink() {
  const std::string json = R"({"size":1,"grid":[[{"value":)" + Repeated("[", 100000) + Repeated("]", 100000) + "}]]}";
  return kFPuzzlesLinkStart + LzCompressToBase64(json);
}

// The link killed the program (SIGSEGV) in the middle of its refusal.
TEST(CliInputTest, ADeeplyNestedLinkIsARejectedTextWithItsReason) {
  const std::string reason = "The f-puzzles puzzle is not read: its JSON nests deeper than 64 levels.";
  const auto printed = RunProgram(Cli("print"), DeepLink() + "\n");
  EXPECT_EQ(printed.exitCode, 2) << printed.err;
  EXPECT_NE(printed.out.find("| Cannot paste puzzle! Wrong format for this boxsize. |"), std::string::npos);
  EXPECT_NE(printed.out.find("\n" + reason + "\n"), std::string::npos) << printed.out;
  const auto converted = RunProgram(Cli("convert --to sdm"), DeepLink() + "\n");
  EXPECT_EQ(converted.exitCode, 2);
  EXPECT_EQ(converted.err, "quillion-cli: " + reason + "\n");
}

// A rejection without a line of its own in the pane was reported as "no
// puzzle text", which named nothing that was wrong.
TEST(CliInputTest, EveryRejectionOnStandardErrorSaysWhatIsWrong) {
  struct Case {
    const char* input;
    const char* err;
  };
  const Case cases[] = {
      {R"({"size":99999999999999999999,"grid":[]})",
       "quillion-cli: The f-puzzles puzzle is not read: its size 1e+20 is no grid size here (1 to 441).\n"},
      {"53..7....\n6..195...\n", "quillion-cli: Wrong format for this boxsize: 18 cells where 3x3 boxes need 81.\n"},
      {"", "quillion-cli: Wrong format for this boxsize: 0 cells where 3x3 boxes need 81.\n"},
  };
  const std::string pdf = (std::filesystem::temp_directory_path() / "quillion_input_unwritten.pdf").string();
  for (const Case& c : cases) {
    for (const std::string& command : {std::string("convert --to sdm"), "pdf --output " + pdf}) {
      const auto result = RunProgram(Cli(command), c.input);
      EXPECT_EQ(result.exitCode, 2) << command << ": " << c.input;
      EXPECT_EQ(result.err, c.err) << command << ": " << c.input;
    }
  }
  EXPECT_FALSE(std::filesystem::exists(pdf));
}

// The peak resident memory in KB of quillion-cli with the arguments, reading
// the file as FILE or, with pipe, through a pipe as standard input. A child
// counts the memory of this process that it was forked from, so this one
// never holds a large text.
long PeakKilobytes(const std::vector<std::string>& args, const std::string& file, bool pipe) {
  const std::string program = BinaryPath("cli/quillion-cli");
  std::vector<std::string> words = {program};
  words.insert(words.end(), args.begin(), args.end());
  if (!pipe) words.push_back(file);
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  int ends[2] = {-1, -1};
  if (pipe && ::pipe(ends) != 0) return -1;
  const pid_t child = ::fork();
  if (child == 0) {
    const int quiet = ::open("/dev/null", O_WRONLY);
    ::dup2(quiet, STDOUT_FILENO);
    ::dup2(quiet, STDERR_FILENO);
    if (pipe) {
      ::dup2(ends[0], STDIN_FILENO);
      ::close(ends[1]);
    }
    ::execv(program.c_str(), argv.data());
    ::_exit(127);
  }
  if (pipe) {
    ::close(ends[0]);
    std::ifstream in(file, std::ios::binary);
    std::vector<char> chunk(1 << 16);
    while (in.read(chunk.data(), static_cast<std::streamsize>(chunk.size())) || in.gcount() > 0) {
      if (::write(ends[1], chunk.data(), static_cast<std::size_t>(in.gcount())) < 0) break;
    }
    ::close(ends[1]);
  }
  int status = 0;
  rusage usage{};
  if (::wait4(child, &status, 0, &usage) != child || !WIFEXITED(status)) return -1;
  return usage.ru_maxrss;
}

// An lz-string stream whose every code is the phrase about to be made (the
// last one and its first character again): each is a character longer than
// the one before, so 10 KB of link decompress to tens of millions of them.
std::string RunawayLink() {
  std::string bits = "00";  // an 8-bit literal, lowest bit first: "a"
  for (int k = 0; k < 8; ++k) bits += static_cast<char>('0' + (('a' >> k) & 1));
  std::uint32_t dictionarySize = 4, enlargeIn = 4;
  int numBits = 3;
  const auto write = [&](std::uint32_t code) {
    for (int k = 0; k < numBits; ++k) bits += static_cast<char>('0' + ((code >> k) & 1));
  };
  for (int code = 0; code < 6000; ++code) {
    write(dictionarySize++);
    if (--enlargeIn == 0) enlargeIn = std::uint32_t{1} << numBits++;
  }
  write(2);  // the end
  const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string link = kFPuzzlesLinkStart;
  for (std::size_t at = 0; at < bits.size(); at += 6) {
    int value = 0;
    for (std::size_t k = at; k < at + 6; ++k) value = value * 2 + (k < bits.size() && bits[k] == '1');
    link += alphabet[static_cast<std::size_t>(value)];
  }
  return link;
}

// Writes head, then the piece over and over up to 9 MB (just past a power
// of two, where a string grown by doubling holds twice the text), then
// tail; returns the size in bytes.
std::size_t WriteText(const std::string& path, const std::string& head, const std::string& piece,
                      const std::string& tail) {
  constexpr std::size_t kSize = std::size_t{9} << 20;
  std::ofstream out(path, std::ios::binary);
  out << head;
  const std::string block = Repeated(piece, 4096);
  const std::size_t blocks = block.empty() ? 0 : (kSize - head.size() - tail.size()) / block.size();
  for (std::size_t k = 0; k < blocks; ++k) out << block;
  out << tail;
  return head.size() + blocks * block.size() + tail.size();
}

// 9 MB of "1 1 1 ..." took 5 times its size: the whole text, a copy of it
// in lines, the tokens of a line and the puzzle string, each grown by
// doubling. The shapes that other readers try took more: a list of every
// line (a number a line: 25 times), of every field or row, of every group
// of digits, every cell character, a copy of a link's data, an f-puzzles
// value of the JSON, and a link that decompresses without end. Now a file
// is read into one block of its size and a pipe into a string that grows
// (twice the text for a moment); the readers add under 2 MB here.
TEST(CliInputTest, ALargeTextTakesAtMostTwiceItsSizeInMemory) {
  if (testing::kSanitizedBuild) GTEST_SKIP() << "AddressSanitizer's shadow and quarantine memory is no measure";
  const auto dir = std::filesystem::temp_directory_path() / ("quillion_input_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string file = (dir / "input.txt").string();
  std::ofstream(file) << "1 2 3\n";
  const long base = PeakKilobytes({"print"}, file, false);
  ASSERT_GT(base, 0);
  struct Case {
    const char* name;
    std::string head, piece, tail;
    const char* box;
    bool pipe;
  };
  const Case cases[] = {
      {"numbers on one line, a file", "", "1 ", "", "3x3", false},
      {"numbers on one line, a pipe", "", "1 ", "", "3x3", true},
      {"a number a line", "", "1\n", "", "3x3", false},
      {"numbers above the grid size", "", "12 ", "", "3x3", false},
      {"letters", "", "abcdefgh", "", "4x4", false},
      {"digits without blanks", "", "1234567890", "", "3x3", false},
      {"colons", "", ":", "", "3x3", false},
      {"grid rows", "*-----*\n", "|1|\n", "", "3x3", false},
      {"f-puzzles JSON", R"({"size":9,"grid":[],"x":[)", "1,", "1]}", "3x3", false},
      {"a link", kFPuzzlesLinkStart, "N4Ig", "", "3x3", false},
      {"a runaway link (10 KB)", RunawayLink(), "", "", "3x3", false},
  };
  for (const Case& c : cases) {
    const std::size_t size = WriteText(file, c.head, c.piece, c.tail);
    const long peak = PeakKilobytes({"print", "--box", c.box}, file, c.pipe);
    const long bound = static_cast<long>((c.pipe ? 2 : 1) * size / 1024 + 2048);
    EXPECT_LE(peak - base, bound) << c.name << ": " << peak - base << " KB for " << size / 1024 << " KB";
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace quillion
