#!/bin/bash
# Installs the Debian packages the build needs, only those missing (so a second run installs nothing).
# Usage: scripts/deps.sh [run|fuzz]   ("run" adds what a desktop session needs to show windows,
# "fuzz" the clang compiler and its sanitizer and libFuzzer runtimes, for the fuzz targets)
set -euo pipefail
# poppler-utils and a font: the printing tests draw text and read the printed PDF back. The X window
# system's event structs and libxcb, which asks the display for the input extension's number
# (libxcb1-dev), and the input extension's event structs (libxcb-xinput-dev, headers only).
# Xvfb, openbox and xdotool: the window system tests (tests/windowsystem/) run on a display of their
# own with a window manager, the user's hand given by xdotool.
pkgs=(cmake g++ ninja-build qt6-base-dev libxcb1-dev libxcb-xinput-dev libgl-dev libgtest-dev libbenchmark-dev poppler-utils fonts-dejavu-core
      xvfb openbox xdotool)
if [ "${1:-}" = run ]; then
  pkgs+=(qt6-qpa-plugins)
fi
if [ "${1:-}" = fuzz ]; then
  pkgs+=(clang)
  # The runtimes come in a package named after clang's major version (Debian 12: 14).
  if command -v clang > /dev/null; then
    pkgs+=("libclang-rt-$(clang -dumpversion | cut -d. -f1)-dev")
  fi
fi
missing=()
for p in "${pkgs[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  if [ "$(id -u)" != 0 ]; then SUDO=sudo; fi
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
# The runtimes' package is known only once clang is there: a first "fuzz" run installs clang,
# then this second pass adds them.
if [ "${1:-}" = fuzz ] && ! dpkg-query -W -f='${Status}' "libclang-rt-$(clang -dumpversion | cut -d. -f1)-dev" 2>/dev/null | grep -q "install ok installed"; then
  exec bash "$0" fuzz
fi
