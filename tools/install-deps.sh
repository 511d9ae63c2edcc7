#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, run and test, and any further
# packages named on the command line (tools/install-web-deps.sh names the browser's).
# Safe to run again: it only installs what is missing.
set -euo pipefail
PKGS=(build-essential cmake ninja-build pkg-config
      libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
      libgmp-dev zlib1g-dev nlohmann-json3-dev libtweeny-dev libcli11-dev libfmt-dev
      libgtest-dev libgmock-dev libbenchmark-dev fonts-noto-cjk
      libunibreak-dev  # line breaking by the Unicode rules, for every wrapped label
      python3-matplotlib  # the balance tools draw their plots with it
      clang libclang-rt-14-dev  # clang's libFuzzer, for fuzzing the save loader by hand
      xvfb xauth  # the window's benchmarks run under a software X server (xvfb-run)
      "$@")
missing=()
for p in "${PKGS[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
fi
