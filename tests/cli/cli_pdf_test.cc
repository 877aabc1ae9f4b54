// quillion-cli pdf: the booklet read back with poppler's tools (pdftotext for
// the digits of a 9x9 and a 16x16 puzzle and their solutions, pdfinfo for
// the pages, pdftoppm for what is shaded), the refusal of grids above
// 36x36, and a file written whole or not at all (a full disk, the file-size
// limit, a name that stands for no regular file, a stop signal).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/background_program.h"
#include "support/paths.h"
#include "support/reference_solver.h"
#include "support/run_program.h"
#include "support/small_filesystem.h"
#include "support/solver_fixtures.h"

namespace quillion {
namespace {

using namespace std::chrono_literals;
using testing::Cli;
using testing::Grid;
using testing::RuleCase;
using testing::RunProgram;
using testing::TestDataPath;

const std::string kTop1 = "4...3.......6..8..........1....5..9..8....6...7.2........1.27..5.3....4.9........";

class CliPdfTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("quillion-pdf-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::string Path(const std::string& name) const { return (dir_ / name).string(); }

  std::filesystem::path dir_;
};

// The names in the folder, sorted: a temporary file left behind shows here.
std::vector<std::string> Entries(const std::filesystem::path& dir) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// The numbers of the page's lines that hold nothing else (the grid's rows),
// in reading order: headings and titles hold words.
std::vector<int> GridNumbers(const std::string& pdf, int page) {
  const auto text =
      RunProgram("pdftotext -layout -f " + std::to_string(page) + " -l " + std::to_string(page) + " " + pdf + " -");
  std::vector<int> numbers;
  std::istringstream lines(text.out);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::vector<int> row;
    bool onlyNumbers = true;
    for (std::string word; words >> word;) {
      if (word.find_first_not_of("0123456789") != std::string::npos) onlyNumbers = false;
      if (onlyNumbers) row.push_back(std::stoi(word));
    }
    if (onlyNumbers) numbers.insert(numbers.end(), row.begin(), row.end());
  }
  return numbers;
}

std::vector<int> Filled(const Grid& grid) {
  std::vector<int> digits;
  for (int digit : grid) {
    if (digit != 0) digits.push_back(digit);
  }
  return digits;
}

int Pages(const std::string& pdf) {
  const auto info = RunProgram("pdfinfo " + pdf);
  const auto at = info.out.find("Pages:");
  return at == std::string::npos ? -1 : std::stoi(info.out.substr(at + 6));
}

std::string PageText(const std::string& pdf, int page) {
  return RunProgram("pdftotext -f " + std::to_string(page) + " -l " + std::to_string(page) + " " + pdf + " -").out;
}

// How many pixels of the first page, rendered in grey, are not white.
int InkedPixels(const std::string& pdf) {
  const auto pgm = RunProgram("pdftoppm -gray -r 20 -f 1 -l 1 " + pdf);
  // A binary PGM: "P5\n<width> <height>\n255\n" and a byte per pixel.
  std::istringstream header(pgm.out);
  std::string magic;
  int width = 0, height = 0, maximum = 0;
  header >> magic >> width >> height >> maximum;
  const std::size_t start = pgm.out.size() - static_cast<std::size_t>(width) * height;
  int inked = 0;
  for (std::size_t i = start; i < pgm.out.size(); ++i) inked += static_cast<unsigned char>(pgm.out[i]) < 250;
  return inked;
}

TEST_F(CliPdfTest, NineByNineDigitsAndSolutionReadBack) {
  const std::string pdf = Path("top1.pdf");
  const auto run = RunProgram(Cli("pdf --solutions --title Weekly --output " + pdf), kTop1 + "\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, "");
  ASSERT_EQ(Pages(pdf), 2);
  const Grid givens = testing::GridFromText(kTop1);
  EXPECT_EQ(GridNumbers(pdf, 1), Filled(givens));
  const std::optional<Grid> solution = testing::Solve(RuleCase{}, givens);
  ASSERT_TRUE(solution);
  EXPECT_EQ(GridNumbers(pdf, 2), *solution);
  EXPECT_NE(PageText(pdf, 1).find("Weekly"), std::string::npos);
  EXPECT_NE(PageText(pdf, 1).find("Puzzle 1"), std::string::npos);
  EXPECT_NE(PageText(pdf, 2).find("Solution 1"), std::string::npos);
}

TEST_F(CliPdfTest, SixteenBySixteenDigitsAndSolutionReadBack) {
  const RuleCase rules{4, 4};
  std::mt19937 rng(16);
  const std::optional<Grid> full = testing::RandomGrid(rules, rng);
  ASSERT_TRUE(full);
  Grid givens = *full;
  std::string text;
  for (std::size_t i = 0; i < givens.size(); ++i) {
    if (i % 3 != 0) givens[i] = 0;
    text += (givens[i] == 0 ? "." : std::to_string(givens[i])) + (i % 16 == 15 ? "\n" : " ");
  }
  const std::string pdf = Path("sixteen.pdf");
  const auto run = RunProgram(Cli("pdf --box 4x4 --solutions --paper letter --output " + pdf), text);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  ASSERT_EQ(Pages(pdf), 2);
  EXPECT_EQ(GridNumbers(pdf, 1), Filled(givens));
  const std::vector<int> solved = GridNumbers(pdf, 2);
  ASSERT_EQ(solved.size(), givens.size());
  EXPECT_TRUE(testing::KeepsRules(rules, solved));
  for (std::size_t i = 0; i < givens.size(); ++i) {
    if (givens[i] != 0) {
      EXPECT_EQ(solved[i], givens[i]) << "cell " << i;
    }
  }
  EXPECT_NE(RunProgram("pdfinfo " + pdf).out.find("612 x 792 pts (letter)"), std::string::npos);
}

TEST_F(CliPdfTest, PagesFollowPerPageAndSolutions) {
  // Easy puzzles: the booklet rates every one, and the pages are the point.
  std::ofstream(Path("seven.txt")) << [] {
    std::ifstream sample(TestDataPath("9x9-se-bands-sample.txt"));
    std::string lines, line;
    for (int k = 0; k < 7 && std::getline(sample, line);) {
      if (line.starts_with("easy\t")) {
        lines += line.substr(5, 81) + "\n";
        ++k;
      }
    }
    return lines;
  }();
  struct Case {
    std::string options;
    int pages;
  };
  const Case cases[] = {
      {"--per-page 1", 7},
      {"--per-page 2", 4},
      {"--per-page 4", 2},
      {"--per-page 6", 2},
      {"--per-page 6 --solutions", 4},
  };
  for (const Case& c : cases) {
    const std::string pdf = Path("seven.pdf");
    const auto run = RunProgram(Cli("pdf --batch " + c.options + " --output " + pdf + " " + Path("seven.txt")));
    ASSERT_EQ(run.exitCode, 0) << c.options << ": " << run.err;
    EXPECT_EQ(Pages(pdf), c.pages) << c.options;
  }
  // A collection file prints every puzzle without --batch.
  const std::string pdf = Path("collection.pdf");
  ASSERT_EQ(RunProgram(Cli("pdf --output " + pdf + " " + TestDataPath("formats/collection.sdm"))).exitCode, 0);
  EXPECT_EQ(Pages(pdf), 3);
}

// Each puzzle's page carries its rating and level as rate --batch gives
// them; a puzzle with several solutions, or none, is marked as not rated.
TEST_F(CliPdfTest, RatingLinesReadBack) {
  const std::vector<std::string> puzzles = {
      "57..6...3.3...5.6.6.1..7....53.....1....8....9.....27....8..4.2.8.1...3.2...4..19",
      kTop1,
      ".................1.....2.3......3.2...1.4......5....6..3......4.7..8...962...7...",
      std::string(81, '.'),
      "11" + std::string(79, '.'),
  };
  std::string text;
  for (const std::string& puzzle : puzzles) text += puzzle + "\n";
  std::ofstream(Path("five.txt")) << text;
  const std::string pdf = Path("five.pdf");
  const auto run = RunProgram(Cli("pdf --batch --per-page 1 --output " + pdf + " " + Path("five.txt")));
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const auto rated = RunProgram(Cli("rate --batch " + Path("five.txt")));
  ASSERT_EQ(rated.exitCode, 0) << rated.err;
  std::istringstream rateLines(rated.out);
  for (int page = 1; page <= 5; ++page) {
    std::string line;
    ASSERT_TRUE(std::getline(rateLines, line));
    const std::string pageText = PageText(pdf, page);
    const std::size_t tab = line.find('\t');
    if (page <= 3) {
      // RATING<TAB>LEVEL<TAB>...
      const std::string rating = line.substr(0, tab);
      const std::string level = line.substr(tab + 1, line.find('\t', tab + 1) - tab - 1);
      EXPECT_NE(pageText.find("Rating " + rating + " (" + level + ")"), std::string::npos)
          << "page " << page << ": " << pageText;
    } else {
      EXPECT_EQ(pageText.find("Rating"), std::string::npos) << "page " << page << ": " << pageText;
      EXPECT_NE(pageText.find("Not rated: no unique solution"), std::string::npos)
          << "page " << page << ": " << pageText;
    }
  }
  EXPECT_NE(PageText(pdf, 1).find("Rating 2.5 (Hard)"), std::string::npos);
}

TEST_F(CliPdfTest, RulesAreDrawnAndNamed) {
  const std::string plain = Path("plain.pdf");
  const std::string variants = Path("variants.pdf");
  ASSERT_EQ(RunProgram(Cli("pdf --output " + plain), kTop1 + "\n").exitCode, 0);
  ASSERT_EQ(RunProgram(Cli("pdf --x --w --nc --output " + variants), kTop1 + "\n").exitCode, 0);
  // The diagonals and windows are shaded: more of the page is inked.
  EXPECT_GT(InkedPixels(variants), InkedPixels(plain) + 100);
  const std::string heading = PageText(variants, 1);
  EXPECT_NE(heading.find("Puzzle 1 - X, W, NC+"), std::string::npos) << heading;

  // The rules that the picture does not show are named and written out.
  const std::string own = Path("own.pdf");
  ASSERT_EQ(RunProgram(Cli("pdf --anti-king --nonconsecutive --output " + own), kTop1 + "\n").exitCode, 0);
  const std::string ownHeading = PageText(own, 1);
  for (const char* text :
       {"Puzzle 1 - Anti-King, Nonconsecutive", "Anti-King: no two cells a king's move apart hold the same digit",
        "Nonconsecutive: no two side-by-side cells hold consecutive digits"}) {
    EXPECT_NE(ownHeading.find(text), std::string::npos) << ownHeading;
  }
}

TEST_F(CliPdfTest, GridsAboveThirtySixAreRefused) {
  auto emptyGrid = [](int n) {
    std::string text;
    for (int i = 0; i < n * n; ++i) text += (i % n == n - 1) ? ".\n" : ". ";
    return text;
  };
  const std::string big = Path("big.pdf");
  const auto refused = RunProgram(Cli("pdf --box 6x7 --output " + big), emptyGrid(42));
  EXPECT_EQ(refused.exitCode, 2);
  EXPECT_EQ(refused.err, "quillion-cli: puzzle 1 is 42x42: a booklet prints grids up to 36x36: nothing written\n");
  EXPECT_FALSE(std::filesystem::exists(big));

  const std::string largest = Path("largest.pdf");
  const auto printed = RunProgram(Cli("pdf --box 6x6 --per-page 4 --output " + largest), emptyGrid(36));
  EXPECT_EQ(printed.exitCode, 0) << printed.err;
  EXPECT_EQ(Pages(largest), 1);
}

TEST_F(CliPdfTest, UsageErrors) {
  struct Case {
    std::string args;
    std::string err;
  };
  const Case cases[] = {
      {"pdf", "quillion-cli: pdf needs --output FILE"},
      {"pdf --output x.pdf --per-page 3", "quillion-cli: --per-page must be 1, 2, 4 or 6, not '3'"},
      {"pdf --output x.pdf --paper a5", "quillion-cli: --paper must be a4 or letter, not 'a5'"},
      {"print --output x.pdf", "quillion-cli: print takes no --output"},
  };
  for (const Case& c : cases) {
    const auto run = RunProgram(Cli(c.args), kTop1 + "\n");
    EXPECT_EQ(run.exitCode, 2) << c.args;
    EXPECT_EQ(run.err.rfind(c.err, 0), 0u) << c.args << ": " << run.err;
  }
}

// A disk too full for the new booklet: the old one stays as it was, the
// reason is said, and no temporary file is left.
TEST_F(CliPdfTest, FullDiskLeavesTheOldBookletAsItWas) {
  const std::string disk = Path("disk");
  std::filesystem::create_directory(disk);
  const testing::SmallFilesystem small(disk, 64 * 1024);
  if (!small.Mounted()) GTEST_SKIP() << small.Failure();
  const std::string pdf = disk + "/old.pdf";
  ASSERT_EQ(RunProgram(Cli("pdf --output " + pdf), kTop1 + "\n").exitCode, 0);
  const std::string old = testing::ReadFile(pdf);
  ASSERT_EQ(Pages(pdf), 1);
  // Twenty puzzles and their solutions take more than the 48 KB left.
  std::string twenty;
  for (int k = 0; k < 20; ++k) twenty += kTop1 + "\n";
  const auto run = RunProgram(Cli("pdf --batch --solutions --output " + pdf), twenty);
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.err, "quillion-cli: cannot write " + pdf + ": No space left on device\n");
  EXPECT_TRUE(testing::ReadFile(pdf) == old) << "the old booklet changed";
  EXPECT_EQ(Entries(disk), std::vector<std::string>{"old.pdf"});
}

// Past the file-size limit (ulimit -f) the write fails with its reason; the
// program is not killed half way through the file.
TEST_F(CliPdfTest, FileSizeLimitLeavesTheOldBookletAsItWas) {
  const std::string pdf = Path("old.pdf");
  ASSERT_EQ(RunProgram(Cli("pdf --output " + pdf), kTop1 + "\n").exitCode, 0);
  const std::string old = testing::ReadFile(pdf);
  // 8 blocks (4 or 8 KB, as the shell counts them): the booklet is larger.
  const auto run = RunProgram("ulimit -f 8 && exec " + Cli("pdf --solutions --output " + pdf), kTop1 + "\n");
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.err, "quillion-cli: cannot write " + pdf + ": File too large\n");
  EXPECT_TRUE(testing::ReadFile(pdf) == old) << "the old booklet changed";
  EXPECT_EQ(Entries(dir_), std::vector<std::string>{"old.pdf"});
}

