#!/bin/bash
# Installs what is missing, builds, and starts Oakenmirror on the shipped data folder.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh run
scripts/build.sh build
exec build/Oakenmirror --app-folder build "$@"
