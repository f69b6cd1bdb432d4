#!/usr/bin/env python3
"""Random exercises written twice, in the tool's own notation and as an
exercise sheet writes them (R1(A,B), AB→C, A↠B, F = {...}, a schema line
above its components): both programs must answer both the same, and the
sheet's lines must be said as read.

usage: e2e_lap.py FELBONTAS FELBONTAS-MAGYARAZ
"""
import json
import os
import random
import sys
import tempfile

from e2e_seged import check, finish, run, write

FELBONTAS, MAGYARAZ = sys.argv[1], sys.argv[2]
ARROW, DOUBLE = "\u2192", "\u21a0"
# What a notation may change: the readings said, the names, the lines as
# typed.
NOTATION_KEYS = {"readings", "component_names", "warnings", "dependencies",
                 "goal", "closure_of", "as_input", "steps", "derivation"}


def exercise(rnd):
    """(canonical text, sheet text, goal pair, closure pair)."""
    n = rnd.randint(3, 7)
    names = [chr(ord("A") + i) for i in range(n)]
    comps = []
    for _ in range(rnd.randint(2, 4)):
        comps.append(sorted(rnd.sample(names, rnd.randint(2, n - 1))))
    # Every attribute in some component.
    missing = [a for a in names if not any(a in c for c in comps)]
    if missing:
        comps.append(sorted(missing + [names[0]]) if names[0] not in missing
                     else sorted(missing))
    deps = []
    for _ in range(rnd.randint(1, 5)):
        left = sorted(rnd.sample(names, rnd.randint(1, 2)))
        rest = [a for a in names if a not in left]
        right = sorted(rnd.sample(rest, rnd.randint(1, min(2, len(rest)))))
        deps.append((left, right, rnd.random() < 0.2))

    canon = "\n".join(",".join(c) for c in comps) + "\n\n"
    canon += "".join("%s%s%s\n" % (",".join(l), "->>" if m else "->",
                                   ",".join(r)) for l, r, m in deps)

    lines = []
    if rnd.random() < 0.4:
        lines.append("R(%s)" % ",".join(names))
    for i, c in enumerate(comps):
        form = rnd.choice(["R%d(%s)", "R%d = (%s)", "R%d(%s)"])
        sep = rnd.choice([",", ", "])
        lines.append(form % (i + 1, sep.join(c)))
    sheet = "\n".join(lines) + "\n\n"

    as_list = rnd.random() < 0.7

    def sheet_dep(l, r, m):
        arrow = rnd.choice([DOUBLE, ARROW + ARROW]) if m else ARROW
        style = rnd.random()
        if style < 0.6:
            return "".join(l) + arrow + "".join(r)
        if style < 0.8:
            return "{%s} %s {%s}" % (",".join(l), arrow, ",".join(r))
        # Names after a comma and a space part a list's items instead.
        sep = "," if as_list else ", "
        return "%s %s %s" % (sep.join(l), arrow, sep.join(r))

    items = [sheet_dep(*d) for d in deps]
    if as_list and rnd.random() < 0.7:
        sheet += "F = {%s}\n" % ", ".join(items)
    elif as_list and len(items) > 1:
        sheet += "F = {%s,\n  %s}\n" % (", ".join(items[:1]),
                                         ", ".join(items[1:]))
    else:
        sheet += "".join(i + "\n" for i in items)

    x = sorted(rnd.sample(names, 2))
    y = rnd.choice([a for a in names if a not in x])
    mvd = rnd.random() < 0.3
    goal = ("%s%s%s" % (",".join(x), "->>" if mvd else "->", y),
            "%s%s%s" % ("".join(x), DOUBLE if mvd else ARROW, y))
    closure = (",".join(x), "".join(x))
    return canon, sheet, goal, closure


def answers(doc):
    return {k: v for k, v in doc.items() if k not in NOTATION_KEYS}


def main():
    rnd = random.Random(int(os.environ.get("FELBONTAS_SEED", "38")))
    with tempfile.TemporaryDirectory() as tmp:
        canon_path = os.path.join(tmp, "canon.txt")
        sheet_path = os.path.join(tmp, "sheet.txt")
        out = os.path.join(tmp, "out.txt")
        for k in range(120):
            canon, sheet, goal, closure = exercise(rnd)
            write(canon_path, canon.encode())
            write(sheet_path, sheet.encode())
            label = "exercise %d:\n%s" % (k, sheet)
            verdicts = []
            for path in (canon_path, sheet_path):
                status, _, err = run(FELBONTAS, [path, out])
                verdicts.append((status, open(out, "rb").read().split(b"\n")[-2]
                                 if status == 0 else err))
            check(label + " felbontas's verdict", verdicts[1], verdicts[0])
            status, _, err = run(FELBONTAS, [sheet_path, out])
            check(label + " felbontas says what it read", "read '" in err, True)
            for args in ([], ["--implies", None], ["--closure", None],
                         ["--normalize=3nf"], ["--normalize=bcnf"]):
                docs = []
                for i, path in enumerate((canon_path, sheet_path)):
                    a = list(args)
                    if a and a[-1] is None:
                        a[-1] = (goal if a[0] == "--implies" else closure)[i]
                    status, text, err = run(MAGYARAZ, ["--json"] + a + [path])
                    docs.append((status, answers(json.loads(text))
                                 if status == 0 else err))
                check("%s %s" % (label, " ".join(str(a) for a in args)),
                      docs[1], docs[0])
                if docs[1][0] == 0:
                    _, text, _ = run(MAGYARAZ, ["--json"] + [
                        x if x is not None else
                        (goal if args[0] == "--implies" else closure)[1]
                        for x in args] + [sheet_path])
                    check(label + " readings said", bool(
                        json.loads(text)["readings"]), True)
            # The sheet's notation written back reads as the sheet read.
            status, text, _ = run(MAGYARAZ, ["--notation=textbook", sheet_path])
            check(label + " textbook report", status, 0)
            listed = text.decode().partition("\nDependencies:\n")[2]
            check(label + " textbook arrows",
                  (ARROW in listed or DOUBLE in listed) and
                  "->" not in listed.split("\n\n")[0],
                  True)
    finish()


main()
