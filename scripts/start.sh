#!/bin/sh
# Builds the workbench window when it is missing or out of date, then starts
# it. Without a display the program itself says so in one line and how to
# run it (for example: xvfb-run -a scripts/start.sh).
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build"
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja
fi
cmake --build "$build" --target quillion
exec "$build/app/quillion" "$@"
