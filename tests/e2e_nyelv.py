#!/usr/bin/env python3
"""The tools in Hungarian and in other locales, end to end.

usage: e2e_nyelv.py FELBONTAS FELBONTAS_MAGYARAZ

Needs the hu_HU.UTF-8 and hu_HU.ISO-8859-2 locales; without them it says so
and exits 77, which CTest counts as skipped.
"""
import gettext
import os
import subprocess
import sys
import tempfile

from e2e_seged import ENGLISH, check, finish, read
import e2e_seged

FELBONTAS = os.path.abspath(sys.argv[1])
MAGYARAZ = os.path.abspath(sys.argv[2])
HERE = os.path.dirname(os.path.abspath(__file__))
CASES = os.path.join(HERE, "cases")
TWINS = os.path.join(CASES, "magyaraz", "hu")
UTF8, LATIN2 = "hu_HU.UTF-8", "hu_HU.ISO-8859-2"


def locale_env(**settings):
    env = dict(ENGLISH)
    del env["LC_ALL"]
    env.update(settings)
    return env


def run(binary, args, **settings):
    return e2e_seged.run(binary, args, env=locale_env(**settings))


def available():
    names = subprocess.run(["locale", "-a"], capture_output=True,
                           text=True).stdout.lower().split()
    return all(n in names for n in ("hu_hu.utf8", "hu_hu.iso88592"))


def twins():
    """The Hungarian twins of the explainer fixtures, byte for byte, under
    every way of asking for Hungarian."""
    ways = [{"LANG": UTF8}, {"LC_ALL": UTF8},
            {"LANG": "C", "LC_ALL": UTF8},
            {"LANG": UTF8, "LANGUAGE": "hu"}]
    for name in sorted(os.listdir(TWINS)):
        base, kind = os.path.splitext(name)
        inp = os.path.join(CASES, "magyaraz", base + ".in")
        want = read(os.path.join(TWINS, name))
        for way in ways:
            label = "hu %s %s" % (name, way)
            status, out, err = run(MAGYARAZ, [inp], **way)
            if kind == ".report":
                check(label, (status, out, err), (0, want, ""))
            else:
                check(label, (status, out, err.encode("latin-1")),
                      (1, b"", want.replace(b"{in}", inp.encode())))
    # One Latin-2 run: the same report, its accented letters single bytes.
    inp = os.path.join(CASES, "magyaraz", "lossy_textbook.in")
    want = read(os.path.join(TWINS, "lossy_textbook.report"))
    check("Latin-2 report", run(MAGYARAZ, [inp], LANG=LATIN2)[1],
          want.decode("utf-8").encode("iso-8859-2"))


def english_elsewhere():
    """English, as in the fixtures, in C, POSIX and any other language."""
    inp = os.path.join(CASES, "magyaraz", "worked.in")
    want = read(os.path.join(CASES, "magyaraz", "worked.report"))
    for way in [{"LANG": "C"}, {"LC_ALL": "POSIX"}, {"LANG": "C.UTF-8"},
                {"LANG": "de_DE.UTF-8"}, {"LANG": "C", "LANGUAGE": "hu"}]:
        check("English under %s" % way, run(MAGYARAZ, [inp], **way)[1], want)
    # A faulty option's message is glibc's, in glibc's own translation
    # where it has one; ours say the rest.
    libc = gettext.translation("libc", "/usr/share/locale", ["hu"],
                               fallback=True)
    for binary, args, want in [
            (FELBONTAS, [], "felbontas: hiányzó operandus\n"
             "További információ: 'felbontas --help'.\n"),
            (FELBONTAS, ["x"], "felbontas: hiányzik egy operandus ez után: "
             "'x'\nTovábbi információ: 'felbontas --help'.\n"),
            (FELBONTAS, ["--q", "x"],
             libc.gettext("%s: unrecognized option '%s%s'\n") %
             ("felbontas", "--", "q") +
             "További információ: 'felbontas --help'.\n"),
            (FELBONTAS, ["-q", "x"],
             libc.gettext("%s: invalid option -- '%c'\n") %
             ("felbontas", "q") +
             "További információ: 'felbontas --help'.\n"),
            (MAGYARAZ, [], "felbontas-magyaraz: hiányzó operandus\n"
             "További információ: 'felbontas-magyaraz --help'.\n")]:
        status, _, err = run(binary, args, LANG=UTF8)
        check("Hungarian usage %s" % args, (status, err.encode("latin-1")),
              (2, want.encode()))
    status, out, _ = run(FELBONTAS, ["--help"], LANG=UTF8)
    check("Hungarian help", out.decode().startswith(
        "Használat: felbontas [KAPCSOLÓ]... BEMENET KIMENET\n\nA táblás"),
        True)


