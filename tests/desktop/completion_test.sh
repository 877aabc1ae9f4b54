#!/usr/bin/env bash
# quillion-cli's completions as installed into PREFIX. Through bash (loaded by
# bash-completion from the installed folder, as a shell loads it), zsh (its
# completion system, from the installed folder on fpath) and fish, a table of
# lines completes to commands, options, fixed values and files, and an option
# only for the commands that take it; for every command, bash offers exactly
# the options of the installed program's own --help, and the commands of
# quillion-cli --help.
#
#   completion_test.sh PREFIX
set -uo pipefail
prefix=$1
here=$(cd "$(dirname "$0")" && pwd)
cli=$prefix/bin/quillion-cli
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
for tool in fish zsh; do
  command -v $tool >/dev/null || { echo "FAIL: $tool is missing (scripts/setup.sh installs it)"; exit 1; }
done
loader=/usr/share/bash-completion/bash_completion
[ -f $loader ] || { echo "FAIL: $loader is missing (bash-completion; scripts/setup.sh installs it)"; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/files"
touch "$work/files/top.txt" "$work/files/other.sdk"
cd "$work/files"

# bash-completion finds the file in XDG_DATA_DIRS, as it would under /usr.
export HOME=$work XDG_DATA_HOME=$work/none XDG_DATA_DIRS=$prefix/share
# shellcheck disable=SC1090
source $loader
__load_completion quillion-cli || { echo "FAIL: bash-completion does not load quillion-cli's completion"; exit 1; }
function=$(complete -p quillion-cli | sed -n 's/.* -F \([^ ]*\) .*/\1/p')
[ -n "$function" ] || { echo "FAIL: no completion function for quillion-cli"; exit 1; }

# The completions of the line, sorted, on one line; a line that ends in a
# blank completes a new word.
bash_complete() {
  local line=$1
  read -ra COMP_WORDS <<<"$line"
  [[ $line == *" " ]] && COMP_WORDS+=("")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMP_LINE=$line COMP_POINT=${#line}
  COMPREPLY=()
  "$function" quillion-cli "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}" 2>/dev/null
  printf '%s\n' "${COMPREPLY[@]}" | sed '/^$/d' | sort | tr '\n' ' ' | sed 's/ $//'
}
# fish loads the completion of a command on the search path from its folders.
zsh_complete() {
  timeout 20 zsh -f "$here/zsh_complete.zsh" "$prefix/share/zsh/vendor-completions" "$1" | sort | tr '\n' ' ' |
    sed 's/ $//'
}
fish_complete() {
  PATH=$prefix/bin:$PATH fish --no-config -c "set -p fish_complete_path $prefix/share/fish/vendor_completions.d; complete -C '$1'" |
    cut -f1 | sort | tr '\n' ' ' | sed 's/ $//'
}

# line | completions (every shell) | a shell to leave out
cases="
quillion-cli so|solve
quillion-cli re|reduce-basic reduce-sat
quillion-cli solve --dif|--different
quillion-cli check --dif|
quillion-cli generate --le|--level
quillion-cli convert --to sd|sdk sdm
quillion-cli generate --level ex|expert extreme
quillion-cli reduce-sat --symmetry 4|4fold 4fold-all
quillion-cli solve --box |
quillion-cli solve t|top.txt|fish
quillion-cli pdf --output o|other.sdk|fish
quillion-cli generate t|
"
while IFS='|' read -r line expected without; do
  [ -n "$line" ] || continue
  got=$(bash_complete "$line")
  [ "$got" = "$expected" ] || fail "bash completes '$line' to '$got', not '$expected'"
  got=$(zsh_complete "$line")
  [ "$got" = "$expected" ] || fail "zsh completes '$line' to '$got', not '$expected'"
  [ "$without" = fish ] && continue
  got=$(fish_complete "$line")
  [ "$got" = "$expected" ] || fail "fish completes '$line' to '$got', not '$expected'"
done <<<"$cases"

# fish completes files where a command reads one (its own listing of the folder).
got=$(fish_complete "quillion-cli solve t")
[[ $got == *top.txt* ]] || fail "fish completes 'quillion-cli solve t' to '$got', without top.txt"

# Against the program's own help texts.
commands=$("$cli" --help | sed -n '/^Commands:/,/^$/p' | sed -n 's/^  \([a-z-]*\) .*/\1/p' | sort | tr '\n' ' ')
got=$(bash_complete "quillion-cli " | tr ' ' '\n' | grep -v '^--' | sort | tr '\n' ' ')
[ -n "$commands" ] && [ "$got" = "$commands" ] || fail "bash offers the commands [$got], --help lists [$commands]"
for command in $commands; do
  options=$("$cli" "$command" --help | grep -oE '^  (-h,)?--[a-z-]+' | sed 's/^  \(-h,\)\?//' | sort | tr '\n' ' ' |
    sed 's/ $//')
  got=$(bash_complete "quillion-cli $command --")
  [ "$got" = "$options" ] || fail "bash offers '$command' the options [$got], its --help lists [$options]"
done

((failures == 0)) && echo "completions: all checks passed"
exit $((failures > 0))
