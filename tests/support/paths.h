// Where tests find their inputs: the small fixtures in tests/data (every
// input of a test lives in the repository) and the built programs.
#pragma once

#include <string>

namespace quillion::testing {

inline std::string TestDataPath(const std::string& relative) {
  return std::string(QUILLION_TEST_DATA_DIR) + "/" + relative;
}
inline std::string BinaryPath(const std::string& relative) { return std::string(QUILLION_BINARY_DIR) + "/" + relative; }

}  // namespace quillion::testing
