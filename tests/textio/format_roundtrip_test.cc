// Round trips through every format: a puzzle written from one workbench and
// pasted into another comes back with its givens and rules, its placed
// digits (kept, as givens, or left out, as the format allows), its
// candidates (where it keeps them), and the writer names exactly what did
// not come back; a puzzle whose box size or rules a format cannot hold is
// refused with a line and nothing written. Samples: the public 9x9 sets,
// the variant puzzles, and generated 16x16 and 25x25 puzzles.
#include <gtest/gtest.h>

#include <bit>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "generate/default_grid.h"
#include "shell/headless_panel.h"
#include "shell/window_commands.h"
#include "support/paths.h"
#include "support/solver_fixtures.h"
#include "support/variant_puzzles.h"
#include "textio/formats/dropped.h"
#include "textio/formats/format_detection.h"
#include "textio/formats/record_tools.h"
#include "textio/puzzle_commands.h"
#include "textio/puzzle_records.h"

namespace quillion {
namespace {

using testing::TestDataPath;

struct Bench {
  HeadlessPanel panel;
  Workbench wb{panel, 1};

  Bench(int rows, int cols, RuleSet rules) {
    StartUp(wb);
    ChooseBoxSize(wb, rows, cols);
    wb.SetRuleSwitches(rules);
  }
};

// What becomes of a digit placed (no given).
enum class Placed { Kept, AsGiven, LeftOut };

// What a format keeps besides the givens.
struct Capacity {
  FormatId format;
  bool statesShape;       // sets box size and rules when read
  Placed placed;          // what a placed digit reads back as
  bool candidates;        // keeps the candidates
  bool rules;             // holds the rules but NC+ (X, P, W, anti-knight, anti-king, nonconsecutive)
  int smallest, largest;  // the grid sizes it holds
  bool regions = false;   // holds irregular regions
};

constexpr Capacity kCapacities[] = {
    {FormatId::Sdk, true, Placed::LeftOut, false, false, 9, 9},
    {FormatId::Sdm, false, Placed::LeftOut, false, false, 9, 9},
    {FormatId::SimpleSudoku, true, Placed::AsGiven, true, false, 9, 9},
    {FormatId::Sukaku, false, Placed::AsGiven, true, false, 9, 9},
    {FormatId::Candidates, false, Placed::AsGiven, true, false, 9, 9},
    {FormatId::Hodoku, false, Placed::Kept, true, false, 9, 9},
    {FormatId::OpenSudoku, true, Placed::LeftOut, false, false, 9, 9},
    {FormatId::OneGravity, true, Placed::LeftOut, false, false, 9, 9},
    {FormatId::FPuzzles, true, Placed::Kept, true, true, 1, 16, true},
    {FormatId::FPuzzlesLink, true, Placed::Kept, true, true, 1, 16, true},
    {FormatId::Letters, false, Placed::LeftOut, false, false, 16, 35},
    {FormatId::Line, false, Placed::LeftOut, false, false, 1, 441, true},
};

bool Holds(const Capacity& capacity, const PuzzleRecord& record) {
  const int n = record.GridSize();
  if (n < capacity.smallest || n > capacity.largest || record.rules.Has(Rule::NC)) return false;
  if (!record.regions.IsBoxes() && !capacity.regions) return false;
  if (capacity.largest == 9 && record.boxRows != 3) return false;  // the classic formats: 3x3 boxes only
  return capacity.rules || record.rules.Empty();
}

// The record with the digits of a few of its naked singles placed (not
// given), others left empty with their one candidate (which a format of
// candidates must not turn into a given); with strike, some candidates of
// the cells with three or more struck out, as deductions would.
PuzzleRecord Position(PuzzleRecord record, std::mt19937& rng, bool strike) {
  for (auto places = rng() % 4; places > 0; --places) {
    const std::vector<CandidateMask> masks = RebuiltCandidates(record);
    for (std::size_t cell = 0; cell < masks.size(); ++cell) {
      if (record.grid[cell] == 0 && std::popcount(masks[cell]) == 1) {
        record.grid[cell] = static_cast<std::uint16_t>(std::countr_zero(masks[cell]) + 1);
        break;
      }
    }
  }
  if (strike) {
    std::vector<CandidateMask> masks = RebuiltCandidates(record);
    for (CandidateMask& mask : masks) {
      if (std::popcount(mask) < 3 || rng() % 2 == 0) continue;
      CandidateMask bit = mask;
      for (auto k = rng() % static_cast<unsigned>(std::popcount(mask)); k > 0; --k) bit &= bit - 1;
      mask &= ~(bit & ~(bit - 1));
    }
    SetCandidates(record, std::move(masks));
  }
  return record;
}

PuzzleRecord RecordOfLine(const std::string& line, int rows, int cols, RuleSet rules) {
  Bench bench(rows, cols, rules);
  EXPECT_TRUE(PastePuzzle(bench.wb, line)) << line;
  return CurrentRecord(bench.wb);
}

std::vector<std::string> FirstLines(const std::string& fixture, int count) {
  std::ifstream in(TestDataPath(fixture));
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line) && static_cast<int>(lines.size()) < count;) lines.push_back(line);
  return lines;
}

