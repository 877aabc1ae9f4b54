#include "textio/formats/fpuzzles.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "model/geometry.h"
#include "textio/formats/lz_string.h"
#include "textio/formats/record_tools.h"

namespace quillion {

namespace {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

constexpr char kTitle[] = "f-puzzles";
constexpr int kLargestGrid = 16;  // f-puzzles draws grids up to 16x16
// f-puzzles' own documents nest five levels deep (grid, row, cell, marks)
// and take under 100 KB for a 16x16 grid with every pencilmark. Beyond these
// bounds a document is refused before a value is built of it: the walks of
// a value (dump() among them) recurse, and a value takes ten times or more
// the memory of its text.
constexpr int kMaxNesting = 64;
constexpr std::size_t kMaxJsonBytes = std::size_t{512} << 10;

// The keys of the rules' forms (model/rules.h) beyond a plain flag.
constexpr char kDiagonalPlus[] = "diagonal+";
constexpr char kDiagonalMinus[] = "diagonal-";
constexpr char kExtraRegion[] = "extraregion";

// The rule that a key marks here, if any.
const RuleSpec* RuleOfKey(const std::string& key) {
  for (const RuleSpec& rule : AllRules()) {
    switch (rule.fpuzzles) {
      case FPuzzlesForm::None:
        break;
      case FPuzzlesForm::Flag:
        if (key == rule.fpuzzlesKey) return &rule;
        break;
      case FPuzzlesForm::BothDiagonals:
        if (key == kDiagonalPlus || key == kDiagonalMinus) return &rule;
        break;
      case FPuzzlesForm::Windows:
      case FPuzzlesForm::ExtraRegions:
        if (key == kExtraRegion) return &rule;
        break;
    }
  }
  return nullptr;
}

// A rule that f-puzzles cannot hold although it has a key of that name
// (NC+ and f-puzzles' nonconsecutive), if the key names one.
const RuleSpec* RuleMisreadAs(const std::string& key) {
  for (const RuleSpec& rule : AllRules()) {
    if (rule.fpuzzles == FPuzzlesForm::None && !rule.fpuzzlesKey.empty() && key == rule.fpuzzlesKey) return &rule;
  }
  return nullptr;
}

// The keys that hold no rule.
const std::set<std::string>& PassiveKeys() {
  static const std::set<std::string> keys = {"size", "title",    "author",        "ruleset",
                                             "grid", "solution", "disabledlogic", "truecandidatesoptions"};
  return keys;
}

// f-puzzles' regions when the cells name none: R rows of C columns, R the
// largest divisor of N with R * R <= N.
std::pair<int, int> DefaultRegions(int n) {
  int rows = 1;
  for (int h = 2; h * h <= n; ++h) {
    if (n % h == 0) rows = h;
  }
  return {rows, n / rows};
}

bool IsSet(const Json& value) {
  if (value.is_null()) return false;
  if (value.is_boolean()) return value.get<bool>();
  if (value.is_array() || value.is_object() || value.is_string()) return !value.empty();
  return true;
}

// "R3C12" -> cell (2, 11) of an n x n grid, or -1.
int CellOfName(const Json& name, int n) {
  if (!name.is_string()) return -1;
  const std::string text = name.get<std::string>();
  int r = 0, c = 0;
  char tail = 0;
  if (std::sscanf(text.c_str(), "R%dC%d%c", &r, &c, &tail) != 2 || r < 1 || r > n || c < 1 || c > n) return -1;
  return (r - 1) * n + (c - 1);
}

std::string CellName(int cell, int n) {
  std::string name = "R";
  name += std::to_string(cell / n + 1);
  name += 'C';
  name += std::to_string(cell % n + 1);
  return name;
}

// The windows of the box size as sets of cells.
std::set<std::set<int>> Windows(int boxRows, int boxCols) {
  std::set<std::set<int>> windows;
  if (boxRows != boxCols || boxRows < 2) return windows;
  Geometry g;
  g.SetBoxSize(boxRows, boxCols);
  for (int w = 0; w < g.windowCount; ++w) {
    std::set<int> cells;
    for (int k = 0; k < g.gridSize; ++k) cells.insert(g.WindowCellRow(w, k) * g.gridSize + g.WindowCellCol(w, k));
    windows.insert(cells);
  }
  return windows;
}

// The box size whose boxes are exactly the regions (region[cell] the region
// of each cell), or 0 x 0.
std::pair<int, int> BoxesOfRegions(const std::vector<int>& region, int n) {
  int rows = 0;
  while (rows < n && region[static_cast<std::size_t>(rows * n)] == region[0]) ++rows;
  if (rows == 0 || n % rows != 0) return {0, 0};
  const int cols = n / rows;
  std::map<int, int> boxOfRegion;
  std::set<int> boxesSeen;
  for (int cell = 0; cell < n * n; ++cell) {
    const int box = (cell / n / rows) * (n / cols) + (cell % n) / cols;
    const auto [it, added] = boxOfRegion.emplace(region[static_cast<std::size_t>(cell)], box);
    if (it->second != box) return {0, 0};
    if (added && !boxesSeen.insert(box).second) return {0, 0};
  }
  return {rows, cols};
}

ReadDocument Refused(FormatId format, const std::string& why) {
  return {format, {}, "The " + std::string(kTitle) + " puzzle is not read: " + why + "."};
}

// Whether the value is a whole number from low to high (a number beyond the
// range of int must not wrap into it).
bool IsIntegerIn(const Json& value, std::int64_t low, std::int64_t high) {
  if (!value.is_number_integer()) return false;
  if (value.is_number_unsigned() && value.get<std::uint64_t>() > std::numeric_limits<std::int64_t>::max()) {
    return false;
  }
  const std::int64_t number = value.get<std::int64_t>();
  return number >= low && number <= high;
}

// The value as a refusal names it: as written when short, else its start.
std::string Excerpt(const Json& value) {
  constexpr std::size_t kLongest = 24;
  std::string text = value.dump();
  if (text.size() > kLongest) text = text.substr(0, kLongest - 3) + "...";
  return text;
}

// What one pass of the parser finds in a JSON text without building a value
// of it (the parser keeps its own nesting in a list, not on the stack): how
// deep it nests, and whether it is an object with "size" and "grid".
class JsonSurvey : public nlohmann::json_sax<Json> {
 public:
  int Deepest() const { return deepest_; }
  bool HoldsSizeAndGrid() const { return size_ && grid_; }

  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override { return Open(); }
  bool key(string_t& name) override {
    if (depth_ == 1 && rootIsObject_) {
      size_ = size_ || name == "size";
      grid_ = grid_ || name == "grid";
    }
    return true;
  }
  bool end_object() override { return Close(); }
  bool start_array(std::size_t) override {
    if (depth_ == 0) rootIsObject_ = false;
    return Open();
  }
  bool end_array() override { return Close(); }
  bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&) override {
    errorAt_ = position;
    return false;
  }
  // Where the parser met text that is no JSON (a byte count), 0 for none.
  std::size_t ErrorAt() const { return errorAt_; }
  bool HoldsSize() const { return size_; }

