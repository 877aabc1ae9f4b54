// Shuffle Grid (BPermute): turns the current grid or puzzle into a random
// equivalent one by random permutations of rows inside bands, columns inside
// stacks, whole bands and stacks, a mirror at the main diagonal (square boxes)
// and a relabelling of the digits. Which of them run depends on the variant
// rules in force, so that those rules still hold afterwards. Empty cells move
// with their rows and columns. Each transformation draws its permutation with
// ShuffleInts, in the order BPermuteClick calls them.
#pragma once

#include "shell/workbench.h"

namespace quillion {

// Row band*R+i moves to row band*R+p[i], p a random permutation of 0..R-1.
void ShuffleRowsInBand(Workbench& wb, int band);
// One permutation p of 0..R-1 for the rows of every band.
void ShuffleRowsAllBands(Workbench& wb);
// Column stack*C+j moves to column stack*C+p[j], p a random permutation of 0..C-1.
void ShuffleColsInStack(Workbench& wb, int stack);
// One permutation p of 0..C-1 for the columns of every stack.
void ShuffleColsAllStacks(Workbench& wb);
// With probability one half, (r, c) receives the former content of (c, r).
void MaybeTranspose(Workbench& wb);
// Band b moves to band position p[b], p a random permutation of 0..C-1.
void ShuffleBands(Workbench& wb);
// Stack s moves to stack position p[s], p a random permutation of 0..R-1.
void ShuffleStacks(Workbench& wb);
// Every digit d becomes p[d-1]+1, p a random permutation of 0..N-1.
void RelabelDigits(Workbench& wb);
// With probability one half, row r moves to row N-1-r (column c to N-1-c):
// neighbours stay neighbours, so the NC+ rule holds on, and bands, stacks
// and position groups map onto each other.
void MaybeMirrorRows(Workbench& wb);
void MaybeMirrorCols(Workbench& wb);

// The command: the transformations that keep the rules in force, then the
// grid printed.
void BPermuteClick(Workbench& wb);

}  // namespace quillion
