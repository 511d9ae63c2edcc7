#!/usr/bin/env bash
# The browser test: builds the site and the desktop game if needed, installs the test's
# one npm package (playwright-core, no browser download: it drives Debian's chromium),
# and runs browser.test.mjs with node's test runner.
set -euo pipefail
cd "$(dirname "$0")/../.."
./web --build-only
tools/configure-build.sh build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build --target whiskerwall
cd browser/test
# Reinstall only when the lock file changed since the last install.
if ! cmp -s package-lock.json node_modules/.installed-from-lock 2>/dev/null; then
  echo "Installing the browser test's npm packages..."
  npm ci --no-audit --no-fund --loglevel=error
  cp package-lock.json node_modules/.installed-from-lock
fi
export WW_DESKTOP_EXE="$PWD/../../build/whiskerwall"
exec node --test --test-concurrency=1 "$@" browser.test.mjs
