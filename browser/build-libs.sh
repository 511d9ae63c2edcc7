#!/usr/bin/env bash
# Builds the C libraries the game links for the browser, from Debian's source packages,
# into a cache outside the clone so every later build (and CI on the same machine) reuses
# them. Each library is rebuilt only when its recipe below changes.
set -euo pipefail
HERE="$(cd "$(dirname "$0")" && pwd)"
. "$HERE/emenv.sh"
JOBS="${WW_JOBS:-$(nproc)}"

mkdir -p "$WW_WEB_CACHE"
exec 9>"$WW_WEB_CACHE/.lock"
if ! flock -n 9; then
  echo "Waiting for another build of the browser libraries to finish..."
  flock 9
fi
ww_prepare_emscripten

APT="$WW_WEB_CACHE/apt"
SRC="$WW_WEB_CACHE/src"
LOGS="$WW_WEB_CACHE/logs"
STAMPS="$WW_WEB_PREFIX/stamps"
mkdir -p "$APT/lists/partial" "$APT/cache/archives/partial" "$SRC" "$LOGS" "$STAMPS"

# A source list of our own: the machine's mirrors as deb-src entries, with apt's state in
# the cache, so the machine's apt setup is left as it is.
apt_src() {
  apt-get -q -o Dir::Etc::SourceList="$APT/sources.list" -o Dir::Etc::SourceParts="$APT/parts" \
    -o Dir::State::Lists="$APT/lists" -o Dir::Cache="$APT/cache" -o Debug::NoLocking=1 "$@"
}
if [ ! -f "$APT/updated" ]; then
  rm -rf "$APT/parts" && mkdir -p "$APT/parts"
  : >"$APT/sources.list"
  if [ -f /etc/apt/sources.list ]; then
    { grep -E '^[[:space:]]*deb[[:space:]]' /etc/apt/sources.list || true; } |
      sed 's/^[[:space:]]*deb[[:space:]]/deb-src /' >"$APT/sources.list"
  fi
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] && sed 's/^Types:.*/Types: deb-src/' "$f" >"$APT/parts/$(basename "$f")"
  done
  for f in /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] && { grep -E '^[[:space:]]*deb[[:space:]]' "$f" || true; } |
      sed 's/^[[:space:]]*deb[[:space:]]/deb-src /' >>"$APT/sources.list"
  done
  echo "Reading Debian's source package lists..."
  apt_src update >"$LOGS/apt-update.log" 2>&1 ||
    { tail -20 "$LOGS/apt-update.log" >&2; echo "browser/build-libs.sh: apt-get update of the source lists failed" >&2; exit 1; }
  touch "$APT/updated"
fi

# Unpacks Debian's source package $1 (its patches applied) and prints the folder.
fetch() {
  local pkg="$1" dir="$SRC/$1"
  if [ ! -f "$dir/.unpacked" ]; then
    rm -rf "$dir" && mkdir -p "$dir"
    (cd "$dir" && apt_src source --download-only "$pkg" >"$LOGS/$pkg-fetch.log" 2>&1) ||
      { tail -20 "$LOGS/$pkg-fetch.log" >&2; echo "browser/build-libs.sh: cannot fetch the source of $pkg" >&2; exit 1; }
    local dsc
    dsc="$(ls "$dir"/*.dsc | head -1)"
    (cd "$dir" && dpkg-source --no-check -x "$dsc" tree >>"$LOGS/$pkg-fetch.log" 2>&1) ||
      { tail -20 "$LOGS/$pkg-fetch.log" >&2; echo "browser/build-libs.sh: cannot unpack $pkg" >&2; exit 1; }
    touch "$dir/.unpacked"
  fi
  echo "$dir/tree"
}

EMFLAGS="-O2"
CMAKE_COMMON=(-G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_C_FLAGS_RELEASE="$EMFLAGS -DNDEBUG"
  -DCMAKE_CXX_FLAGS_RELEASE="$EMFLAGS -DNDEBUG" -DCMAKE_INSTALL_PREFIX="$WW_WEB_PREFIX"
  -DCMAKE_PREFIX_PATH="$WW_WEB_PREFIX" -DCMAKE_FIND_ROOT_PATH="$WW_WEB_PREFIX" -DBUILD_SHARED_LIBS=OFF)

cmake_lib() {  # Debian source package, then the library's own options
  local tree
  tree="$(fetch "$1")"
  shift
  rm -rf "$tree/build-web"
  emcmake cmake -S "$tree" -B "$tree/build-web" "${CMAKE_COMMON[@]}" "$@"
  cmake --build "$tree/build-web" -j "$JOBS"
  cmake --install "$tree/build-web"
}

