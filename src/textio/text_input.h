// Reading a puzzle text whole, from a named file or from an open descriptor
// (standard input, a pipe, a device), never keeping more than
// kMaxPuzzleTextBytes: no puzzle text comes near that (a printed 441x441 grid
// is under 1 MB), and the bound keeps a mistaken input (/dev/zero, a huge
// file, an endless pipe) from filling the memory.
#pragma once

#include <cstddef>
#include <string>

namespace quillion {

inline constexpr std::size_t kMaxPuzzleTextBytes = std::size_t{256} << 20;

struct TextInput {
  bool read = false;
  std::string text;
  std::string error;  // why it could not be read, e.g. "it is a folder"
};

// The whole file at path.
TextInput ReadTextFile(const std::string& path);

// Everything the descriptor yields up to its end.
TextInput ReadTextDescriptor(int fd);

}  // namespace quillion