// A full grid of the box size (the default pattern, by the solver where the
// rules need it), with about two thirds of its cells emptied.
PuzzleRecord GeneratedPuzzle(int rows, int cols, RuleSet rules, std::mt19937& rng, const RegionLayout& regions = {},
                             const ExtraRegions& extra = {}) {
  Bench bench(rows, cols, rules);
  bench.wb.regionLayout = regions;
  bench.wb.extraRegions = extra;
  bench.wb.SyncVariants();
  bench.panel.SetChecked(Control::CheckSATSolver, true);
  bench.wb.embeddedSolver = true;
  BDefaultClick(bench.wb);
  PuzzleRecord record = CurrentRecord(bench.wb);
  for (std::size_t cell = 0; cell < record.grid.size(); ++cell) {
    if (rng() % 3 != 0) record.grid[cell] = record.givens[cell] = 0;
  }
  return record;
}

// The record as it reads back from a format with the capacity: placed
// digits become givens or go, and candidates go where the format keeps none.
PuzzleRecord Expected(PuzzleRecord record, const Capacity& capacity) {
  if (capacity.placed == Placed::AsGiven) record.givens = record.grid;
  if (capacity.placed == Placed::LeftOut) record.grid = record.givens;
  if (!capacity.candidates) record.candidates.clear();
  record.notes.clear();
  record.statesShape = false;
  return record;
}

PuzzleRecord Compared(PuzzleRecord record) {
  record.notes.clear();
  record.statesShape = false;
  return record;
}

// Writes the record from one workbench and reads the text into another (for
// a format that states its size and rules: one of another box size and
// rules), a document from a file named with the format's extension as Save
// as writes it, a line as a paste; then checks what comes back.
void ExpectRoundTrip(const PuzzleRecord& record, const Capacity& capacity, Layout layout) {
  const std::string name = FormatSpecOf(capacity.format).name;
  Bench from(record.boxRows, record.boxCols, record.rules);
  PlaceRecord(from.wb, record);
  const std::vector<PuzzleRecord> written = {CurrentRecord(from.wb)};
  const WrittenDocument text = WriteFormat(capacity.format, written, layout);
  if (!Holds(capacity, record)) {
    EXPECT_FALSE(text.refusal.empty()) << name;
    EXPECT_TRUE(text.text.empty()) << name;
    EXPECT_NE(text.refusal.find("nothing written"), std::string::npos) << text.refusal;
    return;
  }
  ASSERT_TRUE(text.refusal.empty()) << name << ": " << text.refusal;
  if (layout == Layout::Line) {
    EXPECT_EQ(text.text.find('\n'), text.text.size() - 1) << name << ": one line";
  }
  const bool elsewhere = capacity.statesShape;
  Bench to(elsewhere ? 2 : record.boxRows, elsewhere ? 2 : record.boxCols,
           elsewhere ? RuleSet{Rule::X, Rule::NC} : record.rules);
  if (layout == Layout::Document) {
    // A folder of its own: the tests of this file run side by side.
    const testing::TempDir dir;
    const std::string file = dir.File("roundtrip." + std::string(FormatSpecOf(capacity.format).extension));
    std::ofstream(file, std::ios::binary) << text.text;
    ASSERT_TRUE(LoadPuzzleFile(to.wb, file)) << name << "\n" << text.text;
  } else {
    ASSERT_TRUE(PastePuzzle(to.wb, text.text)) << name << "\n" << text.text;
  }
  const PuzzleRecord back = Compared(CurrentRecord(to.wb));
  EXPECT_EQ(back, Expected(written.front(), capacity)) << name << "\n" << text.text;
  // The line names a loss exactly when there is one, and counts the placed digits.
  EXPECT_EQ(text.dropped.Empty(), back == Compared(written.front())) << name << "\n" << text.text;
  int placed = 0;
  for (std::size_t cell = 0; cell < back.grid.size(); ++cell) {
    placed += written.front().grid[cell] != written.front().givens[cell] ? 1 : 0;
  }
  EXPECT_EQ(text.dropped.placedAsGivens, capacity.placed == Placed::AsGiven ? placed : 0) << name;
  EXPECT_EQ(text.dropped.placedLeftOut, capacity.placed == Placed::LeftOut ? placed : 0) << name;
  EXPECT_EQ(text.dropped.singlesAsGivens, 0) << name << "\n" << text.text;
}

