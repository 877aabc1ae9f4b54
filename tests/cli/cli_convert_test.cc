// quillion-cli and the foreign formats: convert writes only the document,
// a collection whole (with --batch too, with its notes), --batch a
// collection's document or a line per puzzle; a puzzle a format cannot hold
// is refused, and what it holds only in part is written with one line on
// what was left out; round trips keep the givens; a file whose format
// states a box size or rules that --box or a rule flag contradicts is a
// usage error; a collection is batch input; and an f-puzzles link made here
// decodes with the lz-string package itself (from npm) to the same JSON.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/paths.h"
#include "support/run_program.h"

namespace quillion {
namespace {

using testing::BinaryPath;
using testing::Cli;
using testing::LinesOf;
using testing::RunProgram;
using testing::TestDataPath;

std::string Fixture(const std::string& name) { return TestDataPath("formats/" + name); }

std::string FileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

const std::string kTop1 = "4...3.......6..8..........1....5..9..8....6...7.2........1.27..5.3....4.9........";

TEST(CliConvertTest, StandardOutputHoldsOnlyTheDocument) {
  const auto sdk = RunProgram(Cli("convert --to sdk " + Fixture("sudocue.sdk")));
  EXPECT_EQ(sdk.exitCode, 0) << sdk.err;
  EXPECT_EQ(sdk.out, FileText(Fixture("sudocue.sdk")));
  EXPECT_EQ(sdk.err, "");

  // Every format of a 9x9 puzzle, and each document printed back as that puzzle.
  for (const char* format :
       {"sdk", "sdm", "ss", "sukaku", "candidates", "hodoku", "opensudoku", "1gsudoku", "fpuzzles", "fpuzzles-link"}) {
    const auto converted = RunProgram(Cli(std::string("convert --to ") + format), kTop1 + "\n");
    ASSERT_EQ(converted.exitCode, 0) << format << ": " << converted.err;
    EXPECT_EQ(converted.out.find(" givens, "), std::string::npos) << format << ": no pane lines";
    const auto printed = RunProgram(Cli("print"), converted.out);
    EXPECT_EQ(printed.exitCode, 0) << format;
    EXPECT_NE(printed.out.find("\n" + kTop1 + "\n"), std::string::npos) << format << "\n" << printed.out;
  }
  const auto letters = RunProgram(Cli("convert --to letters --box 4x4 " + Fixture("letters-16x16.txt")));
  EXPECT_EQ(letters.exitCode, 0) << letters.err;
  EXPECT_EQ(LinesOf(letters.out).size(), 16u);
  EXPECT_EQ(LinesOf(letters.out)[0], "1234567.........");
}

TEST(CliConvertTest, BatchWritesACollectionsDocumentOrALinePerPuzzle) {
  const auto sdm = RunProgram(Cli("convert --batch --to sdm " + Fixture("folders.opensudoku")));
  EXPECT_EQ(sdm.exitCode, 0) << sdm.err;
  EXPECT_EQ(sdm.out,
            ".................1.....2.3......45....1.6.....4......7....8.4....9...2..3.61...9.\n"
            ".................1.....2.3......45.6..3.......17...8.....16......8....4..6.5..2..\n"
            "7.8...3.....6.1...5.........4.....263...8.......1...9..9.2....4....7.5...........\n");

  const auto xml = RunProgram(Cli("convert --batch --to opensudoku " + Fixture("collection.sdm")));
  EXPECT_EQ(xml.exitCode, 0) << xml.err;
  EXPECT_EQ(LinesOf(xml.out).front(), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
  std::size_t games = 0;
  for (std::size_t at = xml.out.find("<game data="); at != std::string::npos;
       at = xml.out.find("<game data=", at + 1)) {
    ++games;
  }
  EXPECT_EQ(games, 3u);

  const auto lines = RunProgram(Cli("convert --batch --to hodoku " + TestDataPath("9x9-top1465-sample.txt")));
  EXPECT_EQ(lines.exitCode, 0) << lines.err;
  ASSERT_EQ(LinesOf(lines.out).size(), 100u);
  EXPECT_EQ(LinesOf(lines.out)[0], ":0000:x:" + kTop1 + ":::");

  const auto oneEach = RunProgram(Cli("convert --batch --to sdk " + Fixture("collection.sdm")));
  EXPECT_EQ(oneEach.exitCode, 2);
  EXPECT_EQ(oneEach.out, "");
  EXPECT_EQ(oneEach.err.rfind("quillion-cli: SadMan/SudoCue .sdk holds one puzzle a document", 0), 0u) << oneEach.err;
  // The collection formats named are those of the format table.
  EXPECT_EQ(oneEach.err,
            "quillion-cli: SadMan/SudoCue .sdk holds one puzzle a document: --batch writes sdm, opensudoku, 1gsudoku "
            "or a line format\n");
}

std::string FirstLine(const std::string& path) { return LinesOf(FileText(path)).front(); }

TEST(CliConvertTest, ACollectionConvertsWholeWithItsNotes) {
  // Every puzzle of the collection, read back as the same puzzles.
  const auto xml = RunProgram(Cli("convert --to opensudoku " + Fixture("collection.sdm")));
  EXPECT_EQ(xml.exitCode, 0) << xml.err;
  EXPECT_EQ(xml.err, "");
  EXPECT_EQ(LinesOf(RunProgram(Cli("print --batch"), xml.out).out), LinesOf(FileText(Fixture("collection.sdm"))));

  // The collection's notes go where the format holds them, in single mode as with --batch.
  for (const char* mode : {"", "--batch "}) {
    const auto notes =
        RunProgram(Cli(std::string("convert ") + mode + "--to opensudoku " + Fixture("collection.opensudoku")));
    EXPECT_EQ(notes.exitCode, 0) << mode << notes.err;
    EXPECT_EQ(notes.err, "") << mode;
    for (const char* element : {"<name>Quillion format tests</name>", "<author>Quillion</author>",
                                "<description>Two puzzles of the top1465 list</description>", "<level>Hard</level>"}) {
      EXPECT_NE(notes.out.find(element), std::string::npos) << mode << element << "\n" << notes.out;
    }
    EXPECT_EQ(LinesOf(RunProgram(Cli("print --batch"), notes.out).out).size(), 2u) << mode;
  }
  const auto lines = RunProgram(Cli("convert --batch --to fpuzzles " + Fixture("collection.opensudoku")));
  EXPECT_EQ(lines.exitCode, 0) << lines.err;
  ASSERT_EQ(LinesOf(lines.out).size(), 2u);
  for (const std::string& line : LinesOf(lines.out)) {
    EXPECT_NE(line.find("\"title\":\"Quillion format tests\",\"author\":\"Quillion\""), std::string::npos) << line;
  }
  EXPECT_EQ(lines.err,
            "quillion-cli: f-puzzles JSON cannot hold the notes (description, level): left out (in all 2 puzzles).\n");

  // A format of one puzzle refuses a collection rather than write its first puzzle alone.
  for (const char* format : {"sdk", "hodoku"}) {
    const auto one = RunProgram(Cli(std::string("convert --to ") + format + " " + Fixture("collection.sdm")));
    EXPECT_EQ(one.exitCode, 2) << format;
    EXPECT_EQ(one.out, "") << format;
    EXPECT_EQ(one.err.rfind("quillion-cli: The input is a collection of 3 puzzles", 0), 0u) << one.err;
    EXPECT_NE(one.err.find("--batch"), std::string::npos) << one.err;
  }
  EXPECT_EQ(RunProgram(Cli("convert --to sdk " + Fixture("collection.sdm"))).err,
            "quillion-cli: The input is a collection of 3 puzzles, and SadMan/SudoCue .sdk holds one: with --batch, "
            "convert writes a collection as sdm, opensudoku or 1gsudoku.\n");
}

// What a format holds only in part is written, and one line on standard
// error names what was left out; what it holds whole goes without a word.
TEST(CliConvertTest, WhatAFormatCannotHoldIsNamedInOneLine) {
  const std::string placed = FirstLine(Fixture("hodoku-library.txt"));  // a placed 4, three candidates deleted
  struct Case {
    std::string args;
    std::string input;
    std::string err;
  };
  const Case cases[] = {
      {"--to sdk " + Fixture("candidate-grid.txt"), "",
       "quillion-cli: SadMan/SudoCue .sdk cannot hold the candidates of 3 cells: left out.\n"},
      {"--to sdk", placed,
       "quillion-cli: SadMan/SudoCue .sdk cannot hold 1 placed digit and the candidates of 2 cells: left out.\n"},
      {"--to candidates", placed,
       "quillion-cli: candidate grid cannot tell placed digits from givens: 1 placed digit written as a given.\n"},
      {"--to ss", placed,
       "quillion-cli: Simple Sudoku .ss cannot tell placed digits from givens: 1 placed digit written as a given.\n"},
      {"--to fpuzzles " + Fixture("sudocue.sdk"), "",
       "quillion-cli: f-puzzles JSON cannot hold the notes (description, comment, date, source, level, url): left "
       "out.\n"},
      {"--to hodoku", placed, ""},
      {"--to fpuzzles-link", placed, ""},
      {"--batch --to sukaku " + Fixture("hodoku-library.txt"), "",
       "quillion-cli: Sukaku pencilmark string cannot tell placed digits from givens: 1 placed digit written as a "
       "given (in 1 of 2 puzzles).\n"},
  };
  for (const Case& c : cases) {
    const auto result = RunProgram(Cli("convert " + c.args), c.input);
    EXPECT_EQ(result.exitCode, 0) << c.args << ": " << result.err;
    EXPECT_FALSE(result.out.empty()) << c.args;
    EXPECT_EQ(result.err, c.err) << c.args;
  }
}

// A puzzle without candidates of its own keeps its givens through the
// formats of candidates (its naked singles are no givens); a format that
// holds everything gives the same puzzle back.
TEST(CliConvertTest, RoundTripsKeepThePuzzle) {
  // 30 givens that leave three cells one candidate each.
  const std::string easy = "050703060007000800000816000000030000005000100730040086906000204840572093000409000\n";
  const std::string status = "30 givens, 164 candidates(pencilmarks).";
  for (const char* format : {"sukaku", "candidates", "ss", "hodoku", "fpuzzles"}) {
    const auto written = RunProgram(Cli(std::string("convert --to ") + format), easy);
    ASSERT_EQ(written.exitCode, 0) << format << ": " << written.err;
    EXPECT_EQ(written.err, "") << format;
    const auto printed = RunProgram(Cli("print"), written.out);
    EXPECT_NE(printed.out.find("\n" + status + "\n"), std::string::npos) << format << "\n" << printed.out;
  }

  // Through HoDoKu and f-puzzles everything comes back; through the
  // candidate grid only the placed digit comes back as a given.
  const std::string placed = FirstLine(Fixture("hodoku-library.txt")) + "\n";
  const auto viaJson = RunProgram(Cli("convert --to hodoku"), RunProgram(Cli("convert --to fpuzzles"), placed).out);
  EXPECT_EQ(viaJson.out, placed);
  const auto viaGrid = RunProgram(Cli("convert --to hodoku"), RunProgram(Cli("convert --to candidates"), placed).out);
  std::string given = placed;
  given.erase(given.find('+'), 1);
  EXPECT_EQ(viaGrid.out, given);
  const auto grid = RunProgram(Cli("convert --to candidates " + Fixture("candidate-grid.txt")));
  EXPECT_EQ(RunProgram(Cli("convert --to candidates"),
                       RunProgram(Cli("convert --to hodoku " + Fixture("candidate-grid.txt"))).out)
                .out,
            grid.out);
}

TEST(CliConvertTest, APuzzleTheFormatCannotHoldIsRefused) {
  struct Case {
    const char* args;
    std::string input;
    const char* err;
  };
  const Case cases[] = {
      {"convert --to sdk --x", kTop1, "quillion-cli: SadMan/SudoCue .sdk cannot hold the rules X: nothing written.\n"},
      {"convert --to fpuzzles --nc", kTop1,
       "quillion-cli: f-puzzles cannot hold NC+ (f-puzzles' nonconsecutive rule is not NC+: NC+ also counts N and 1 "
       "as consecutive): nothing written.\n"},
      {"convert --to fpuzzles-link --box 5x5", FileText(Fixture("letters-25x25.txt")),
       "quillion-cli: f-puzzles cannot hold 25x25 grids (only up to 16x16): nothing written.\n"},
      {"convert --to hodoku", "not a puzzle", "quillion-cli: "},
      {"convert --to nothing", kTop1, "quillion-cli: unknown format 'nothing'"},
      {"convert", kTop1, "quillion-cli: convert needs --to FORMAT"},
      {"convert --to sdk --jobs 2", kTop1, "quillion-cli: convert takes no --jobs"},
      {"convert --to sdk --no-outline", kTop1, "quillion-cli: convert takes no --no-outline"},
  };
  for (const Case& c : cases) {
    const auto result = RunProgram(Cli(c.args), c.input);
    EXPECT_EQ(result.exitCode, 2) << c.args;
    EXPECT_EQ(result.out, "") << c.args;
    EXPECT_EQ(result.err.rfind(c.err, 0), 0u) << c.args << ": " << result.err;
  }
}

TEST(CliConvertTest, BoxOrRuleFlagsThatContradictTheFileAreUsageErrors) {
  const std::string conflict =
      "quillion-cli: the SadMan/SudoCue .sdk states box size 3x3 and no variant rules, "
      "which the box size or rules given contradict\n";
  for (const char* flags : {"--box 4x4", "--x", "--nc"}) {
    const auto result = RunProgram(Cli(std::string("print ") + flags + " " + Fixture("sudocue.sdk")));
    EXPECT_EQ(result.exitCode, 2) << flags;
    EXPECT_EQ(result.out, "") << flags;
    EXPECT_EQ(result.err, conflict) << flags;
  }
  // The file's own box size and rules given, or none: read.
  const auto same = RunProgram(Cli("print --box 3x3 --x " + Fixture("diagonals.fpuzzles.json")));
  EXPECT_EQ(same.exitCode, 0) << same.err;
  EXPECT_NE(same.out.find("\nRead as f-puzzles JSON: box size 3x3, rules X.\n"), std::string::npos);
  const auto sets = RunProgram(Cli("print --box 4x4 ") + " - ", FileText(Fixture("windows.fpuzzles-link.txt")));
  EXPECT_EQ(sets.exitCode, 2);
  const auto batch = RunProgram(Cli("solve --batch --p " + Fixture("collection.opensudoku")));
  EXPECT_EQ(batch.exitCode, 2);
  EXPECT_EQ(batch.out, "");
  EXPECT_EQ(batch.err.rfind("quillion-cli: the OpenSudoku collection states box size 3x3", 0), 0u) << batch.err;
}

TEST(CliConvertTest, ACollectionIsBatchInput) {
  const auto solved = RunProgram(Cli("solve --batch --box 4x4 " + Fixture("collection.1gsudoku")));
  EXPECT_EQ(solved.exitCode, 2) << "--box contradicts the file";
  const auto unique = RunProgram(Cli("solve --batch " + Fixture("collection.opensudoku")));
  EXPECT_EQ(unique.exitCode, 0) << unique.err;
  const std::vector<std::string> lines = LinesOf(unique.out);
  ASSERT_EQ(lines.size(), 2u);
  for (const std::string& line : lines) EXPECT_EQ(line.rfind("unique\t", 0), 0u) << line;
  // JSON laid out on several lines is one puzzle, with its rules.
  const auto json = RunProgram(Cli("solve --batch " + Fixture("diagonals.fpuzzles.json")));
  EXPECT_EQ(json.out, "unique\t189542763736918542425376918218495376397681254564237891951824637873169425642753189\n");

  // A line whose format states its rules sets them for itself only: the
  // regular grid after the W puzzle breaks no rule in force, though it
  // breaks the windows.
  const std::string link = FileText(Fixture("windows.fpuzzles-link.txt"));
  const std::string grid = "123456789456789123789123456234567891567891234891234567345678912678912345912345678\n";
  const auto mixed = RunProgram(Cli("check --batch --jobs 1"), link + grid + link);
  EXPECT_EQ(mixed.exitCode, 0) << mixed.err;
  EXPECT_EQ(mixed.out, "invalid\nvalid\ninvalid\n");
  EXPECT_EQ(RunProgram(Cli("check --batch --w"), grid).out, "invalid\n");
}

// The reference implementation, from npm into the build folder: the JSON
// that convert writes and the link it writes are the same document.
// A batch line in a format that refuses it is named with that format's
// reason; a byte-order mark before a format's document is skipped.
TEST(CliConvertTest, RefusedLinesSayWhyAndAByteOrderMarkIsSkipped) {
  std::string json = FileText(Fixture("cages.fpuzzles.json"));
  std::erase(json, '\n');
  const auto batch = RunProgram(Cli("print --batch"), kTop1 + "\n" + json + "\n");
  EXPECT_EQ(batch.exitCode, 0) << batch.err;
  EXPECT_EQ(LinesOf(batch.out), (std::vector<std::string>{kTop1, "rejected"}));
  EXPECT_EQ(batch.err,
            "quillion-cli: line 2 rejected: The f-puzzles puzzle is not read: its constraints killercage, thermometer "
            "have no rule here.\n");

  const auto marked = RunProgram(Cli("print"), "\xEF\xBB\xBF" + FileText(Fixture("diagonals.fpuzzles.json")));
  EXPECT_EQ(marked.exitCode, 0) << marked.err;
  EXPECT_NE(marked.out.find("Read as f-puzzles JSON: box size 3x3, rules X."), std::string::npos) << marked.out;
}

TEST(CliConvertTest, LinksDecodeWithTheLzStringPackage) {
  const std::string folder = BinaryPath("npm-lz-string");
  const std::string package = folder + "/node_modules/lz-string";
  if (!std::filesystem::exists(package + "/package.json")) {
    if (RunProgram("command -v node && command -v npm").exitCode != 0) GTEST_SKIP() << "node or npm is missing";
    // One version, checked against the integrity hash of the lock file, and
    // no install scripts run.
    std::filesystem::create_directories(folder);
    for (const char* name : {"package.json", "package-lock.json"}) {
      std::filesystem::copy_file(TestDataPath(std::string("npm-lz-string/") + name), folder + "/" + name,
                                 std::filesystem::copy_options::overwrite_existing);
    }
    const auto install = RunProgram("npm ci --prefix '" + folder + "' --ignore-scripts --no-audit --no-fund");
    if (install.exitCode != 0) GTEST_SKIP() << "the npm registry cannot be reached: " << install.err;
  }
  const std::string script = folder + "/same.js";
  std::ofstream(script) << "const lz = require('" << package << "');\n"
                        << "const fs = require('fs');\n"
                        << "const json = fs.readFileSync(process.argv[2], 'utf8').trim();\n"
                        << "const link = fs.readFileSync(process.argv[3], 'utf8').trim();\n"
                        << "const data = link.substring(link.indexOf('?load=') + 6);\n"
                        << "console.log(lz.decompressFromBase64(data) === json ? 'same' : 'different');\n"
                        << "console.log(lz.compressToBase64(json) === data ? 'same' : 'different');\n";
  const std::string unicode =
      "{\"size\":4,\"title\":\"Caf\xC3\xA9 \xE2\x9C\x93 \xF0\x9F\xA7\xA9\",\"grid\":"
      "[[{\"value\":1,\"given\":true},{},{},{}],[{},{},{},{}],[{},{},{},{}],[{},{},{},{}]]}";
  struct Case {
    std::string args;
    std::string input;
  };
  const Case cases[] = {
      {Fixture("diagonals.fpuzzles.json"), ""},
      {Fixture("tall-boxes.fpuzzles.json"), ""},
      {Fixture("windows.fpuzzles-link.txt"), ""},
      {"--box 4x4 " + Fixture("letters-16x16.txt"), ""},
      {"-", unicode},
  };
  for (const Case& c : cases) {
    const std::string json = folder + "/puzzle.json", link = folder + "/puzzle.link";
    const auto plain = RunProgram(Cli("convert --to fpuzzles " + c.args), c.input);
    const auto linked = RunProgram(Cli("convert --to fpuzzles-link " + c.args), c.input);
    ASSERT_EQ(plain.exitCode, 0) << plain.err;
    ASSERT_EQ(linked.exitCode, 0) << linked.err;
    EXPECT_EQ(linked.out.rfind("https://f-puzzles.com/?load=", 0), 0u);
    std::ofstream(json, std::ios::binary) << plain.out;
    std::ofstream(link, std::ios::binary) << linked.out;
    const auto checked = RunProgram("node '" + script + "' '" + json + "' '" + link + "'");
    EXPECT_EQ(checked.out, "same\nsame\n") << c.args << ": " << checked.err;
  }
}

}  // namespace
}  // namespace quillion
