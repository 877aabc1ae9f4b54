#!/usr/bin/env bash
# Installs what is missing, builds, and starts the workbench window.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh quillion quillion-cli quillion-sat
exec build/app/quillion
