#!/usr/bin/env bash
# The manual pages installed into PREFIX: each program installed (the window
# only where it is built) has one, man formats it without a warning, and
# quillion-cli's describes every command of the installed program's --help,
# each with every option of its own --help.
#
#   manual_pages_test.sh PREFIX PROGRAM...
set -uo pipefail
prefix=$1
shift
man1=$prefix/share/man/man1
cli=$prefix/bin/quillion-cli
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
command -v man >/dev/null || { echo "FAIL: man is missing (man-db; scripts/setup.sh installs it)"; exit 1; }

for program in "$@"; do
  page=$man1/$program.1.gz
  if [ ! -f "$page" ]; then
    fail "no manual page for $program"
    continue
  fi
  warnings=$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "man warns on $program.1: $warnings"
  head=$(MANWIDTH=80 man -l "$page" 2>/dev/null | sed -n '/^NAME/{n;p;q}')
  [[ $head == *"$program - "* ]] || fail "$program.1 names '$head', not $program"
done

# The page as text, and a command's part of it: from its heading to the next.
text=$(MANWIDTH=200 man -l "$man1/quillion-cli.1.gz" 2>/dev/null)
commands=$("$cli" --help | sed -n '/^Commands:/,/^$/p' | sed -n 's/^  \([a-z-]*\) .*/\1/p')
[ -n "$commands" ] || fail "quillion-cli --help lists no commands"
for command in $commands; do
  part=$(awk -v heading="   $command" '$0 == heading { inside = 1; next } /^   [a-z]/ || /^[A-Z]/ { inside = 0 } inside' <<<"$text")
  if [ -z "$part" ]; then
    fail "quillion-cli.1 has no part for $command"
    continue
  fi
  for option in $("$cli" "$command" --help | grep -oE '^  (-h,)?--[a-z-]+' | sed 's/^  \(-h,\)\?//'); do
    grep -qE "^       $option( |$)" <<<"$part" || fail "quillion-cli.1 does not describe $option under $command"
  done
done

((failures == 0)) && echo "manual pages: all checks passed"
exit $((failures > 0))
