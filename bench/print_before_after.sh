#!/bin/bash
# Printing a long spell list with this tree's code and with an earlier revision's, in one run: the
# print benchmarks of this tree (bench/print.cpp) are built a second time on that revision's code
# and both builds run the long-list benchmarks one after the other, on the same machine and data.
#
# Usage: bench/print_before_after.sh [revision (default main)] [build folder (default build)]
#
# The revision's tree is unpacked into build-before/src-REV (kept, so a second run builds only what
# changed) and built in build-before/REV. Both builds print with this tree's build's data folder
# (the same designs). The whole-list run of the earlier code is limited to 1 MB (it reads the whole
# list again for each page: 8 MB would take most of an hour).
set -euo pipefail
cd "$(dirname "$0")/.."
rev="${1:-main}"
after="${2:-build}"
root="$PWD"
case "$after" in /*) ;; *) after="$root/$after" ;; esac
tree="$root/build-before/src-${rev//\//_}"
out="$root/build-before/${rev//\//_}"

rm -rf "$tree"
mkdir -p "$tree"
git archive "$rev" | tar -x -C "$tree"
cp bench/print.cpp bench/BenchSupport.h "$tree/bench/"
bash "$tree/scripts/build.sh" --target bench_print "$out" >/dev/null
bash scripts/build.sh --target bench_print "$after" >/dev/null

run() { # label, binary, filter
  echo "== $1"
  OAKENMIRROR_APP_FOLDER="$after" QT_QPA_PLATFORM=offscreen "$2" --benchmark_filter="$3" --benchmark_counters_tabular=true 2>/dev/null |
    grep -E '^(BM_|Benchmark|-)' || true
}
long='BM_PrintLongSpellList|BM_QtDrawsSpellListPages'
run "before ($rev): $long" "$out/bench_print" "$long"
run "after (this tree): $long" "$after/bench_print" "$long"
run "before ($rev): whole list" "$out/bench_print" 'BM_PrintWholeSpellList/(65536|262144|1048576)/'
run "after (this tree): whole list" "$after/bench_print" 'BM_PrintWholeSpellList'