 private:
  bool Open() {
    deepest_ = std::max(deepest_, ++depth_);
    return true;
  }
  bool Close() {
    --depth_;
    return true;
  }

  std::size_t errorAt_ = 0;
  int depth_ = 0;
  int deepest_ = 0;
  bool rootIsObject_ = true;
  bool size_ = false;
  bool grid_ = false;
};

std::optional<ReadDocument> RecordOfJson(const Json& json, FormatId format) {
  if (!json.is_object() || !json.contains("size") || !json.contains("grid")) return std::nullopt;
  const Json& sizeValue = json["size"];
  const Json& grid = json["grid"];
  if (!IsIntegerIn(sizeValue, 1, kMaxGridSize)) {
    return Refused(
        format, "its size " + Excerpt(sizeValue) + " is no grid size here (1 to " + std::to_string(kMaxGridSize) + ")");
  }
  const int n = sizeValue.get<int>();
  if (!grid.is_array() || grid.size() != static_cast<std::size_t>(n) ||
      std::any_of(grid.begin(), grid.end(),
                  [n](const Json& row) { return !row.is_array() || row.size() != static_cast<std::size_t>(n); })) {
    return Refused(format, "its grid is not " + std::to_string(n) + " rows of " + std::to_string(n) + " cells");
  }

  // Constraints: those with a rule here, the one refused for its meaning, the others by name.
  std::vector<std::string> unknown;
  for (const auto& [key, value] : json.items()) {
    if (PassiveKeys().count(key) != 0 || !IsSet(value)) continue;
    if (RuleOfKey(key) != nullptr) continue;
    if (const RuleSpec* misread = RuleMisreadAs(key)) return Refused(format, std::string(misread->fpuzzlesWhyNot));
    unknown.push_back(key);
  }
  if (!unknown.empty()) {
    std::string names;
    for (const std::string& name : unknown) names += (names.empty() ? "" : ", ") + name;
    return Refused(format, "its constraints " + names + " have no rule here");
  }

  // Regions: the cells' own, else f-puzzles' default ones.
  const auto [defaultRows, defaultCols] = DefaultRegions(n);
  std::vector<int> region(static_cast<std::size_t>(n * n));
  for (int cell = 0; cell < n * n; ++cell) {
    const Json& object = grid[static_cast<std::size_t>(cell / n)][static_cast<std::size_t>(cell % n)];
    const int r = cell / n, c = cell % n;
    region[static_cast<std::size_t>(cell)] = (r / defaultRows) * (n / defaultCols) + c / defaultCols;
    if (object.is_object() && object.contains("region")) {
      if (!IsIntegerIn(object["region"], std::numeric_limits<int>::min(), std::numeric_limits<int>::max())) {
        return Refused(format, "a cell lies outside every region");
      }
      region[static_cast<std::size_t>(cell)] = object["region"].get<int>();
    }
  }
  // Regions that are no boxes of one size are irregular regions, under
  // f-puzzles' default box shape.
  auto [boxRows, boxCols] = BoxesOfRegions(region, n);
  RegionLayout layout;
  if (boxRows == 0) {
    std::string error;
    layout = RegionLayout::FromLabels(region, n, error);
    if (!error.empty())
      return Refused(format, "its regions are no " + std::to_string(n) + " connected regions of " + std::to_string(n) +
                                 " cells (" + error + ")");
    boxRows = defaultRows;
    boxCols = defaultCols;
  }
  if (boxRows > kMaxBoxSide || boxCols > kMaxBoxSide) {
    return Refused(format, "its boxes of " + std::to_string(boxRows) + "x" + std::to_string(boxCols) +
                               " are larger than 21 on a side");
  }

  PuzzleRecord record = EmptyRecord(boxRows, boxCols);
  record.statesShape = true;
  record.regions = layout;
  auto isSet = [&](const std::string& key) { return json.contains(key) && IsSet(json[key]); };
  for (const RuleSpec& rule : AllRules()) {
    switch (rule.fpuzzles) {
      case FPuzzlesForm::None:
        break;
      case FPuzzlesForm::Flag:
        if (isSet(std::string(rule.fpuzzlesKey))) {
          if (!TakesEffect(rule, boxRows, boxCols, !layout.IsBoxes())) {
            return Refused(format, "its " + std::string(rule.fpuzzlesKey) + " needs other boxes here (" +
                                       std::string(rule.name) + ")");
          }
          record.rules.Set(rule.id);
        }
        break;
      case FPuzzlesForm::BothDiagonals: {
        const bool plus = isSet(kDiagonalPlus);
        const bool minus = isSet(kDiagonalMinus);
        if (plus != minus) {
          return Refused(format, std::string("its single diagonal (") + (plus ? kDiagonalPlus : kDiagonalMinus) +
                                     ") has no rule here; " + std::string(rule.name) + " takes both");
        }
        if (plus && boxRows != boxCols) {
          return Refused(format, "its diagonals need square boxes here (" + std::string(rule.name) + ")");
        }
        record.rules.Set(rule.id, plus);
        break;
      }
      case FPuzzlesForm::Windows:
        if (isSet(kExtraRegion)) {
          std::set<std::set<int>> extra;
          for (const Json& entry : json[kExtraRegion]) {
            std::set<int> cells;
            if (entry.is_object() && entry.contains("cells") && entry["cells"].is_array()) {
              for (const Json& name : entry["cells"]) cells.insert(CellOfName(name, n));
            }
            extra.insert(cells);
          }
          // Exactly the windows are W; other regions are extra regions (below).
          if (layout.IsBoxes() && TakesEffect(rule, boxRows, boxCols) && extra == Windows(boxRows, boxCols) &&
              extra.size() == json[kExtraRegion].size()) {
            record.rules.Set(rule.id);
          }
        }
        break;
      case FPuzzlesForm::ExtraRegions:
        if (isSet(kExtraRegion) && !record.rules.Has(Rule::W)) {
          std::vector<std::vector<int>> regions;
          for (const Json& entry : json[kExtraRegion]) {
            std::vector<int>& cells = regions.emplace_back();
            if (entry.is_object() && entry.contains("cells") && entry["cells"].is_array()) {
              for (const Json& name : entry["cells"]) cells.push_back(CellOfName(name, n));
            }
          }
          std::string error;
          record.extraRegions = ExtraRegions::FromCells(regions, n, error);
          if (!error.empty()) return Refused(format, "its " + error);
          record.rules.Set(rule.id);
        }
        break;
    }
  }

  // The cells: givens, placed digits, candidates.
  std::vector<CandidateMask> masks(static_cast<std::size_t>(n * n), AllDigits(n));
  bool marks = false;
  for (int cell = 0; cell < n * n; ++cell) {
    const Json& object = grid[static_cast<std::size_t>(cell / n)][static_cast<std::size_t>(cell % n)];
    if (!object.is_object()) continue;
    if (object.contains("value") && IsSet(object["value"]) && object["value"] != 0) {
      const Json& value = object["value"];
      if (!IsIntegerIn(value, 1, n)) {
        return Refused(format, "the value " + Excerpt(value) + " of " + CellName(cell, n) + " is no digit 1 to " +
                                   std::to_string(n));
      }
      record.grid[static_cast<std::size_t>(cell)] = static_cast<std::uint16_t>(value.get<int>());
      if (object.contains("given") && IsSet(object["given"])) {
        record.givens[static_cast<std::size_t>(cell)] = record.grid[static_cast<std::size_t>(cell)];
      }
      continue;
    }
    if (n > 64) continue;  // candidates are kept for grids of up to 64 digits
    for (const char* key : {"givenPencilMarks", "centerPencilMarks"}) {
      if (!object.contains(key) || !object[key].is_array() || object[key].empty()) continue;
      CandidateMask mask = 0;
      for (const Json& digit : object[key]) {
        if (IsIntegerIn(digit, 1, n)) {
          mask |= CandidateMask{1} << (digit.get<int>() - 1);
        }
      }
      masks[static_cast<std::size_t>(cell)] = mask;
      marks = true;
      break;
    }
  }
  if (marks) SetCandidates(record, std::move(masks));
  for (const auto& [key, note] :
       {std::pair{"title", "title"}, std::pair{"author", "author"}, std::pair{"ruleset", "rules"}}) {
    if (json.contains(key) && json[key].is_string() && !json[key].get<std::string>().empty()) {
      record.notes.emplace_back(note, json[key].get<std::string>());
    }
  }
  return ReadDocument{format, {std::move(record)}, ""};
}

// The data of a link: after "load=" up to the end of the query, with the
// URL's escapes undone ("%2B" is "+", and so is a blank that a "+" became):
// a view into the text, or into decoded where there was something to undo.
std::string_view LinkData(std::string_view text, std::string& decoded) {
  std::string_view data = Trimmed(text);
  if (const std::size_t load = data.find("load="); load != std::string_view::npos) {
    data.remove_prefix(load + 5);
    data = data.substr(0, data.find_first_of("&#\r\n\t"));
  }
  if (data.find_first_of("% ") == std::string_view::npos) return data;
  for (std::size_t i = 0; i < data.size(); ++i) {
    if (data[i] == '%' && i + 2 < data.size() && std::isxdigit(static_cast<unsigned char>(data[i + 1])) &&
        std::isxdigit(static_cast<unsigned char>(data[i + 2]))) {
      decoded += static_cast<char>(std::stoi(std::string(data.substr(i + 1, 2)), nullptr, 16));
      i += 2;
    } else {
      decoded += data[i] == ' ' ? '+' : data[i];
    }
  }
  return decoded;
}

bool IsBase64Text(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char ch) {
    return std::isalnum(static_cast<unsigned char>(ch)) || ch == '+' || ch == '/' || ch == '=';
  });
}

