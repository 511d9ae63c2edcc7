#!/usr/bin/env bash
# Configures a build folder: tools/configure-build.sh DIR [CMAKE OPTIONS...]
# A folder configured earlier with another single-configuration generator (Unix Makefiles,
# say) keeps it: cmake cannot switch generators in place, and keeping it spares a rebuild.
# A cache that belongs to another checkout, cannot be read or comes from a multi-
# configuration generator is cleared and the folder configured afresh with Ninja.
set -euo pipefail
dir=$1
shift
src=$(cd "$(dirname "$0")/.." && pwd -P)
generator=Ninja
cache="$dir/CMakeCache.txt"
if [ -f "$cache" ]; then
  cached_gen=$(sed -n 's/^CMAKE_GENERATOR:INTERNAL=//p' "$cache")
  cached_src=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$cache")
  case "$cached_gen" in
    Ninja | "Unix Makefiles") same_kind=yes ;;
    *) same_kind=no ;;
  esac
  if [ "$same_kind" = yes ] && [ "$cached_src" = "$src" ]; then
    generator=$cached_gen
  else
    echo "Configuring $dir afresh (its cache was made by '${cached_gen:-?}' for ${cached_src:-?})"
    rm -rf "$cache" "$dir/CMakeFiles"
  fi
fi
cmake -S "$src" -B "$dir" -G "$generator" "$@" >/dev/null
