#!/bin/bash
# Runs bench_import_wm (bench/import_wm.cpp) on a virtual display with a window manager: installs
# Xvfb, openbox and xdotool from Debian's packages when missing, starts Xvfb and openbox, runs each
# case in a process of its own and prints its times, then the ratio of the races to the empty
# sheets.
#
# Usage: bench/import_wm.sh [BUILD_DIR...]          (default: build)
# Several build folders run one after another in the same run (a build of older code and one of
# newer, for a before and after). BENCH_DISPLAY names the display to use (default :26),
# BENCH_CASES the race counts (default "527 1000").
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
display="${BENCH_DISPLAY:-:26}"
cases="${BENCH_CASES:-527 1000}"
builds=("$@")
[ ${#builds[@]} -gt 0 ] || builds=("$here/build")

missing=()
for p in xvfb:Xvfb openbox:openbox xdotool:xdotool; do
  command -v "${p#*:}" > /dev/null || missing+=("${p%%:*}")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  if [ "$(id -u)" != 0 ]; then SUDO=sudo; fi
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

Xvfb "$display" -screen 0 1366x768x24 -nolisten tcp > /dev/null 2>&1 &
xvfb=$!
trap 'kill $wm 2> /dev/null; kill $xvfb 2> /dev/null' EXIT
wm=""
for _ in $(seq 50); do
  DISPLAY="$display" xdotool getmouselocation > /dev/null 2>&1 && break
  sleep 0.1
done
DISPLAY="$display" openbox > /dev/null 2>&1 &
wm=$!
sleep 1

results=()
for build in "${builds[@]}"; do
  bench="$build/bench_import_wm"
  [ -x "$bench" ] || { echo "no $bench: build it first"; exit 1; }
  for n in $cases; do
    for kind in ImportRaces ImportNamesOnly; do
      line=$(DISPLAY="$display" QT_QPA_PLATFORM=xcb OAKENMIRROR_SOURCE_DIR="$here" "$bench" \
        --benchmark_filter="^BM_$kind/$n/" --benchmark_format=csv 2> /dev/null | grep "^\"BM_$kind/$n" || true)
      # name,iterations,real_time,cpu_time,time_unit,...,error_occurred,error_message,import_s,menu_s,sheets
      if [ -z "$line" ] || [ "$(echo "$line" | cut -d, -f9)" = true ]; then
        echo "$build $kind/$n: failed ${line:+($(echo "$line" | cut -d, -f10))}"
        continue
      fi
      read -r total import menu sheets < <(echo "$line" | awk -F, '{ print $3, $(NF-2), $(NF-1), $NF }')
      printf '%s %-16s %5d sheets  import %8.2f s  after the progress, until the File menu opens %8.2f s  total %8.2f s\n' \
        "$build" "$kind/$n" "$sheets" "$import" "$menu" "$total"
      results+=("$build $kind $n $import $menu $total")
    done
  done
done

echo
echo "Races against empty sheets (the same count, shown the same way, the same build):"
printf '%s\n' "${results[@]}" | awk '
  { key = $1 " " $3; v[key, $2, "import"] = $4; v[key, $2, "menu"] = $5; v[key, $2, "total"] = $6; keys[key] = 1 }
  END {
    for (k in keys) {
      if ((k, "ImportRaces", "total") in v && (k, "ImportNamesOnly", "total") in v)
        printf "%s races: import %.2f x, after the progress %.2f x, total %.2f x\n", k,
          v[k, "ImportRaces", "import"] / v[k, "ImportNamesOnly", "import"],
          v[k, "ImportRaces", "menu"] / (v[k, "ImportNamesOnly", "menu"] > 0 ? v[k, "ImportNamesOnly", "menu"] : 1e-9),
          v[k, "ImportRaces", "total"] / v[k, "ImportNamesOnly", "total"]
    }
  }' | sort
