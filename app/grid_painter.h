// Draws the puzzle as a grid with a caption line above it, for the grid view
// and its PNG and SVG exports alike. Box outlines; the regions of the rules
// in force tinted (X diagonals, W windows, P position groups on request);
// givens in bold black, digits placed by the techniques or the solver in
// blue; the candidates of the empty cells as pencilmarks where the cells are
// large enough for their digits to be read, else as a count per cell, else
// as a heat map with one colour per cell, so that a 441 x 441 grid costs no
// more than a few milliseconds. The caption says which. The cells of the
// last logged step and the selected cell are highlighted.
#pragma once

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QStaticText>
#include <QString>
#include <vector>

#include "model/candidates_in_step.h"
#include "model/puzzle.h"
#include "shell/step_cells.h"
#include "shell/workbench.h"

class QPainter;

namespace quillion {

// The colours of the picture that are not highlights: the pictures saved
// keep these light ones, the grid view takes them from its palette (so that
// a dark desktop theme stays readable).
struct GridColours {
  QColor background{255, 255, 255};
  QColor given{17, 17, 17};  // the givens, the caption and the box outlines
  QColor placed{31, 95, 191};
  QColor marks{96, 96, 96};
  QColor lines{190, 190, 190};
};

// What the picture shows beyond the puzzle itself.
struct GridLook {
  GridColours colours;
  RuleSet regions;                  // the rules in force: their regions marked, their names in the caption
  bool positionGroups = false;      // tint the P position groups
  int selected = -1;                // the selected cell, or -1
  const StepCells* step = nullptr;  // the cells of the last logged step, or none
  // The house a hint points at (tinted), and the digits whose candidates are
  // marked in it; with no house, those digits are marked everywhere.
  const std::vector<int>* house = nullptr;
  std::vector<int> digits;                   // 1..N
  std::vector<int> conflicts;                // cells whose digits break a rule in force (drawn in red)
  const std::vector<int>* broken = nullptr;  // where Check Solution found the solution wanting
};

// The highlights of the grid, each with its colour and what it means, for
// the painter and the legend beside the grid alike.
enum class Highlight { Selected, HintHouse, StepCause, StepChange, MarkedDigit, Conflict, Broken };
struct HighlightSpec {
  Highlight id;
  QRgb colour;
  const char* label;    // the legend's few words
  const char* meaning;  // its tooltip
};
const std::vector<HighlightSpec>& Highlights();
QRgb HighlightColour(Highlight id);
// b laid over a with the given opacity in percent.
QRgb Mix(QRgb a, QRgb b, int percent);
// The colours of colouring by hand, 1..Workbench::kCellColours.
QRgb CellColour(int colour);

enum class CandidateMarks { Pencilmarks, Counts, HeatMap };

// Candidate marks are drawn only where their digits are at least this many
// pixels high; smaller ones could not be read.
inline constexpr double kMinMarkDigitHeight = 7;

// The height in pixels of the digits in font, as drawn.
double DigitHeight(const QFont& font);

// How the candidates of a grid of gridSize are shown in square cells of
// cellPixels: as pencilmarks where their digits are at least
// kMinMarkDigitHeight high, else as a count per cell where its digits are,
// else as a heat map. The marks take the family of base; font is theirs
// (unused for the heat map).
struct MarksChoice {
  CandidateMarks marks = CandidateMarks::HeatMap;
  QFont font;
};
MarksChoice ChooseCandidateMarks(const QFont& base, double cellPixels, int gridSize);

// Where the grid lies in a picture of area.
struct GridFrame {
  QRectF caption;
  QRectF grid;
  double cell = 0;
  int gridSize = 0;

  GridFrame(const QRectF& area, int gridSize);
  // The cell (r*N + c) at point, or -1 outside the grid.
  int CellAt(QPointF point) const;
  // The digit (1..N) whose pencilmark lies at point, where the pencilmarks
  // put it in its cell; 0 outside the grid.
  int MarkAt(QPointF point) const;
  QRectF CellRect(int row, int col) const;
};

// The caption: size, box size, the variants in force and how the
// candidates are shown (marks), or that they are out of date.
QString GridCaption(const Puzzle& puzzle, const GridLook& look, CandidateMarks marks, bool candidatesShown);

// What the last picture showed: its caption as drawn (cut to the width with
// "..." where it is too long) and the candidate marks chosen.
struct PaintedGrid {
  QString caption;
  CandidateMarks marks = CandidateMarks::HeatMap;
};

class GridPainter {
 public:
  // Paints the caption and the grid into area (white background).
  void Paint(QPainter& painter, const QRectF& area, const Workbench& wb, const GridLook& look);
  const PaintedGrid& LastPainted() const { return painted_; }

 private:
  // The numbers 0..max in one font, laid out once and drawn many times.
  struct Numbers {
    QFont font;
    std::vector<QStaticText> texts;
    void Prepare(const QFont& wanted, int max);
    void DrawCentred(QPainter& painter, QPointF centre, int number) const;
  };

  void PaintDigits(QPainter& painter, const GridFrame& frame, const Workbench& wb, bool onDarkFills,
                   const GridLook& look);
  void StartMarks(QPainter& painter, const QFont& font, int max, const QColor& colour);
  void PaintPencilmarks(QPainter& painter, const GridFrame& frame, const Puzzle& puzzle, const QFont& font,
                        const GridLook& look);
  void PaintCounts(QPainter& painter, const GridFrame& frame, const Puzzle& puzzle, const QFont& font,
                   const QColor& colour);

  Numbers givens_, placed_, marks_;
  PaintedGrid painted_;
};

}  // namespace quillion
