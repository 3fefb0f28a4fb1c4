#!/bin/bash
# Runs the fuzz targets (fuzz_<reader>, built from fuzz/<reader>.cpp in a clang build folder).
#
# Usage: scripts/fuzz.sh [build folder] [seconds per target] [reader...]
#   seconds 0 (the default): replays each target over its starting inputs (fuzz/corpus/<reader>) and
#     its saved crash inputs (fuzz/crashes/<reader>), each input once: what CI does, in seconds.
#   seconds N: fuzzes each target for N seconds. New inputs go to <build folder>/fuzz-corpus/<reader>
#     (the starting inputs are read from fuzz/corpus), an input that fails is written to fuzz/crashes/<reader>/,
#     where it stays as a regression input once committed.
# Readers default to every fuzz/*.cpp. Build the folder first, e.g.
#   CC=clang CXX=clang++ scripts/build.sh build-asan -DOAKENMIRROR_SANITIZE=ON -DOAKENMIRROR_BENCHMARKS=OFF
set -euo pipefail
cd "$(dirname "$0")/.."
dir="${1:-build-asan}"
secs="${2:-0}"
shift $(($# < 2 ? $# : 2))
readers=("$@")
if [ ${#readers[@]} -eq 0 ]; then
  for f in fuzz/*.cpp; do readers+=("$(basename "$f" .cpp)"); done
fi
# A run of one input longer than this counts as a hang; memory beyond the limit as a fault. Every
# reader ends on its largest starting input well within the time, sanitizers included, so an input
# that takes longer has found a cost that grows faster than the file.
limits=(-timeout=10 -rss_limit_mb=4096)
# Generated inputs may grow to this size: room for the starting inputs that repeat a section
# thousands of times (the largest is about 190 KB), so mutations of them stay in play.
max_len=262144
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$PWD/.ci/lsan.supp:print_suppressions=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
export QT_QPA_PLATFORM=offscreen
failed=0
for r in "${readers[@]}"; do
  exe="$dir/fuzz_$r"
  if [ ! -x "$exe" ]; then
    echo "fuzz: $exe is missing (fuzz targets are built only with clang)" >&2
    exit 1
  fi
  if [ "$secs" = 0 ]; then
    mapfile -t inputs < <(find "fuzz/corpus/$r" "fuzz/crashes/$r" -type f 2>/dev/null | sort)
    if [ ${#inputs[@]} -eq 0 ]; then
      echo "fuzz: $r has no starting inputs in fuzz/corpus/$r" >&2
      failed=1
      continue
    fi
    if "$exe" "${limits[@]}" "${inputs[@]}" > "$dir/fuzz-$r.log" 2>&1; then
      echo "fuzz: $r replayed ${#inputs[@]} inputs"
    else
      echo "fuzz: $r FAILED on replay (log: $dir/fuzz-$r.log)" >&2
      tail -40 "$dir/fuzz-$r.log" >&2
      failed=1
    fi
  else
    mkdir -p "$dir/fuzz-corpus/$r" "fuzz/crashes/$r"
    if ! "$exe" "${limits[@]}" -max_len="$max_len" -max_total_time="$secs" -artifact_prefix="fuzz/crashes/$r/" \
        "$dir/fuzz-corpus/$r" "fuzz/corpus/$r"; then
      echo "fuzz: $r found a failing input (in fuzz/crashes/$r/)" >&2
      failed=1
    fi
  fi
done
exit $failed