def names_and_json(tmp):
    """Names in the locale's encoding; JSON in English and UTF-8."""
    inp = os.path.join(tmp, "latin2.txt")
    with open(inp, "wb") as f:
        f.write(b"\xc1rak,\xc9v\n\xc9v,Sz\xe1m\n\n\xc9v->Sz\xe1m\n")
    step = "1. Év->Szám: rows 1, 2 agree on Év; Szám: b1_1 -> a__1\n"
    grid = "     Szám  Árak  Év\n  1  b1_1  a__2  a__3\n"
    for way, encoding in [({"LANG": "C"}, "utf-8"), ({"LANG": UTF8}, "utf-8"),
                          ({"LANG": LATIN2}, "iso-8859-2")]:
        out = run(MAGYARAZ, [inp], **way)[1]
        check("names under %s" % way, "  2 Árak\n".encode(encoding) in out and
              "  3 Év\n".encode(encoding) in out, True)
        check("grid aligned under %s" % way, grid.encode(encoding) in out, True)
    check("English step with the names",
          step.encode() in run(MAGYARAZ, [inp], LANG="C")[1], True)
    want_json = run(MAGYARAZ, ["--json", inp], LANG="C")
    for way in [{"LANG": UTF8}, {"LANG": LATIN2}]:
        check("JSON under %s" % way, run(MAGYARAZ, ["--json", inp], **way),
              want_json)


def conversions(tmp):
    """Messages and reports under every locale: converting them ends, and a
    name that is no UTF-8 is shown as the input reads it."""
    hang = os.path.join(tmp, "hang.in")
    with open(hang, "wb") as f:
        f.write(b"A\n\nA->" + b"\xc2\xbc" * 17 + b"\xff\n")
    out = os.path.join(tmp, "out.txt")
    # (label, binary, args, locale, status, stderr holds)
    table = [
        ("felbontas", FELBONTAS, [hang, out], LATIN2, 1,
         b"' does not occur in any component\n"),
        ("magyaraz", MAGYARAZ, [hang], LATIN2, 1,
         b"' does not occur in any component\n"),
        ("magyaraz --json", MAGYARAZ, ["--json", hang], LATIN2, 1,
         b"' does not occur in any component\n"),
        ("UTF-8 locale", FELBONTAS, [hang, out], UTF8, 1,
         ("'%s'" % (b"\xc2\xbc" * 17 + b"\xff").decode("iso-8859-2")).encode()),
    ]
    # A file name's bytes reach the message as they are; its transliterated
    # quarters fill the conversion's buffer at every point.
    table += [("a file name of %d quarters" % n, FELBONTAS,
               [os.path.join(tmp, "\u00bc" * n + "\udcff"), out], LATIN2, 1,
               b": cannot open: No such file or directory\n")
              for n in range(60)]
    for label, binary, args, loc, status, held in table:
        got = e2e_seged.run(binary, args, env=locale_env(LC_ALL=loc,
                                                         LANGUAGE="en"),
                            timeout=30)
        check("conversion ends: %s status" % label, got[0], status)
        check("conversion ends: %s message" % label,
              held in got[2].encode("latin-1"), True)
    status, _, err = run(MAGYARAZ, [hang], LANG=UTF8)
    check("a Latin-2 name in a UTF-8 message",
          err.encode("latin-1").decode("utf-8", "replace").count("\ufffd"), 0)


def output_files(tmp):
    """The output file of felbontas is the same in every locale."""
    for name in sorted(os.listdir(CASES)):
        expected = os.path.join(CASES, name[:-3] + ".out")
        if not name.endswith(".in") or not os.path.exists(expected):
            continue
        for way in [{"LANG": UTF8}, {"LANG": LATIN2}]:
            out = os.path.join(tmp, "out.txt")
            run(FELBONTAS, [os.path.join(CASES, name), out], **way)
            check("output of %s under %s" % (name, way), read(out),
                  read(expected))


if not available():
    print("skipped: the hu_HU.UTF-8 and hu_HU.ISO-8859-2 locales are not "
          "installed (localedef -i hu_HU -f UTF-8 hu_HU.UTF-8; "
          "localedef -i hu_HU -f ISO-8859-2 hu_HU.ISO-8859-2)")
    sys.exit(77)
with tempfile.TemporaryDirectory() as tmp:
    twins()
    english_elsewhere()
    names_and_json(tmp)
    conversions(tmp)
    output_files(tmp)
finish()
