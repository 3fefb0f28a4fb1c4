#!/bin/bash
# Installs what is missing, builds the application and its data folder (not the tests or the
# benchmarks: scripts/test.sh builds those), and starts Oakenmirror on the shipped data folder.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh run
scripts/build.sh --target Oakenmirror build
exec build/Oakenmirror --app-folder build "$@"
