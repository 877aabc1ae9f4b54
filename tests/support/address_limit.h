// Limits on the address space of a program a test starts (`ulimit -v`).
// AddressSanitizer reserves terabytes of address space for its shadow memory
// when a program starts, so under it no such limit can be set: tests drop
// the limit there, or skip where the limit is what they test.
#pragma once

#include <string>

#include "support/sanitized_build.h"

namespace quillion::testing {

inline constexpr bool kAddressSpaceCanBeLimited = !kSanitizedBuild;

// "ulimit -v KB; " for a shell command line, or nothing where the address
// space cannot be limited.
inline std::string AddressLimit(long kilobytes) {
  return kAddressSpaceCanBeLimited ? "ulimit -v " + std::to_string(kilobytes) + "; " : "";
}

}  // namespace quillion::testing
