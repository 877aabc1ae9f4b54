// Whether this build runs under AddressSanitizer (scripts/sanitize.sh).
#pragma once

namespace quillion::testing {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kSanitizedBuild = true;
#else
inline constexpr bool kSanitizedBuild = false;
#endif

}  // namespace quillion::testing
