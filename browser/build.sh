#!/usr/bin/env bash
# Builds the game for the browser into build-web/site/ (index.html, the .js, the .wasm
# and the data package). The libraries come from browser/build-libs.sh's cache.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-web-deps.sh
browser/build-libs.sh
. browser/emenv.sh
# gmp is found through pkg-config; only the browser libraries may be seen.
export PKG_CONFIG_LIBDIR="$WW_WEB_PREFIX/lib/pkgconfig"
export PKG_CONFIG_PATH=""
if [ ! -f build-web/build.ninja ]; then
  echo "Configuring the browser build in build-web/..."
  emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release -DWW_BUILD_TESTS=OFF \
    -DWW_BUILD_BENCH=OFF -DCMAKE_PREFIX_PATH="$WW_WEB_PREFIX" -DCMAKE_FIND_ROOT_PATH="$WW_WEB_PREFIX" \
    >build-web.configure.log 2>&1 || { cat build-web.configure.log >&2; exit 1; }
  mv build-web.configure.log build-web/configure.log
fi
cmake --build build-web
