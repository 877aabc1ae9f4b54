#!/usr/bin/env bash
# Installs what building and testing Quillion needs on Debian 12, as root
# (or through sudo). Only missing packages are installed. With --fuzz also
# what scripts/fuzz.sh needs: clang with libFuzzer (the normal build stays g++).
set -euo pipefail

packages=(
  g++ cmake ninja-build
  qt6-base-dev qt6-svg-dev libgl-dev fonts-dejavu-core
  libcadical-dev libcli11-dev libxxhash-dev nlohmann-json3-dev libpugixml-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  cadical sat4j default-jre-headless qqwing
  xvfb xauth desktop-file-utils clang-format poppler-utils
  # the desktop and package tests: metainfo, MIME types (GLib's gio reads
  # them), manual pages, the shells of the completions, the Debian package,
  # and GNU parallel for the batch test
  appstream shared-mime-info libglib2.0-bin man-db bash-completion fish zsh
  dpkg-dev file lintian parallel
  # the Python module and its tests
  python3-dev python3-pybind11 python3-pytest
)
# The f-puzzles link test decodes our links with lz-string's own package
# from npm: node and npm from Debian unless the machine has them already.
command -v node >/dev/null || packages+=(nodejs)
command -v npm >/dev/null || packages+=(npm)
if [ "${1:-}" = "--fuzz" ]; then
  packages+=(clang libclang-rt-14-dev)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "setup: need root to install: ${missing[*]}" >&2; exit 1; }
  sudo="sudo"
fi
echo "setup: installing ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
