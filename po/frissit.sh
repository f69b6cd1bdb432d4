#!/bin/sh
# Extracts every message of the tools and the page into po/felbontas.pot and
# merges it into po/hu.po, or into DIR/felbontas.pot and DIR/hu.po when a DIR
# holding a copy of hu.po is given. Then translate what is new.
set -e
out=$(cd "${1:-$(dirname "$0")}" && pwd)
cd "$(dirname "$0")/.."
xgettext --from-code=UTF-8 --language=C++ --keyword=_ --keyword=N_ \
  --add-comments=TRANSLATORS: --package-name=felbontas \
  --msgid-bugs-address=felbontas@localhost --sort-by-file \
  -o "$out"/felbontas.pot $(find src -name '*.cpp' -o -name '*.h' | sort)
xgettext --from-code=UTF-8 --language=JavaScript --keyword=t \
  --keyword=N_ --add-comments=TRANSLATORS: --join-existing --sort-by-file \
  -o "$out"/felbontas.pot web/szoveg.js web/kodolo.js web/megosztas.js \
  web/racs.js web/valasz.js web/elemzes.js web/vetites.js web/futtato.js \
  web/leptetes.js web/oldal.js
# The page's static texts are marked data-i18n in its HTML.
python3 po/html_szovegek.py web/index.html >> "$out"/felbontas.pot
msguniq -o "$out"/felbontas.pot "$out"/felbontas.pot
msgmerge --quiet --update --backup=none --no-fuzzy-matching "$out"/hu.po \
  "$out"/felbontas.pot