build_sdl2() {
  cmake_lib libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
}
build_freetype() {
  cmake_lib freetype -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_BROTLI=ON -DFT_DISABLE_ZLIB=ON
}
build_sdl2_ttf() {
  cmake_lib libsdl2-ttf -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_SAMPLES=OFF
}
build_sdl2_image() {
  # The game's pictures are SVG (SDL_image's own rasterizer); PNG through its built-in
  # stb_image and miniz (the game asks for PNG at start, and screenshots write it), so
  # no codec library is needed.
  cmake_lib libsdl2-image -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_SVG=ON \
    -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_TIF=OFF \
    -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_AVIF=OFF
}
build_sdl2_mixer() {
  cmake_lib libsdl2-mixer -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_WAVE=ON \
    -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_MP3=OFF \
    -DSDL2MIXER_OGG=OFF -DSDL2MIXER_OPUS=OFF
}
build_gmp() {
  local tree
  tree="$(fetch gmp)"
  # Debian's tarball has no doc/ and its patch drops it from configure.ac only; the shipped
  # configure still lists doc/Makefile.
  # configure still lists doc/Makefile, and make still enters doc/: give it an empty one.
  sed -i 's| doc/Makefile||' "$tree/configure"
  (cd "$tree" && { make distclean >/dev/null 2>&1 || true; })
  (cd "$tree" && emconfigure ./configure --disable-assembly --host none --disable-shared --enable-static \
    --prefix="$WW_WEB_PREFIX" CFLAGS="$EMFLAGS")
  mkdir -p "$tree/doc"
  printf 'all install clean distclean check:\n' >"$tree/doc/Makefile"
  make -C "$tree" -j "$JOBS"
  make -C "$tree" install
}
build_fmt() {
  cmake_lib fmtlib -DFMT_DOC=OFF -DFMT_TEST=OFF -DFMT_INSTALL=ON
}
build_nlohmann() {
  cmake_lib nlohmann-json3 -DJSON_BuildTests=OFF -DJSON_Install=ON
}
# Header-only libraries whose source packages the mirror may not keep: the headers (and
# CMake package files) of the same Debian -dev packages the desktop build uses.
from_dev_package() {
  local f rel
  dpkg-query -W "$1" >/dev/null
  for f in $(dpkg -L "$1"); do
    [ -f "$f" ] || continue
    case "$f" in
      /usr/include/*) rel="include/${f#/usr/include/}" ;;
      /usr/share/cmake/*) rel="share/cmake/${f#/usr/share/cmake/}" ;;
      /usr/lib/cmake/*) rel="lib/cmake/${f#/usr/lib/cmake/}" ;;
      /usr/share/pkgconfig/*) rel="share/pkgconfig/${f#/usr/share/pkgconfig/}" ;;
      *) continue ;;
    esac
    mkdir -p "$WW_WEB_PREFIX/$(dirname "$rel")"
    cp "$f" "$WW_WEB_PREFIX/$rel"
  done
}
build_tweeny() {
  from_dev_package libtweeny-dev
}
build_cli11() {
  from_dev_package libcli11-dev
}

LIBS=(sdl2 freetype sdl2_ttf sdl2_image sdl2_mixer gmp fmt nlohmann tweeny cli11)
total=${#LIBS[@]}
n=0
started=$(date +%s)
for lib in "${LIBS[@]}"; do
  n=$((n + 1))
  # The stamp holds the recipe, so editing a library's build line rebuilds just it.
  recipe="$(declare -f "build_$lib") $EMFLAGS $(emcc --version | sed -n 1p)"
  stamp="$STAMPS/$lib"
  if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$recipe" ]; then
    continue
  fi
  echo "[$n/$total] building $lib for the browser (log: $LOGS/$lib.log)..."
  t0=$(date +%s)
  # A subshell of its own with errexit on: every failing step stops that library's build.
  set +e
  (set -e; "build_$lib") >"$LOGS/$lib.log" 2>&1
  status=$?
  set -e
  if [ $status -ne 0 ]; then
    tail -30 "$LOGS/$lib.log" >&2
    echo "browser/build-libs.sh: building $lib failed; the whole log is $LOGS/$lib.log" >&2
    exit 1
  fi
  printf '%s' "$recipe" >"$stamp"
  echo "      $lib done in $(($(date +%s) - t0)) s"
done
if [ $(($(date +%s) - started)) -gt 2 ]; then
  echo "Browser libraries ready in $WW_WEB_PREFIX ($(($(date +%s) - started)) s)."
fi
