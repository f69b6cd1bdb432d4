#!/bin/sh
# Every message of the tools and the page, extracted afresh, has its
# Hungarian translation in po/hu.po, none of them fuzzy.
set -e
root=$(cd "$(dirname "$0")/.." && pwd)
for tool in xgettext msgmerge msgfmt msguniq; do
  if ! command -v $tool >/dev/null; then
    echo "skipped: $tool is not installed (Debian package gettext)"
    exit 77
  fi
done
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cp "$root/po/hu.po" "$tmp/"
sh "$root/po/frissit.sh" "$tmp"
stats=$(LC_ALL=C msgfmt --check --statistics -o /dev/null "$tmp/hu.po" 2>&1)
echo "$stats"
case "$stats" in
  *untranslated*|*fuzzy*)
    echo "po/hu.po lacks translations: run po/frissit.sh and translate"
    exit 1 ;;
esac
