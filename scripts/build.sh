#!/usr/bin/env bash
# Configures and builds (Release) into build/: the given targets, or everything.
# QUILLION_WERROR=ON in the environment makes warnings errors (CI sets it).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release ${QUILLION_WERROR:+-DQUILLION_WERROR=$QUILLION_WERROR} >/dev/null
if [ $# -gt 0 ]; then
  cmake --build build -j "$(nproc)" --target "$@"
else
  cmake --build build -j "$(nproc)"
fi
