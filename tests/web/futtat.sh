#!/bin/sh
# Runs the browser tests when everything they need is here: node, Debian's
# chromium, puppeteer-core (npm ci) and the built page. Otherwise says which
# is missing and exits 77, which CTest counts as skipped. Then runs them in
# Firefox too, where Debian's firefox-esr is installed (it must be when
# FELBONTAS_FIREFOX_KELL is set, as in CI).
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
node "$root/tests/web/oldal_test.js" "$page" "$(dirname "$page")/../screenshot.png" ||
  exit 1
firefox=${FIREFOX:-/usr/bin/firefox-esr}
if [ -x "$firefox" ]; then
  FIREFOX=$firefox node "$root/tests/web/oldal_test.js" "$page"
elif [ -n "$FELBONTAS_FIREFOX_KELL" ]; then
  echo "firefox-esr is not installed"
  exit 1
else
  echo "the Firefox run is skipped: firefox-esr is not installed"
fi
