#!/usr/bin/env bash
# cpack -G DEB in the build folder BUILD makes the package; lintian finds no
# error in it; its contents hold the three programs, the desktop files, the
# manual pages, the completions and the documents under /usr, and the MIME
# package meant for the shared database. Unpacked, its desktop entry and
# metainfo pass desktop-file-validate (which prints nothing) and appstreamcli,
# and its quillion-cli solves a puzzle that needs the SAT solver with the
# packaged quillion-sat beside it.
#
#   package_test.sh BUILD APP_ID PUZZLE SOLUTION
set -uo pipefail
build=$1 id=$2 puzzle=$3 solution=$4
if ! command -v dpkg-deb >/dev/null; then
  echo "not a Debian system (no dpkg-deb): skipped"
  exit 77
fi
for tool in cpack lintian desktop-file-validate appstreamcli; do
  command -v $tool >/dev/null || { echo "FAIL: $tool is missing (scripts/setup.sh installs it)"; exit 1; }
done
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$build" && cpack -G DEB -B "$work/out" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; echo "FAIL: cpack"; exit 1; }
deb=$(ls "$work"/out/quillion_*.deb 2>/dev/null)
[ -f "$deb" ] || { cat "$work/cpack.log"; echo "FAIL: cpack made no quillion_*.deb"; exit 1; }

lintian --fail-on error "$deb" 2>&1 | grep -v 'running with root privileges'
[ "${PIPESTATUS[0]}" -eq 0 ] || fail "lintian reports errors in $(basename "$deb")"

listing=$(dpkg-deb -c "$deb" | awk '{ print $NF }' | sed 's|^\./||')
echo "$listing"
for file in usr/bin/quillion usr/bin/quillion-cli usr/bin/quillion-sat \
  "usr/share/applications/$id.desktop" "usr/share/metainfo/$id.metainfo.xml" \
  "usr/share/icons/hicolor/scalable/apps/$id.svg" "usr/share/mime/packages/$id.xml" \
  usr/share/man/man1/quillion.1.gz usr/share/man/man1/quillion-cli.1.gz usr/share/man/man1/quillion-sat.1.gz \
  usr/share/bash-completion/completions/quillion-cli usr/share/zsh/vendor-completions/_quillion-cli \
  usr/share/fish/vendor_completions.d/quillion-cli.fish \
  usr/share/doc/quillion/copyright usr/share/doc/quillion/changelog.gz usr/share/doc/quillion/README.md; do
  grep -qx "$file" <<<"$listing" || fail "the package holds no /$file"
done

root=$work/root
dpkg-deb -x "$deb" "$root"
grep -q '<glob pattern="\*.json" weight="40"/>' "$root/usr/share/mime/packages/$id.xml" ||
  fail "the package's MIME file is not the one for the shared database"
said=$(desktop-file-validate "$root/usr/share/applications/$id.desktop" 2>&1) && [ -z "$said" ] ||
  fail "desktop-file-validate on the package's desktop entry: $said"
appstreamcli validate --no-net "$root/usr/share/metainfo/$id.metainfo.xml" >/dev/null ||
  fail "appstreamcli validate --no-net fails on the package's metainfo"
mkdir "$work/run"
out=$(cd "$work/run" && env -u QUILLION_SOLVER PATH=/usr/bin:/bin "$root/usr/bin/quillion-cli" solve "$puzzle" 2>&1)
grep -q "Invoking SAT-solver" <<<"$out" && grep -q "$solution" <<<"$out" ||
  fail "the packaged quillion-cli did not solve with the packaged solver:
$out"

((failures == 0)) && echo "package: $(basename "$deb") checked"
exit $((failures > 0))
