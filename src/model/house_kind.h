// The kinds of house: units of N cells that hold every digit once. Rows,
// columns and boxes are always houses; the rules add the others
// (model/rules.h), and model/houses.h lists their cells.
#pragma once

namespace quillion {

enum class HouseKind { Row, Column, Box, Position, Window, MainDiagonal, AntiDiagonal, ExtraRegion };

struct CellRef {
  int r, c;
};

}  // namespace quillion
