#!/usr/bin/env python3
"""felbontas-magyaraz --latex, compiled with pdflatex.

usage: e2e_latex.py FELBONTAS_MAGYARAZ

Needs pdflatex and pdftotext (texlive-latex-base, poppler-utils); without
them it says so and exits 77, which CTest counts as skipped.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

from e2e_seged import ENGLISH, check, finish, read, run, write

MAGYARAZ = os.path.abspath(sys.argv[1])
CASES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "cases")

if not shutil.which("pdflatex") or not shutil.which("pdftotext"):
    print("SKIP: pdflatex or pdftotext is missing (texlive-latex-base, "
          "poppler-utils)")
    sys.exit(77)

# {input, extra arguments, what the PDF's text must hold}: every name comes
# back as written, or as its code point where a basic TeX cannot set it;
# arrows as arrows. With Latin Modern (Debian's lmodern) the fonts are
# scalable and every letter reads back; without it pdftotext reads no letter
# past Latin-1 from the bitmap fonts, and "lm:" looks in the document's
# source instead.
LMODERN = subprocess.run(["kpsewhich", "lmodern.sty"],
                         capture_output=True).returncode == 0
MAGYAR = subprocess.run(["kpsewhich", "magyar.ldf"],
                        capture_output=True).returncode == 0
ROWS = [
    (read(os.path.join(CASES, "magyaraz", "worked.in")), [],
     ["Verdict: veszteségmentes (lossless)", "B→C: rows 1, 2 agree on B",
      "1✓"]),
    (read(os.path.join(CASES, "magyaraz", "lossy_textbook.in")), [],
     ["Verdict: nem veszteségmentes (not lossless)", "Counterexample",
      "not preserved"]),
    (read(os.path.join(CASES, "magyaraz", "mvd_lossy.in")), [],
     ["new row", "Multivalued dependencies are not part of this test.",
      "A↠B", "A→D"]),
    # Wide: drawn in groups of columns, every step listed.
    (read(os.path.join(CASES, "magyaraz", "too_wide.in")), [],
     ["Initial tableau", "Final tableau", "X30→X31: rows 27, 31 agree on X30",
      "31 b31,1 b31,2", "X13 X14"]),
    # Too wide to draw, yet every step listed.
    (",".join("C%03d" % i for i in range(200)).encode() + b"\nC000,C200\n\n"
     b"C000->C200\n", [],
     ["too many to draw", "C000→C200: rows 1, 2 agree on C000"]),
    (b"A,B\nB,C\n\nA->B\nB->C\n", ["--implies", "A->C"],
     ["Question: does A→C follow?", "Verdict: következik (follows)"]),
    # The proposed decomposition, with the check, in both languages.
    (read(os.path.join(CASES, "normalize", "zip_bcnf_loses.in")),
     ["--normalize=bcnf"],
     ["Decomposition of the schema into BCNF", "Zip→City breaks BCNF",
      "{City,Zip}", "Checked: the proposal is lossless"]),
    (read(os.path.join(CASES, "normalize", "key_added_3nf.in")),
     ["hu", "--normalize=3nf"],
     ["Levezetés", "kulcs is bekerül", "lm:Ellenőrizve"]),
    # The analysis set as the page sets it: keys and cover as a description,
    # each component an item with its name in bold and its form at the right
    # margin, the forms aligned; the summary after the list.
    (read(os.path.join(os.path.dirname(CASES), "..", "examples",
                       "library.txt")), [],
     ["src:\\item[{Keys:}] \\{Copy,", "src:\\item[{Minimal cover:}]",
      "src:\\begin{itemize}",
      "src:\\item[{R2}] = \\{Author,{}\\allowbreak{}Birth\\_year,{}"
      "\\allowbreak{}Isbn\\} \\hfill Normal form: \\textbf{2NF}\\par",
      "src:\\end{description}\nNot every component is in BCNF",
      "not:Keys: \\{Isbn\\}\\par\n\\par",
      "R2 = {Author,Birth_year,Isbn} Normal form: 2NF",
      "3NF fails: Author→Birth_year holds in R2"]),
    # The proposal's components under a heading of their own, as a list.
    (read(os.path.join(CASES, "normalize", "key_added_3nf.in")),
     ["--normalize=3nf"],
     ["src:\\subsubsection*{The proposal\\textquotesingle{}s components",
      "src:\\hfill Normal form: \\textbf{", "Checked: the proposal"]),
    # Not analysed: one sentence, no empty list.
    (read(os.path.join(CASES, "magyaraz", "jd_cycle.in")), [],
     ["Keys and normal forms are not analysed", "not:\\begin{description}"]),
    (b"A$,B_1&,C%~\n{x}^,\\y,#z\n\nA$->B_1&\n", [],
     ["A$", "B_1&", "C%~", "{x}^", "\\y", "#z", "A$→B_1&"]),
    (b"a--b,c''d,<<e>>,f``g\n\n", [], ["a--b", "c''d", "<<e>>"]),
    ("Név,Ár\nŐr,Űr,ŁÓDŹ\n\nNév->Őr\n".encode(), [],
     ["Név", "Ár", "lm:Őr", "lm:Űr", "lm:ŁÓDŹ", "lm:Név→Őr"]),
    # Hungarian, with its ő and ű.
    (read(os.path.join(CASES, "magyaraz", "worked.in")), ["hu"],
     ["Végső tábla", "lm:Kezdő tábla", "lm:lépések", "B→C"]),
    # One arrow throughout: a step's symbol change is set as the
    # dependencies' arrows are.
    (read(os.path.join(CASES, "magyaraz", "worked.in")), [],
     ["src:$b_{1,3}$ $\\rightarrow$ $a_{3}$", "not:-{}>{}"]),
    ("N\xe9v,\xc1r\n\xd5r,\xc1r\n\n".encode("latin-1"), [], ["Név", "Ár"]),
    ("☃,Ħ\n☃,B\n\n".encode(), [], ["U+2603", "U+0126"]),
    # A goal that does not follow, in Hungarian: the articles chosen, the
    # relation r set as mathematics, the two rows its counterexample names
    # in bold; babel's Hungarian where it is installed.
    (b"A,B\nA,C\n\nB->C\n", ["hu", "--implies", "A->C"],
     ["lm:az A→C mégsem teljesül", "lm:egyezik az A oszlopban",
      "src:($r$)", "src:\\textbf{1} &", "src:\\textbf{2} &", "not:\\{a",
      "log:Language: magyar" if MAGYAR else "not:babel"]),
    # In English the relation r, and no row in bold for a lossy verdict.
    (read(os.path.join(CASES, "magyaraz", "lossy_textbook.in")), [],
     ["src:relation $r$", "src:$r$\\textquotesingle{}s projections", "not:\\textbf{1} &"]),
    # A goal's proof by Armstrong's axioms, a line each.
    (read(os.path.join(CASES, "implies", "armstrong_textbook.in")),
     ["--implies", "A,G->I"],
     ["Proof by Armstrong", "A,G→A,C,G (augmentation of 1 by A,G)",
      "A,G→I (decomposition of 5)"]),
    # Two dependency sets compared: each dependency with its proof or the
    # relation that refutes it.
    (b"A,B,C\n\nA->B\nB->C\nA->C\n", ["--equivalent", "OTHER"],
     ["are the dependencies of", "Verdict: not equivalent.",
      "C→B: does not follow.", "A→B (given)"]),
    # The minimal cover step by step, each step an item.
    (b"A,B,C,D\n\nA->B\nA,B->C\nA->C\nC->D\nA->D\n", [],
     ["Minimal cover, step by step", "B is extraneous in A,B→C",
      "A→C stands twice", "A→D is redundant", "src:\\begin{enumerate}"]),
    # A sheet's input: its readings with the tool's arrows as typed, and
    # in the sheet's notation its arrows, sides and named components.
    (read(os.path.join(CASES, "magyaraz", "sheet_notation.in")), [],
     ["Read in the sheet", "as A,B->C; C->D; D->E", "R1 = A,B,C",
      "R2 = {C,D,E}", "A,B→C"]),
    (read(os.path.join(CASES, "magyaraz", "sheet_notation.in")),
     ["--notation=textbook"],
     ["R1(A,B,C)", "AB→C", "C→D: rows 1, 2 agree on C", "R2(C,D,E)",
      "not:A,B→C"]),
    # Names that once stopped pdflatex or ran off the page.
    (b"[x,B\nB,C\n\n[x->C\n", [], ["[x", "[x→C"]),
    (b"A" + b"x" * 2000 + b",B\nB,C\n\nB->C\n", [], ["Axxxxxxxxxxxxxxxxxxx"]),
    (b"A" + b"y" * 6000 + b",B\nB,C\n\nA" + b"y" * 6000 + b"->B\n", [],
     ["Ayyyyyyyyyyyyyyyyyyy"]),
]

with tempfile.TemporaryDirectory() as tmp:
    for i, (data, args, want) in enumerate(ROWS):
        label = "%r %s" % (data[:40], " ".join(args))
        path = os.path.join(tmp, "%d.txt" % i)
        write(path, data)
        env = dict(ENGLISH, LC_ALL="hu_HU.UTF-8") if "hu" in args else None
        masik = os.path.join(tmp, "masik.txt")
        write(masik, b"A,B,C\n\nA->B\nC->B\n")
        args = [masik if a == "OTHER" else a for a in args]
        status, tex, err = run(MAGYARAZ, ["--latex"] + [a for a in args if a != "hu"] +
                               [path], env=env)
        check(label + ": status", (status, err), (0, ""))
        write(os.path.join(tmp, "%d.tex" % i), tex)
        p = subprocess.run(["pdflatex", "-interaction=nonstopmode",
                            "-halt-on-error", "%d.tex" % i], cwd=tmp,
                           capture_output=True, text=True, errors="replace")
        if p.returncode != 0:
            check(label + ": pdflatex", p.stdout[-800:], "")
            continue
        # Nothing runs off the page by more than a few points.
        log = open(os.path.join(tmp, "%d.log" % i), errors="replace").read()
        over = [float(x) for x in re.findall(r"Overfull \\hbox \(([\d.]+)pt", log)]
        check(label + ": fits the page", [x for x in over if x > 10], [])
        text = subprocess.run(["pdftotext", "-layout", "%d.pdf" % i, "-"],
                              cwd=tmp, capture_output=True).stdout.decode()
        flat = " ".join(text.split())
        source = tex.decode()
        for w in want:
            if w.startswith("src:"):
                check(label + ": source holds " + w, w[4:] in source, True)
            elif w.startswith("not:"):
                check(label + ": lacks " + w, w[4:] in source + flat, False)
            elif w.startswith("log:"):
                check(label + ": log holds " + w, w[4:] in log, True)
            elif w.startswith("lm:") and LMODERN:
                check(label + ": PDF holds " + w, w[3:] in flat, True)
            elif w.startswith("lm:"):
                check(label + ": source holds " + w,
                      w[3:].replace("→", "$\\rightarrow$") in source, True)
            else:
                check(label + ": PDF holds " + w, w in flat, True)

    status, _, err = run(MAGYARAZ, ["--latex", "--json",
                                    os.path.join(CASES, "magyaraz",
                                                 "worked.in")])
    check("--latex --json", (status, err.splitlines()[0]),
          (2, "felbontas-magyaraz: --json and --latex cannot be used "
              "together"))

finish()