OrderedJson JsonOfRecord(const PuzzleRecord& record) {
  const int n = record.GridSize();
  OrderedJson json;
  json["size"] = n;
  for (const auto& [note, key] :
       {std::pair{"title", "title"}, std::pair{"author", "author"}, std::pair{"rules", "ruleset"}}) {
    for (const PuzzleNote& kept : record.notes) {
      if (kept.first == note) json[key] = kept.second;
    }
  }
  const bool irregular = !record.regions.IsBoxes();
  const bool ownRegions = irregular || DefaultRegions(n) != std::pair{record.boxRows, record.boxCols};
  const bool marks = HoldsEliminations(record);
  Geometry g;
  g.SetBoxSize(record.boxRows, record.boxCols);
  OrderedJson grid = OrderedJson::array();
  for (int r = 0; r < n; ++r) {
    OrderedJson row = OrderedJson::array();
    for (int c = 0; c < n; ++c) {
      const std::size_t cell = static_cast<std::size_t>(r * n + c);
      OrderedJson object = OrderedJson::object();
      if (record.grid[cell] != 0) {
        object["value"] = record.grid[cell];
        if (record.givens[cell] == record.grid[cell]) object["given"] = true;
      } else if (marks) {
        OrderedJson digits = OrderedJson::array();
        for (int d = 1; d <= n; ++d) {
          if ((record.candidates[cell] >> (d - 1)) & 1u) digits.push_back(d);
        }
        object["centerPencilMarks"] = digits;
      }
      if (ownRegions) object["region"] = irregular ? record.regions.Labels()[cell] : g.BoxOf(r, c);
      row.push_back(object);
    }
    grid.push_back(row);
  }
  json["grid"] = grid;
  ForEachRule(record.rules, [&](const RuleSpec& rule) {
    switch (rule.fpuzzles) {
      case FPuzzlesForm::None:
        break;
      case FPuzzlesForm::Flag:
        json[std::string(rule.fpuzzlesKey)] = true;
        break;
      case FPuzzlesForm::BothDiagonals:
        json[kDiagonalPlus] = true;
        json[kDiagonalMinus] = true;
        break;
      case FPuzzlesForm::Windows: {
        OrderedJson extra = OrderedJson::array();
        for (int w = 0; w < g.windowCount; ++w) {
          OrderedJson cells = OrderedJson::array();
          for (int k = 0; k < n; ++k) cells.push_back(CellName(g.WindowCellRow(w, k) * n + g.WindowCellCol(w, k), n));
          extra.push_back(OrderedJson{{"cells", cells}});
        }
        json[kExtraRegion] = extra;
        break;
      }
      case FPuzzlesForm::ExtraRegions: {
        OrderedJson extra = OrderedJson::array();
        for (const std::vector<int>& region : record.extraRegions.Cells()) {
          OrderedJson cells = OrderedJson::array();
          for (int cell : region) cells.push_back(CellName(cell, n));
          extra.push_back(OrderedJson{{"cells", cells}});
        }
        json[kExtraRegion] = extra;
        break;
      }
    }
  });
  return json;
}