std::vector<PuzzleRecord> NineByNineSamples() {
  std::mt19937 rng(19);
  std::vector<PuzzleRecord> samples;
  for (const char* fixture : {"9x9-17-clue-sample.txt", "9x9-top1465-sample.txt"}) {
    int k = 0;
    for (const std::string& line : FirstLines(fixture, 12)) {
      samples.push_back(Position(RecordOfLine(line, 3, 3, {}), rng, k++ % 2 == 1));
    }
  }
  // Easy puzzles, whose givens leave naked singles: cells of one candidate.
  int k = 0;
  for (const std::string& line : FirstLines("9x9-se-bands-sample.txt", 14)) {
    if (line.empty() || line[0] == '#') continue;
    const std::string puzzle = line.substr(line.find('\t') + 1, 81);
    samples.push_back(Position(RecordOfLine(puzzle, 3, 3, {}), rng, k++ % 2 == 1));
  }
  return samples;
}

TEST(FormatRoundTripTest, PublicNineByNineSamplesInEveryFormat) {
  const std::vector<PuzzleRecord> samples = NineByNineSamples();
  for (const Capacity& capacity : kCapacities) {
    for (const PuzzleRecord& sample : samples) {
      ExpectRoundTrip(sample, capacity, Layout::Document);
      if (FormatSpecOf(capacity.format).line) ExpectRoundTrip(sample, capacity, Layout::Line);
    }
  }
}

// X, P and W go through f-puzzles only; NC+ through none (its
// nonconsecutive rule is not NC+); every other format refuses them.
TEST(FormatRoundTripTest, RulesGoWhereTheFormatHoldsThem) {
  std::mt19937 rng(5);
  std::ifstream in(TestDataPath("variant-puzzles-9x9.txt"));
  int variants = 0;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    const std::string rules = line.substr(0, line.find('\t'));
    const std::string puzzle = line.substr(rules.size() + 1, 81);
    const RuleSet v = testing::CoreRules(testing::RulesOfVariant(rules));
    const PuzzleRecord record = Position(RecordOfLine(puzzle, 3, 3, v), rng, variants++ % 2 == 0);
    for (const Capacity& capacity : kCapacities) ExpectRoundTrip(record, capacity, Layout::Document);
  }
  EXPECT_EQ(variants, 9);
}