// A FIFO without a reader, a folder or a device is refused with one line and
// status 1 at once: nothing waits in an open that a signal cannot end.
TEST_F(CliPdfTest, NamesThatStandForNoRegularFileAreRefused) {
  std::ofstream(Path("in.txt")) << kTop1 << "\n";
  ASSERT_EQ(::mkfifo(Path("fifo").c_str(), 0644), 0);
  std::filesystem::create_directory(Path("folder"));
  std::filesystem::create_symlink("fifo", Path("link.pdf"));
  struct Case {
    std::string output;
    std::string reason;
  };
  const Case cases[] = {{Path("fifo"), "it is a FIFO (named pipe)"},
                        {Path("link.pdf"), "it is a FIFO (named pipe)"},
                        {Path("folder"), "it is a folder"},
                        {"/dev/null", "it is a character device"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.output);
    testing::BackgroundProgram cli("exec " + Cli("pdf --output " + c.output) + " <" + Path("in.txt") + " 2>" +
                                   Path("err"));
    ASSERT_TRUE(cli.WaitForExit(60s)) << "still running";
    EXPECT_EQ(cli.ExitCode(), 1);
    EXPECT_EQ(testing::ReadFile(Path("err")), "quillion-cli: cannot write " + c.output + ": " + c.reason + "\n");
  }
  EXPECT_TRUE(std::filesystem::is_fifo(Path("fifo")));
  EXPECT_TRUE(std::filesystem::is_empty(Path("folder")));
  EXPECT_EQ(Entries(dir_), (std::vector<std::string>{"err", "fifo", "folder", "in.txt", "link.pdf"}));
}

