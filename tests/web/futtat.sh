#!/bin/sh
# Runs the browser tests when everything they need is here: node, Debian's
# chromium, puppeteer-core (npm ci) and the built page. Otherwise says which
# is missing and exits 77, which CTest counts as skipped.
root=$(cd "$(dirname "$0")/../.." && pwd)
page=${1:-$root/build-web/web/index.html}
skip() {
  echo "skipped: $1"
  exit 77
}
command -v node >/dev/null || skip "node is not installed"
[ -x "${CHROMIUM:-/usr/bin/chromium}" ] || skip "chromium is not installed (Debian package chromium)"
[ -d "$root/node_modules/puppeteer-core" ] || skip "puppeteer-core is not installed (npm ci)"
[ -f "$page" ] || skip "the page is not built (emcmake cmake -B build-web && cmake --build build-web)"
exec node "$root/tests/web/oldal_test.js" "$page" "$(dirname "$page")/../screenshot.png"
