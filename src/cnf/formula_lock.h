// The lock that keeps two programs from using one formula file at once: an
// exclusive lock (flock) on the file, taken before the formula is written or
// extended and released once the solver's answer has been read. A second
// program that finds the file locked waits for it. Holders on one workbench
// nest: an inner holder shares the lock of the outer one.
#pragma once

#include <string>

namespace quillion {

class FormulaLock {
 public:
  FormulaLock() = default;
  ~FormulaLock();
  FormulaLock(const FormulaLock&) = delete;
  FormulaLock& operator=(const FormulaLock&) = delete;

  // Takes the lock on the file at path (creating the file when it is missing),
  // or counts one more holder when this object holds it already. False when
  // another open file holds it: try again later. A file that cannot be opened
  // is not locked, yet counts as held: whatever then writes or reads it
  // reports why it cannot.
  bool TryAcquire(const std::string& path);
  // One holder less; the last one unlocks the file.
  void Release();

 private:
  int fd_ = -1;
  int holders_ = 0;
};

}  // namespace quillion
