#include "support/solver_fixtures.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>

#include "shell/window_commands.h"
#include "support/paths.h"

namespace quillion::testing {

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "quillion-test-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

InDirectory::InDirectory(const std::filesystem::path& dir) : previous_(std::filesystem::current_path()) {
  std::filesystem::current_path(dir);
}

InDirectory::~InDirectory() {
  std::error_code ignored;
  std::filesystem::current_path(previous_, ignored);
}

std::string WriteScript(const TempDir& dir, const std::string& name, const std::string& body) {
  const std::string path = dir.File(name);
  std::ofstream(path) << "#!/bin/sh\n" << body << "\n";
  std::filesystem::permissions(path, std::filesystem::perms::owner_all);
  return path;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<int> ParseCells(std::string_view cells) {
  std::vector<int> values;
  const bool numbers = cells.find(' ') != std::string_view::npos;
  if (numbers) {
    std::istringstream in{std::string(cells)};
    for (std::string token; in >> token;) values.push_back(token == "." ? 0 : std::stoi(token));
  } else {
    for (char ch : cells) values.push_back(ch >= '1' && ch <= '9' ? ch - '0' : 0);
  }
  return values;
}

Bench::Bench(int boxRows, int boxCols) {
  StartUp(wb);
  ChooseBoxSize(wb, boxRows, boxCols);
  for (Control technique : {Control::CheckHiddenSingles, Control::CheckNakedSingles, Control::CheckBlockLineInteraction,
                            Control::CheckHiddenTuple, Control::CheckNakedTuple, Control::CheckBasicFish}) {
    panel.SetChecked(technique, false);
  }
  panel.SetChecked(Control::CheckSATSolver, true);
  panel.SetEnabled(Control::BSATSolver, true);
  wb.solverCommand = QuillionSatPath();
}

RuleSet CoreRules(const RuleCase& rules) {
  RuleSet set;
  set.Set(Rule::X, rules.x);
  set.Set(Rule::P, rules.p);
  set.Set(Rule::W, rules.w);
  set.Set(Rule::NC, rules.nc);
  set.Set(Rule::AntiKnight, rules.antiKnight);
  set.Set(Rule::AntiKing, rules.antiKing);
  set.Set(Rule::Nonconsecutive, rules.nonconsecutive);
  set.Set(Rule::ExtraRegions, !rules.extraRegions.empty());
  return set;
}

RegionLayout CoreRegions(const RuleCase& rules) {
  if (rules.regions.empty()) return {};
  std::string error;
  RegionLayout layout = RegionLayout::FromLabels(rules.regions, rules.GridSize(), error);
  if (!error.empty()) throw std::invalid_argument("the test's regions: " + error);
  return layout;
}

ExtraRegions CoreExtraRegions(const RuleCase& rules) {
  std::string error;
  ExtraRegions extra = ExtraRegions::FromCells(rules.extraRegions, rules.GridSize(), error);
  if (!error.empty()) throw std::invalid_argument("the test's extra regions: " + error);
  return extra;
}

RuleCase CaseOf(int boxRows, int boxCols, RuleSet rules) {
  RuleCase c{boxRows, boxCols};
  c.x = rules.Has(Rule::X);
  c.p = rules.Has(Rule::P);
  c.w = rules.Has(Rule::W);
  c.nc = rules.Has(Rule::NC);
  c.antiKnight = rules.Has(Rule::AntiKnight);
  c.antiKing = rules.Has(Rule::AntiKing);
  c.nonconsecutive = rules.Has(Rule::Nonconsecutive);
  return c;
}

RuleSet RulesOfMask(unsigned mask) {
  RuleSet set;
  for (const RuleSpec& rule : AllRules()) set.Set(rule.id, ((mask >> static_cast<int>(rule.id)) & 1u) != 0);
  return set;
}

void Bench::SetVariants(bool x, bool p, bool w, bool nc) {
  RuleCase rules;
  rules.x = x;
  rules.p = p;
  rules.w = w;
  rules.nc = nc;
  SetRules(rules);
}

void Bench::SetGrid(std::string_view cells) {
  const std::vector<int> values = ParseCells(cells);
  if (values.size() != static_cast<std::size_t>(wb.puzzle.cellCount)) throw std::invalid_argument("wrong cell count");
  for (std::size_t i = 0; i < values.size(); ++i) wb.puzzle.grid[i] = static_cast<std::uint16_t>(values[i]);
  wb.SyncVariants();
  // The cells are the puzzle's givens, as after a paste.
  wb.RecordGivens();
  wb.puzzle.RebuildCandidates();
}

std::string QuillionSatPath() { return BinaryPath("satsolver/quillion-sat"); }

namespace {

bool OnPath(const std::string& program) {
  return std::system(("command -v " + program + " >/dev/null 2>&1").c_str()) == 0;
}

}  // namespace

std::string Sat4jCommand() {
  const std::string jar = "/usr/share/java/org.sat4j.core.jar";
  if (!OnPath("java") || !std::filesystem::exists(jar)) return "";
  return "java -server -jar " + jar;
}

std::string CadicalCommand() { return OnPath("cadical") ? "cadical" : ""; }

std::vector<std::string> NormalisedLines(const std::vector<std::string>& lines) {
  static const std::regex totalTime(R"(^[0-9.]+ s total time\.$)");
  std::vector<std::string> out;
  for (const std::string& line : lines) {
    if (std::regex_match(line, totalTime)) {
      out.push_back("T s total time.");
    } else if (line.find("Total wall clock time") != std::string::npos) {
      out.push_back("<solver time>");
    } else {
      out.push_back(line);
    }
  }
  return out;
}

}  // namespace quillion::testing
