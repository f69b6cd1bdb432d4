#!/bin/sh
# The Hungarian man pages are po4a's translation of the English ones: made
# afresh from man/*.1 and po/man/hu.po, every paragraph translated, none
# fuzzy, and the same as the pages in man/hu.
set -e
root=$(cd "$(dirname "$0")/.." && pwd)
for tool in po4a msgfmt; do
  if ! command -v $tool >/dev/null; then
    echo "skipped: $tool is not installed (Debian packages po4a, gettext)"
    exit 77
  fi
done
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/man/hu" "$tmp/po"
cp "$root"/man/*.1 "$tmp/man/"
cp -r "$root/po/man" "$tmp/po/"
(cd "$tmp" && po4a -q po/man/po4a.cfg)
stats=$(LC_ALL=C msgfmt --check --statistics -o /dev/null "$tmp/po/man/hu.po" 2>&1)
echo "$stats"
case "$stats" in
  *untranslated*|*fuzzy*)
    echo "po/man/hu.po lacks translations: run po4a po/man/po4a.cfg and translate"
    exit 1 ;;
esac
for page in felbontas.1 felbontas-magyaraz.1; do
  if ! cmp -s "$tmp/man/hu/$page" "$root/man/hu/$page"; then
    echo "man/hu/$page is not po4a's translation of man/$page:" \
      "run po4a po/man/po4a.cfg"
    diff "$root/man/hu/$page" "$tmp/man/hu/$page" | head -20 || true
    exit 1
  fi
done
