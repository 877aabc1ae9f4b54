// Whether this build runs under AddressSanitizer (scripts/sanitize.sh). The
// tests' own code is not instrumented there (tests/CMakeLists.txt), so the
// build says so by a definition of its own.
#pragma once

namespace quillion::testing {

#if defined(__SANITIZE_ADDRESS__) || defined(QUILLION_SANITIZED_BUILD)
inline constexpr bool kSanitizedBuild = true;
#else
inline constexpr bool kSanitizedBuild = false;
#endif

}  // namespace quillion::testing
