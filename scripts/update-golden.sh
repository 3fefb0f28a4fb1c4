#!/bin/bash
# Rewrites the golden files under tests/fixtures/golden from what the program now produces: builds
# the test executables of the areas that keep golden files (or the areas named), runs them with
# OAKENMIRROR_UPDATE_GOLDEN=1 (each golden comparison then writes the output over its file instead of
# failing), and shows what changed. Review the diff before committing it.
#
# Usage: scripts/update-golden.sh [--build DIR] [AREA...]
#   AREA   a test folder (statblock, raceeditor, ...); default: every folder under tests/fixtures/golden
#          (name the area to write the first golden file of an area that has none yet)
#   --build the build folder (default: build; configured by scripts/build.sh when missing)
#
# scripts/update-golden.sh --textconv FILE prints a golden file as UTF-8 with LF line ends (MacRoman
# files decoded, CR line ends split), for `git diff`; see the README's Test section.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "${1:-}" = --textconv ]; then
  file="$2"
  if iconv -f UTF-8 -t UTF-8 "$file" >/dev/null 2>&1; then
    tr '\r' '\n' < "$file"
  else
    iconv -f MACINTOSH -t UTF-8 "$file" | tr '\r' '\n'
  fi
  exit 0
fi

build=build
areas=()
while [ $# -gt 0 ]; do
  case "$1" in
    --build) build="$2"; shift 2 ;;
    -h|--help) sed -n '2,13p' "$0"; exit 0 ;;
    *) areas+=("${1%/}"); shift ;;
  esac
done
if [ ${#areas[@]} -eq 0 ]; then
  for dir in tests/fixtures/golden/*/; do
    [ -d "$dir" ] && areas+=("$(basename "$dir")")
  done
fi
if [ ${#areas[@]} -eq 0 ]; then
  echo "No golden files yet: name the test area to run." >&2
  exit 1
fi
for area in "${areas[@]}"; do
  if [ ! -d "tests/$area" ]; then
    echo "No test area tests/$area." >&2
    exit 1
  fi
done

targets=()
for area in "${areas[@]}"; do targets+=("tests_$area"); done
if [ ! -f "$build/build.ninja" ]; then
  scripts/build.sh --target "${targets[0]}" "$build"
fi
cmake --build "$build" --target "${targets[@]}" -j "$(nproc)"

source="$PWD"
failed=()
for area in "${areas[@]}"; do
  echo "== $area"
  if ! (cd "$build" && OAKENMIRROR_UPDATE_GOLDEN=1 QT_QPA_PLATFORM=offscreen OAKENMIRROR_SOURCE_DIR="$source" \
        OAKENMIRROR_FIXTURES="$source/tests/fixtures" "./tests_$area" --gtest_brief=1); then
    failed+=("$area")
  fi
done

echo
echo "Golden files changed (git diff --stat):"
textconv=(-c diff.golden.textconv='scripts/update-golden.sh --textconv')
changed=$(git "${textconv[@]}" diff --stat -- tests/fixtures/golden)
echo "${changed:-  (none)}"
new=$(git ls-files --others --exclude-standard -- tests/fixtures/golden)
if [ -n "$new" ]; then
  echo "New golden files:"
  echo "$new" | sed 's/^/  /'
fi
[ -n "$changed" ] && echo "Line by line: git -c diff.golden.textconv='scripts/update-golden.sh --textconv' diff tests/fixtures/golden"
if [ ${#failed[@]} -gt 0 ]; then
  echo "Tests other than the golden comparisons failed in: ${failed[*]}" >&2
  exit 1
fi
