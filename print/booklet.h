// A booklet of puzzles: 1, 2, 4 or 6 puzzles a page (a grid above 16x16 on
// a page of its own), each with its number and the rules in force (the X
// diagonals and W windows shaded, the P position groups tinted on request,
// NC+ named in the heading), and the solutions on pages after the puzzles.
// Painted on any paged device: a PDF file, or a printer the user chose.
#pragma once

#include <QByteArray>
#include <QPageLayout>
#include <cstdint>
#include <string>
#include <vector>

#include "model/puzzle_record.h"

class QPagedPaintDevice;

namespace quillion {

// The largest grid a booklet prints; cells of larger ones could not be read.
inline constexpr int kMaxBookletGridSize = 36;
// Grids above this size get a page of their own.
inline constexpr int kMaxSharedPageGridSize = 16;

enum class Paper { A4, Letter };

// The layouts a booklet offers: puzzles a page.
inline constexpr int kPerPageChoices[] = {1, 2, 4, 6};

struct BookletOptions {
  int perPage = 1;              // 1, 2, 4 or 6
  Paper paper = Paper::A4;      // of a PDF file (BookletPageLayout); a printer keeps the paper chosen for it
  bool solutions = false;       // solution pages after the puzzles
  std::string title;            // at the top of every page; none when empty
  bool positionGroups = false;  // tint the P position groups (with P in force)
};

struct BookletPuzzle {
  PuzzleRecord record;                  // its givens are printed
  std::vector<std::uint16_t> solution;  // row-major; empty when none is known
  // The rating line under the number (booklet_work.h); none is printed
  // while it is empty.
  std::string rating;
};

// Why the puzzles cannot be printed (none, or a grid above 36x36), else "".
std::string BookletRefusal(const std::vector<BookletPuzzle>& puzzles);

// The puzzles of each page, by index: perPage a page in order, a grid above
// 16x16 alone on its page. The solution pages repeat this layout.
std::vector<std::vector<int>> BookletPages(const std::vector<BookletPuzzle>& puzzles, int perPage);

// Paints the booklet on device page after page (QPdfWriter, QPrinter). False
// when painting could not start.
bool PaintBooklet(QPagedPaintDevice& device, const std::vector<BookletPuzzle>& puzzles, const BookletOptions& options);

// The page layout of a booklet's PDF file: A4 or Letter, 15 mm margins.
QPageLayout BookletPageLayout(Paper paper);

// The booklet as a PDF document on layout (BookletPageLayout(options.paper),
// or that of a printer set to print to a file), painted in memory, so that
// the file can be written whole or not at all; empty when painting could
// not start.
QByteArray BookletPdf(const std::vector<BookletPuzzle>& puzzles, const BookletOptions& options,
                      const QPageLayout& layout);

// Writes the document to path whole or not at all (textio/file_output.h):
// "", or why not ("cannot write PATH: No space left on device").
std::string WritePdfFile(const std::string& path, const QByteArray& pdf);

}  // namespace quillion