// Irregular regions go through f-puzzles (cells' region) and the one-line
// form (a tab and the labels); every other format refuses them by name.
// Extra regions go through f-puzzles (extraregion) alone, with boxes and
// with irregular regions.
TEST(FormatRoundTripTest, RegionsGoWhereTheFormatHoldsThem) {
  std::mt19937 rng(26);
  for (const testing::RuleCase& rules :
       {testing::Rules(2, 3, "R"), testing::Rules(3, 3, "R"), testing::Rules(3, 3, "RX"), testing::Rules(4, 4, "R"),
        testing::Rules(3, 3, "E"), testing::Rules(3, 3, "RE"), testing::Rules(2, 3, "E")}) {
    const PuzzleRecord record = Position(GeneratedPuzzle(rules.boxRows, rules.boxCols, testing::CoreRules(rules), rng,
                                                         testing::CoreRegions(rules), testing::CoreExtraRegions(rules)),
                                         rng, true);
    ASSERT_EQ(record.regions.IsBoxes(), rules.regions.empty()) << rules.Name();
    ASSERT_EQ(record.extraRegions.Count(), static_cast<int>(rules.extraRegions.size())) << rules.Name();
    for (const Capacity& capacity : kCapacities) {
      SCOPED_TRACE(rules.Name());
      ExpectRoundTrip(record, capacity, Layout::Document);
      // A format that would hold the puzzle but for its regions says so.
      PuzzleRecord boxes = record;
      boxes.regions = {};
      if (!capacity.regions && Holds(capacity, boxes)) {
        const WrittenDocument refused = WriteFormat(capacity.format, {record}, Layout::Document);
        EXPECT_EQ(refused.refusal, std::string(FormatSpecOf(capacity.format).title) +
                                       " cannot hold irregular regions: nothing written.");
      }
    }
  }
}

// 16x16 and 25x25 puzzles: the letter grid and f-puzzles (up to 16x16) hold
// them, under X too where f-puzzles does; tall and wide boxes go through
// f-puzzles' regions. Anti-knight, anti-king and nonconsecutive go through
// f-puzzles alone.
TEST(FormatRoundTripTest, GeneratedLargerGridsWhereTheFormatAllows) {
  std::mt19937 rng(7);
  const struct {
    int rows, cols;
    RuleSet rules;
  } shapes[] = {{4, 4, {}},
                {5, 5, {}},
                {4, 4, {Rule::X, Rule::P}},
                {3, 2, {Rule::P}},
                {2, 3, {}},
                {2, 8, {}},
                {3, 3, {Rule::AntiKnight}},
                {2, 3, {Rule::AntiKing}},
                {4, 4, {Rule::X, Rule::AntiKing, Rule::AntiKnight}},
                {3, 3, {Rule::Nonconsecutive}}};
  for (const auto& shape : shapes) {
    const PuzzleRecord record = Position(GeneratedPuzzle(shape.rows, shape.cols, shape.rules, rng), rng, true);
    for (const Capacity& capacity : kCapacities) {
      SCOPED_TRACE(std::to_string(shape.rows) + "x" + std::to_string(shape.cols));
      ExpectRoundTrip(record, capacity, Layout::Document);
      if (FormatSpecOf(capacity.format).line) ExpectRoundTrip(record, capacity, Layout::Line);
    }
  }
}

// A collection format takes several puzzles into one document, and the
// document reads back as a collection of the same puzzles.
TEST(FormatRoundTripTest, CollectionsKeepEveryPuzzle) {
  std::vector<PuzzleRecord> samples = NineByNineSamples();
  samples.resize(3);
  for (FormatId format : {FormatId::Sdm, FormatId::OpenSudoku, FormatId::OneGravity}) {
    const WrittenDocument document = WriteFormat(format, samples, Layout::Document);
    ASSERT_TRUE(document.refusal.empty()) << document.refusal;
    Bench to(3, 3, {});
    ASSERT_TRUE(PastePuzzle(to.wb, document.text));
    ASSERT_EQ(to.wb.collection.size(), samples.size());
    for (std::size_t k = 0; k < samples.size(); ++k) {
      if (k > 0) {
        ASSERT_TRUE(StepCollection(to.wb, 1));
      }
      EXPECT_EQ(to.wb.puzzle.grid, samples[k].givens) << FormatSpecOf(format).name << " puzzle " << k;
    }
  }
  EXPECT_FALSE(WriteFormat(FormatId::Sdk, samples, Layout::Document).refusal.empty());
  EXPECT_FALSE(WriteFormat(FormatId::Sdk, samples, Layout::Line).refusal.empty());
}

