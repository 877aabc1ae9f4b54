#!/usr/bin/env bash
# The desktop files installed into PREFIX: named after the application id,
# the desktop entry valid with desktop-file-validate printing nothing, the
# metainfo valid for appstreamcli (no network), and what each names there:
# the entry the metainfo launches, the icon the entry shows, and the MIME
# types it offers, which are those of the installed MIME package.
#
#   desktop_files_test.sh PREFIX APP_ID
set -euo pipefail
prefix=$1 id=$2
share=$prefix/share
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
need() { command -v "$1" >/dev/null || { echo "FAIL: $1 is missing (scripts/setup.sh installs it)"; exit 1; }; }
need desktop-file-validate
need appstreamcli

desktop=$share/applications/$id.desktop
metainfo=$share/metainfo/$id.metainfo.xml
mime=$share/mime/packages/$id.xml
for file in "$desktop" "$metainfo" "$mime" "$share/icons/hicolor/scalable/apps/$id.svg"; do
  [ -f "$file" ] || fail "not installed: ${file#"$prefix"/}"
done
((failures == 0)) || exit 1

said=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate failed"
[ -z "$said" ] || fail "desktop-file-validate printed: $said"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate --no-net failed"

grep -qx "<launchable type=\"desktop-id\">$id.desktop</launchable>" <(sed 's/^ *//' "$metainfo") ||
  fail "the metainfo does not launch $id.desktop"
grep -qx "Icon=$id" "$desktop" || fail "the desktop entry does not show the icon $id"
offered=$(sed -n 's/^MimeType=//p' "$desktop" | tr ';' '\n' | sed '/^$/d' | sort)
defined=$(grep -o '<mime-type type="[^"]*"' "$mime" | sed 's/.*type="//; s/"$//' | sort)
[ -n "$offered" ] && [ "$offered" = "$defined" ] ||
  fail "the desktop entry offers [$offered], the MIME package defines [$defined]"
grep -qE '^MimeType=.*(text/plain|application/json)' "$desktop" &&
  fail "the desktop entry claims every text or JSON file"

((failures == 0)) && echo "desktop files: all checks passed"
exit $((failures > 0))