// The record of a JSON text (trimmed, from "{"), or nothing when it is no
// JSON or holds no f-puzzles grid.
std::optional<ReadDocument> DocumentOfJson(std::string_view json, FormatId format) {
  JsonSurvey survey;
  if (!Json::sax_parse(json, &survey) || !survey.HoldsSizeAndGrid()) return std::nullopt;
  if (survey.Deepest() > kMaxNesting) {
    return Refused(format, "its JSON nests deeper than " + std::to_string(kMaxNesting) + " levels");
  }
  if (json.size() > kMaxJsonBytes) {
    return Refused(format, "its JSON is larger than " + std::to_string(kMaxJsonBytes >> 10) + " KB");
  }
  const Json parsed = Json::parse(json, nullptr, false);
  if (parsed.is_discarded()) return std::nullopt;
  return RecordOfJson(parsed, format);
}

// A link to f-puzzles: one line with the query's "load=" (at the start, or
// after "?" or "&").
bool IsLink(std::string_view text) {
  if (text.find_first_of("\r\n") != std::string_view::npos) return false;
  for (std::size_t at = text.find("load="); at != std::string_view::npos; at = text.find("load=", at + 1)) {
    if (at == 0 || text[at - 1] == '?' || text[at - 1] == '&') return true;
  }
  return false;
}

