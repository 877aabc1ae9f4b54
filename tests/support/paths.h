// Where tests find their inputs: the public puzzle collections beside the
// project, the project's own small fixtures, and the built programs.
#pragma once

#include <string>

namespace quillion::testing {

inline std::string SharedPath(const std::string& relative) { return std::string(QUILLION_SHARED_DIR) + "/" + relative; }
inline std::string TestDataPath(const std::string& relative) { return std::string(QUILLION_TEST_DATA_DIR) + "/" + relative; }
inline std::string BinaryPath(const std::string& relative) { return std::string(QUILLION_BINARY_DIR) + "/" + relative; }

}  // namespace quillion::testing
