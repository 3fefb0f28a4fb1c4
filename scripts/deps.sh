#!/bin/bash
# Installs the Debian packages the build needs, only those missing (so a second run installs nothing).
# Usage: scripts/deps.sh [run]   ("run" adds what a desktop session needs to show windows)
set -euo pipefail
pkgs=(cmake g++ ninja-build qt6-base-dev libgl-dev libgtest-dev libbenchmark-dev)
if [ "${1:-}" = run ]; then
  pkgs+=(qt6-qpa-plugins fonts-dejavu-core)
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
