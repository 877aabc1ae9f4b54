#!/usr/bin/env bash
# The MIME types of the puzzle formats, as GLib (gio, GNOME's file managers)
# and Qt (KDE's) find them: the fixtures of each format get their type, and
# other JSON and Scheme .ss files keep theirs. Twice: with the package's MIME
# file compiled into one database with the shared one (as in /usr/share/mime),
# and with the file installed into PREFIX in a database of its own beside the
# system's (as under ~/.local), where f-puzzles JSON and .ss are known by their
# content only where the file's name does not decide.
#
#   mime_types_test.sh PREFIX SHARED_XML APP_ID FORMATS_DIR QT_PROBE
set -euo pipefail
prefix=$1 shared_xml=$2 id=$3 formats=$4 qt_probe=$5
for tool in update-mime-database gio; do
  command -v $tool >/dev/null || { echo "FAIL: $tool is missing (scripts/setup.sh installs it)"; exit 1; }
done
system_xml=/usr/share/mime/packages/freedesktop.org.xml
[ -f $system_xml ] || { echo "FAIL: $system_xml is missing (shared-mime-info)"; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/files" "$work/shared/mime/packages" "$work/user/mime/packages" "$work/empty"
cp "$system_xml" "$shared_xml" "$work/shared/mime/packages/"
cp "$prefix/share/mime/packages/$id.xml" "$work/user/mime/packages/"
update-mime-database "$work/shared/mime" 2>/dev/null  # (a note that the folder is not on the search path)
update-mime-database "$work/user/mime" 2>/dev/null

cd "$work/files"
cp "$formats"/{sudocue.sdk,sadman.sdk,collection.sdm,boxed.ss,candidates.ss} .
cp "$formats"/{collection.opensudoku,folders.opensudoku,collection.1gsudoku,diagonals.fpuzzles.json,pencilmarks.txt} .
cp diagonals.fpuzzles.json fpuzzles-without-extension
printf '{\n  "size": 12,\n  "items": []\n}\n' > sized.json
printf '(define (square x)\n  (* x x))\n' > program.ss

# file | type in the shared database | in a database of its own, by GLib | by Qt
# (GLib also reads the content where the name's one type has a subtype that
# it matches: f-puzzles JSON named .json is told there too.)
cases="
sudocue.sdk|application/x-sudocue-sdk|application/x-sudocue-sdk|application/x-sudocue-sdk
sadman.sdk|application/x-sudocue-sdk|application/x-sudocue-sdk|application/x-sudocue-sdk
collection.sdm|application/x-sudocue-sdm|application/x-sudocue-sdm|application/x-sudocue-sdm
boxed.ss|application/x-simple-sudoku|text/x-scheme|text/x-scheme
candidates.ss|application/x-simple-sudoku|text/x-scheme|text/x-scheme
program.ss|text/x-scheme|text/x-scheme|text/x-scheme
collection.opensudoku|application/x-opensudoku|application/x-opensudoku|application/x-opensudoku
folders.opensudoku|application/x-opensudoku|application/x-opensudoku|application/x-opensudoku
collection.1gsudoku|application/x-1gsudoku|application/x-1gsudoku|application/x-1gsudoku
diagonals.fpuzzles.json|application/x-fpuzzles+json|application/x-fpuzzles+json|application/json
fpuzzles-without-extension|application/x-fpuzzles+json|application/x-fpuzzles+json|application/x-fpuzzles+json
sized.json|application/json|application/json|application/json
pencilmarks.txt|text/plain|text/plain|text/plain
"

glib_type() { GIO_USE_VFS=local gio info -a standard::content-type "$1" 2>/dev/null | sed -n 's/^ *standard::content-type: //p'; }
qt_type() { "$qt_probe" "$1" | sed 's/^[^ ]* //'; }

failures=0
check_in() {  # XDG_DATA_HOME XDG_DATA_DIRS column
  local file shared own_glib own_qt expected got reader
  while IFS='|' read -r file shared own_glib own_qt; do
    [ -n "$file" ] || continue
    for reader in glib qt; do
      expected=$shared
      if [ "$3" = own ]; then
        expected=$own_glib
        [ $reader = qt ] && expected=$own_qt
      fi
      got=$(
        export XDG_DATA_HOME=$1 XDG_DATA_DIRS=$2
        ${reader}_type "$file"
      )
      if [ "$got" != "$expected" ]; then
        echo "FAIL: $reader, $3 database: $file is $got, not $expected"
        failures=$((failures + 1))
      fi
    done
  done <<<"$cases"
}
check_in "$work/empty" "$work/shared" shared
check_in "$work/user" /usr/share own

((failures == 0)) && echo "MIME types: $(grep -c '|' <<<"$cases") files, both databases, GLib and Qt: as expected"
exit $((failures > 0))
