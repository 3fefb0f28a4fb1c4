#!/bin/bash
# Runs a command on a display of its own with a window manager, as on a user's desktop: a new Xvfb
# (on a display number it finds free) with openbox, both ended afterwards, and Qt's X11 platform.
# The window system tests (tests/windowsystem/) run so: ctest starts them through this script.
#
# Usage: tests/windowsystem/on-xvfb.sh COMMAND [ARG...]
# Its exit status is the command's; 77 (skipped, for ctest) when Xvfb, openbox or xdotool is
# missing (scripts/deps.sh installs them) or Xvfb could not start.
set -uo pipefail
for tool in Xvfb openbox xdotool; do
  if ! command -v "$tool" > /dev/null; then
    echo "skipped: no $tool here (scripts/deps.sh installs it)"
    exit 77
  fi
done
work="$(mktemp -d)"
xvfb=""
wm=""
finish() {
  [ -n "$wm" ] && kill "$wm" 2> /dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2> /dev/null
  wait 2> /dev/null
  rm -rf "$work"
}
trap finish EXIT

# Xvfb writes the number of the display it took once it takes connections.
Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp 3> "$work/display" 2> "$work/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  kill -0 "$xvfb" 2> /dev/null || break
  sleep 0.1
done
if [ ! -s "$work/display" ]; then
  echo "skipped: Xvfb did not start"
  cat "$work/xvfb.log"
  exit 77
fi
export DISPLAY=":$(head -n 1 "$work/display")"

# openbox runs its start-up command once it manages the screen.
openbox --startup "touch $work/managing" > "$work/openbox.log" 2>&1 &
wm=$!
for _ in $(seq 100); do
  [ -e "$work/managing" ] && break
  sleep 0.1
done
if [ ! -e "$work/managing" ]; then
  echo "openbox did not start"
  cat "$work/openbox.log"
  exit 1
fi

export QT_QPA_PLATFORM=xcb
# Under AddressSanitizer: the X keyboard library Qt's X11 platform loads copies the names in the X
# server's replies by their length with strndup, and those are not ended by a NUL, which the
# sanitizer's strict string checks take for a read past the string. Only that call goes unwatched.
if [ -n "${ASAN_OPTIONS:-}" ]; then
  export ASAN_OPTIONS="$ASAN_OPTIONS:intercept_strndup=0"
fi
"$@"
exit $?
