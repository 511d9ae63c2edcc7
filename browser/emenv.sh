# Sourced by the browser build's scripts: Debian's emscripten with a config and a cache of
# the project's own. The shipped config freezes the shipped cache, and the machine's apt
# setup and /usr stay as they are.
WW_WEB_CACHE="${XDG_CACHE_HOME:-$HOME/.cache}/whiskerwall-web"
WW_WEB_PREFIX="$WW_WEB_CACHE/prefix"
export EM_CONFIG="$WW_WEB_CACHE/emscripten/config"
export EM_CACHE="$WW_WEB_CACHE/emscripten/cache"
# Debian's emscripten runs on Debian's Python, whatever python3 comes first on PATH.
export EMSDK_PYTHON=/usr/bin/python3
# emscripten's JavaScript tools need acorn, which Debian installs outside node's own path.
export NODE_PATH=/usr/share/nodejs

ww_prepare_emscripten() {
  mkdir -p "$WW_WEB_CACHE/emscripten"
  if [ ! -f "$EM_CONFIG" ]; then
    sed 's/^FROZEN_CACHE *=.*/FROZEN_CACHE = False/' /usr/share/emscripten/.emscripten >"$EM_CONFIG.tmp"
    mv "$EM_CONFIG.tmp" "$EM_CONFIG"
  fi
  if [ ! -f "$EM_CACHE/sysroot_install.stamp" ]; then
    # The shipped cache holds the prebuilt sysroot; a copy, because emscripten writes
    # libraries it builds on demand beside it.
    echo "Copying emscripten's prebuilt system libraries into $EM_CACHE (once)..."
    rm -rf "$EM_CACHE.tmp"
    cp -a /usr/share/emscripten/cache "$EM_CACHE.tmp"
    rm -f "$EM_CACHE.tmp/cache.lock"
    rm -rf "$EM_CACHE"
    mv "$EM_CACHE.tmp" "$EM_CACHE"
  fi
}