// "line 3, column 14" of the byte at position (counted from 1).
std::string PlaceOf(std::string_view text, std::size_t position) {
  const std::string_view before = text.substr(0, std::min(position, text.size()) - (position > 0 ? 1 : 0));
  const std::size_t lineStart = before.rfind('\n');
  const auto line = std::count(before.begin(), before.end(), '\n') + 1;
  const std::size_t column = before.size() - (lineStart == std::string_view::npos ? 0 : lineStart + 1) + 1;
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

std::string Refusal(const PuzzleRecord& record) {
  if (record.GridSize() > kLargestGrid) {
    const std::string side = std::to_string(record.GridSize());
    return CannotHold(kTitle, side + "x" + side + " grids (only up to 16x16)");
  }
  if (record.rules.Includes({Rule::W, Rule::ExtraRegions})) {
    return CannotHold(kTitle, "W with extra regions (both are its extraregion)");
  }
  std::string refusal;
  ForEachRule(record.rules, [&](const RuleSpec& rule) {
    if (refusal.empty() && rule.fpuzzles == FPuzzlesForm::None) {
      refusal = CannotHold(kTitle, std::string(rule.name) + " (" + std::string(rule.fpuzzlesWhyNot) + ")");
    }
  });
  return refusal;
}

}  // namespace