// The edges of what the formats hold: a cell of one candidate that no
// filled cell sees, a cell without candidates, notes that differ within a
// collection whose notes are the document's.
TEST(FormatRoundTripTest, TheLineNamesWhatDoesNotComeBack) {
  const auto withMasks = [](int cell, CandidateMask mask) {
    PuzzleRecord record = EmptyRecord(3, 3);
    std::vector<CandidateMask> masks(81, AllDigits(9));
    masks[static_cast<std::size_t>(cell)] = mask;
    SetCandidates(record, std::move(masks));
    return record;
  };
  const auto titled = [](const char* title) {
    PuzzleRecord record = EmptyRecord(3, 3);
    PlaceGiven(record, 0, 1);
    record.notes = {{"title", title}, {"author", "Quillion"}};
    return record;
  };
  const PuzzleRecord lonelySingle = withMasks(40, CandidateMask{1} << 4);
  const PuzzleRecord noCandidate = withMasks(80, 0);
  const struct {
    FormatId format;
    std::vector<PuzzleRecord> records;
    std::string line;     // what was dropped, or
    std::string refusal;  // why nothing was written
  } cases[] = {
      {FormatId::Sukaku,
       {lonelySingle},
       "Sukaku pencilmark string cannot tell 1 empty cell with one candidate from givens: read back as givens.",
       ""},
      {FormatId::Hodoku, {lonelySingle}, "", ""},
      {FormatId::Sukaku, {noCandidate}, "", ""},
      {FormatId::FPuzzles, {noCandidate}, "f-puzzles JSON cannot hold the candidates of 1 cell: left out.", ""},
      {FormatId::Candidates,
       {noCandidate},
       "",
       "candidate grid cannot hold a cell without candidates: nothing written."},
      {FormatId::SimpleSudoku,
       {noCandidate},
       "",
       "Simple Sudoku .ss cannot hold a cell without candidates: nothing written."},
      {FormatId::OpenSudoku,
       {titled("First"), titled("Second"), titled("First")},
       "OpenSudoku collection cannot hold the note (title): left out (in 1 of 3 puzzles).",
       ""},
      {FormatId::OneGravity,
       {titled("First"), titled("Second")},
       "1gsudoku collection cannot hold the notes (title, author): left out (in all 2 puzzles).",
       ""},
  };
  for (const auto& c : cases) {
    const WrittenDocument written = WriteFormat(c.format, c.records, Layout::Document);
    const char* name = FormatSpecOf(c.format).name;
    EXPECT_EQ(written.refusal, c.refusal) << name;
    EXPECT_EQ(written.text.empty(), !c.refusal.empty()) << name;
    EXPECT_EQ(DroppedLine(FormatSpecOf(c.format).title, written.dropped, static_cast<int>(c.records.size())), c.line)
        << name << "\n"
        << written.text;
  }
}

// The notes that a format keeps come back with the puzzle.
TEST(FormatRoundTripTest, NotesGoWhereTheFormatKeepsThem) {
  PuzzleRecord record = NineByNineSamples().front();
  record.notes = {{"title", "Round trip"}, {"author", "Quillion"}, {"level", "Hard"}};
  const struct {
    FormatId format;
    std::vector<PuzzleNote> kept;
  } cases[] = {
      {FormatId::Sdk, {{"author", "Quillion"}, {"level", "Hard"}}},
      {FormatId::OpenSudoku, {{"title", "Round trip"}, {"author", "Quillion"}, {"level", "Hard"}}},
      {FormatId::FPuzzles, {{"title", "Round trip"}, {"author", "Quillion"}}},
  };
  for (const auto& c : cases) {
    Bench from(3, 3, {});
    PlaceRecord(from.wb, record);
    const WrittenDocument text = WriteCurrentPuzzle(from.wb, c.format);
    Bench to(3, 3, {});
    ASSERT_TRUE(PastePuzzle(to.wb, text.text));
    EXPECT_EQ(to.wb.puzzleNotes, c.kept) << FormatSpecOf(c.format).name;
  }
}

}  // namespace
}  // namespace quillion
