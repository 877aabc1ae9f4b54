// The three kinds of house that the singles and tuples search alike: boxes,
// rows and columns. For one kind this gives the view that holds, per unit and
// digit, the set of members (positions of a box, columns of a row, rows of a
// column) where the digit is still a candidate, and the cell of a member.
//
//   kind   view       entry [u*N + d]           member m of unit u is cell
//   Box    boxCands   positions of d in box u   (BoxCellRow(u, m), BoxCellCol(u, m))
//   Row    rowCands   columns of d in row u     (u, m)
//   Col    colCands   rows of d in column u     (m, u)
#pragma once

#include <string>
#include <vector>

#include "model/big_integer.h"
#include "model/puzzle.h"

namespace quillion {

enum class UnitKind { Box, Row, Col };

struct CellAt {
  int row;
  int col;
};

inline const std::vector<BigInteger>& MembersView(const Puzzle& pz, UnitKind kind) {
  switch (kind) {
    case UnitKind::Box:
      return pz.boxCands;
    case UnitKind::Row:
      return pz.rowCands;
    case UnitKind::Col:
      break;
  }
  return pz.colCands;
}

inline CellAt CellOfMember(const Puzzle& pz, UnitKind kind, int unit, int member) {
  switch (kind) {
    case UnitKind::Box:
      return {pz.BoxCellRow(unit, member), pz.BoxCellCol(unit, member)};
    case UnitKind::Row:
      return {unit, member};
    case UnitKind::Col:
      break;
  }
  return {member, unit};
}

// " in box ", " in row " or " in column ", as the log lines name a unit.
inline const char* InUnitWords(UnitKind kind) {
  switch (kind) {
    case UnitKind::Box:
      return " in box ";
    case UnitKind::Row:
      return " in row ";
    case UnitKind::Col:
      break;
  }
  return " in column ";
}

// "r<row>c<column>" counted from 1, as every log line writes a cell.
inline std::string CellName(CellAt cell) {
  std::string name(1, 'r');
  name += std::to_string(cell.row + 1);
  name += 'c';
  name += std::to_string(cell.col + 1);
  return name;
}

}  // namespace quillion
