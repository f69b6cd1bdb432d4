#!/usr/bin/env python3
"""Prints the page's static texts (data-i18n, data-i18n-title and data-i18n-label in its
HTML) as .pot entries."""
import html
import json
import re
import sys

seen = set()
with open(sys.argv[1], encoding="utf-8") as f:
    for n, line in enumerate(f, 1):
        for m in re.finditer(r'data-i18n(?:-title|-label)?="([^"]*)"', line):
            text = html.unescape(m.group(1))
            if text in seen:
                continue
            seen.add(text)
            print("#: web/index.html:%d" % n)
            print("msgid %s" % json.dumps(text, ensure_ascii=False))
            print('msgstr ""\n')
