#!/usr/bin/env python3
"""Assembles the page into one self-contained index.html: the template
web/index.html with its style, its scripts, the WebAssembly module (which
embeds its wasm), the bundled editor, the examples' bytes and the Hungarian translations read
from po/hu.po.

usage: osszeallit.py --modul MODULE.js --szerkeszto EDITOR.js --po hu.po
                     --ki index.html EXAMPLE...
"""
import argparse
import base64
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))


def po_entries(path):
    """msgid -> msgstr of a .po file, without the header, untranslated or
    fuzzy entries."""
    entries, fuzzy = {}, False
    field, msgid, msgstr = None, None, None

    def done():
        if msgid and msgstr and not fuzzy:
            entries[msgid] = msgstr

    def unquote(s):
        return json.loads(s)

    for line in open(path, encoding="utf-8"):
        line = line.strip()
        if line.startswith("#,"):
            fuzzy = "fuzzy" in line
        elif line.startswith("msgid "):
            done()
            field, msgid, msgstr = "id", unquote(line[6:]), None
        elif line.startswith("msgstr "):
            field, msgstr = "str", unquote(line[7:])
        elif line.startswith('"') and field == "id":
            msgid += unquote(line)
        elif line.startswith('"') and field == "str":
            msgstr += unquote(line)
        elif not line:
            done()
            field, msgid, msgstr, fuzzy = None, None, None, False
    done()
    return entries


def script(text):
    # Nothing inlined may close the element it sits in.
    return text.replace("</script", "<\\/script")


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--modul", required=True)
    ap.add_argument("--szerkeszto", required=True)
    ap.add_argument("--po", required=True)
    ap.add_argument("--ki", required=True)
    ap.add_argument("peldak", nargs="*")
    args = ap.parse_args()

    def read(name):
        with open(os.path.join(HERE, name), encoding="utf-8") as f:
            return f.read()

    with open(args.modul, encoding="utf-8") as f:
        modul = f.read()
    with open(args.szerkeszto, encoding="utf-8") as f:
        szerkeszto = f.read()
    examples = {}
    for path in sorted(args.peldak):
        with open(path, "rb") as f:
            examples[os.path.basename(path)] = base64.b64encode(
                f.read()).decode("ascii")
    data = {"hu": po_entries(args.po), "peldak": examples}
    page = read("index.html")
    parts = {
        "/*STILUS*/": read("stilus.css"),
        "/*ADATOK*/": "const ADATOK = %s;" % json.dumps(data,
                                                        ensure_ascii=True),
        "/*DOLGOZO*/": script(modul + "\n" + read("dolgozo.js")),
        "/*OLDAL*/": script(szerkeszto + "\n" + "\n".join(read(n) for n in
                                       ("szoveg.js", "kodolo.js", "megosztas.js",
                                        "racs.js", "valasz.js", "elemzes.js",
                                        "vetites.js", "futtato.js",
                                        "leptetes.js", "oldal.js"))),
    }
    for mark, text in parts.items():
        if mark not in page:
            raise SystemExit("template lacks " + mark)
        page = page.replace(mark, text)
    os.makedirs(os.path.dirname(os.path.abspath(args.ki)), exist_ok=True)
    with open(args.ki, "w", encoding="utf-8") as f:
        f.write(page)


if __name__ == "__main__":
    main()
