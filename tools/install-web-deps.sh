#!/usr/bin/env bash
# Installs the Debian packages the browser build needs on top of tools/install-deps.sh:
# the compiler, what the library sources build with, the font subsetter and the browser
# the tests drive. Safe to run again: it only installs what is missing.
set -euo pipefail
cd "$(dirname "$0")/.."
PKGS=(emscripten binaryen node-acorn dpkg-dev m4 python3-fonttools chromium)
# The browser test's runner and its one npm package; a machine may have node from elsewhere.
command -v npm >/dev/null || PKGS+=(nodejs npm)
exec tools/install-deps.sh "${PKGS[@]}"