std::optional<ReadDocument> ReadFPuzzles(std::string_view text, const ReadContext&) {
  const std::string_view trimmed = Trimmed(text);
  if (trimmed.empty() || trimmed.front() != '{') return std::nullopt;
  return DocumentOfJson(trimmed, FormatId::FPuzzles);
}

std::optional<ReadDocument> ReadFPuzzlesLink(std::string_view text, const ReadContext&) {
  const std::string_view trimmed = Trimmed(text);
  const bool holdsLoad = trimmed.find("load=") != std::string_view::npos;
  if (!holdsLoad && (trimmed.size() < 16 || !IsBase64Text(trimmed))) return std::nullopt;
  std::string decoded;
  const std::optional<std::string> json = LzDecompressFromBase64(LinkData(trimmed, decoded));
  std::optional<ReadDocument> document;
  if (json && !Trimmed(*json).empty() && Trimmed(*json).front() == '{') {
    document = DocumentOfJson(Trimmed(*json), FormatId::FPuzzlesLink);
  }
  if (document || !IsLink(trimmed)) return document;
  // A link that holds no puzzle says why: no other reader takes it.
  if (!json) return Refused(FormatId::FPuzzlesLink, "its link's data is no lz-string compressed text");
  return Refused(FormatId::FPuzzlesLink, "its link's data holds no f-puzzles JSON (\"size\" and \"grid\")");
}

std::string FPuzzlesRejection(std::string_view text) {
  const std::string_view trimmed = Trimmed(text);
  if (trimmed.empty() || trimmed.front() != '{') return "";
  JsonSurvey survey;
  if (!Json::sax_parse(trimmed, &survey)) {
    return Refused(FormatId::FPuzzles, "its JSON is not well-formed (it breaks off or goes wrong at " +
                                           PlaceOf(trimmed, survey.ErrorAt()) + ")")
        .refusal;
  }
  if (survey.HoldsSizeAndGrid()) return "";
  return Refused(FormatId::FPuzzles,
                 std::string("its JSON holds no ") + (survey.HoldsSize() ? "\"grid\"" : "\"size\" and \"grid\""))
      .refusal;
}

WrittenDocument WriteFPuzzles(const PuzzleRecord& record) {
  if (std::string refusal = Refusal(record); !refusal.empty()) return {"", refusal};
  return {JsonOfRecord(record).dump() + "\n", ""};
}

WrittenDocument WriteFPuzzlesLink(const PuzzleRecord& record) {
  if (std::string refusal = Refusal(record); !refusal.empty()) return {"", refusal};
  return {kFPuzzlesLinkStart + LzCompressToBase64(JsonOfRecord(record).dump()) + "\n", ""};
}

}  // namespace quillion