// SIGTERM and Ctrl+C end a long booklet with 128 + the signal; the old file
// stays as it was and no temporary file is left.
TEST_F(CliPdfTest, SignalsEndItWithNothingWritten) {
  // 1500 hard puzzles with their solutions take half a minute.
  std::ofstream input(Path("many.txt"));
  for (int k = 0; k < 15; ++k) input << testing::ReadFile(TestDataPath("9x9-top1465-sample.txt"));
  input.close();
  const std::string pdf = Path("old.pdf");
  std::ofstream(pdf) << "old\n";
  for (const int signal : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(strsignal(signal));
    testing::BackgroundProgram cli("exec " + Cli("pdf --batch --solutions --output " + pdf) + " <" + Path("many.txt") +
                                   " 2>/dev/null");
    ASSERT_TRUE(testing::WaitUntil([&] { return testing::CatchesSignal(cli.Pid(), signal); }, 60s));
    std::this_thread::sleep_for(500ms);  // past the reading of the input, into the work
    cli.Signal(signal);
    ASSERT_TRUE(cli.WaitForExit(60s));
    EXPECT_EQ(cli.ExitCode(), 128 + signal);
    EXPECT_EQ(testing::ReadFile(pdf), "old\n");
    EXPECT_EQ(Entries(dir_), (std::vector<std::string>{"many.txt", "old.pdf"}));
  }
}

}  // namespace
}  // namespace quillion
