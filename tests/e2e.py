#!/usr/bin/env python3
"""Runs the built felbontas on the fixtures in tests/cases and on the file
system faults that fixtures cannot express.

usage: e2e.py FELBONTAS CASES_DIR [FELBONTAS_MAGYARAZ]

With FELBONTAS_WRAPPER set (for example to "valgrind -q --error-exitcode=1"),
every run goes through that command; any report it prints on stderr fails
the exact stderr checks.

A fixture NAME.in goes with NAME.out (the exact output file, exit 0) or with
NAME.err (the exact stderr, where {in} stands for the input's path; exit 1
and no output file). With FELBONTAS_MAGYARAZ, the fixtures in
CASES_DIR/magyaraz go with NAME.report (the exact report on stdout, and
NAME.textbook the one in the sheet's notation where there is one) or
NAME.err, and every verdict fixture's report must state felbontas's verdict.
"""
import json
import os
import sys
import tempfile

from e2e_seged import VERDICT_LOSSLESS, check, finish, read, write
import e2e_seged

FELBONTAS = os.path.abspath(sys.argv[1])
MAGYARAZ = os.path.abspath(sys.argv[3]) if len(sys.argv) > 3 else None
CASES = os.path.abspath(sys.argv[2])


def run(args, cwd=None, binary=None):
    return e2e_seged.run(binary or FELBONTAS, args, cwd=cwd)


def fixtures(tmp):
    for name in sorted(os.listdir(CASES)):
        if not name.endswith(".in"):
            continue
        base = name[:-3]
        inp = os.path.join(CASES, name)
        out = os.path.join(tmp, base + ".result")
        status, stdout, stderr = run([inp, out])
        check(base + " stdout", stdout, b"")
        if os.path.exists(os.path.join(CASES, base + ".out")):
            check(base + " status", status, 0)
            check(base + " stderr", stderr, "")
            check(base + " output", read(out) if os.path.exists(out) else None,
                  read(os.path.join(CASES, base + ".out")))
        else:
            want = read(os.path.join(CASES, base + ".err")).decode("latin-1")
            check(base + " status", status, 1)
            check(base + " stderr", stderr, want.replace("{in}", inp))
            check(base + " leaves no output", os.path.exists(out), False)


def faults(tmp):
    good = os.path.join(tmp, "good.txt")
    good_bytes = b"A,B\nB,C\n\nB->C\n"
    write(good, good_bytes)
    bad = os.path.join(tmp, "bad.txt")
    write(bad, b"A,B\n\nA->C\n")
    missing = os.path.join(tmp, "missing.txt")
    out = os.path.join(tmp, "out.txt")

    # (label, args, status, stderr, cwd)
    table = [
        ("no arguments", [], 2, "felbontas: missing operand\n"
         "Try 'felbontas --help' for more information.\n"),
        ("one argument", [good], 2,
         "felbontas: missing operand after '%s'\n"
         "Try 'felbontas --help' for more information.\n" % good),
        ("missing input", [missing, out], 1,
         "felbontas: %s: cannot open: No such file or directory\n" % missing),
        ("input is a directory", [tmp, out], 1,
         "felbontas: %s: cannot read: Is a directory\n" % tmp),
        ("output on a full disk", [good, "/dev/full"], 1,
         "felbontas: /dev/full: cannot write: No space left on device\n"),
        ("output in a missing directory", [good, missing + "/out.txt"], 1,
         "felbontas: %s/out.txt: cannot create: No such file or directory\n"
         % missing),
        ("output is a directory", [good, tmp], 1,
         "felbontas: %s: cannot create: Is a directory\n" % tmp),
        ("same file", [good, good], 1,
         "felbontas: %s: is the input file; refusing to overwrite it\n" % good),
    ]
    for label, args, status, stderr in table:
        got = run(args)
        check(label + " status", got[0], status)
        check(label + " stdout", got[1], b"")
        check(label + " stderr", got[2], stderr)
        check(label + " leaves the input", read(good), good_bytes)

    # Other spellings and links of the input are caught as well.
    os.symlink(good, os.path.join(tmp, "link.txt"))
    os.link(good, os.path.join(tmp, "hard.txt"))
    for label, other in [("relative path", "./good.txt"),
                         ("dotted path", "../%s/good.txt" % os.path.basename(tmp)),
                         ("symbolic link", "link.txt"),
                         ("hard link", "hard.txt")]:
        got = run(["good.txt", other], cwd=tmp)
        check(label + " status", got[0], 1)
        check(label + " stderr", got[2], "felbontas: %s: is the input file; "
              "refusing to overwrite it\n" % other)
        check(label + " leaves the input", read(good), good_bytes)
        got = run([other, "good.txt"], cwd=tmp)
        check(label + " reversed status", got[0], 1)
        check(label + " reversed leaves the input", read(good), good_bytes)

    # A refused run leaves an existing output file as it was.
    write(out, b"keep me\n")
    for args in ([bad, out], [missing, out], [tmp, out]):
        run(args)
        check("refused run keeps the output (%s)" % args[0], read(out),
              b"keep me\n")
    got = run([good, out])
    check("an existing output is replaced", read(out),
          good_bytes + b"\n" + VERDICT_LOSSLESS)
    check("further operands are ignored", run([good, out, "x", "y"])[0], 0)

    # A tableau too large to build is refused, quickly and cleanly.
    huge = os.path.join(tmp, "huge.txt")
    write(huge, b"".join(b"X%d\n" % i for i in range(20000)))
    got = run([huge, out])
    check("huge tableau status", got[0], 1)
    check("huge tableau stderr", got[2], "felbontas: %s: 20000 components over "
          "20000 attributes make a tableau of 400000000 cells, more than "
          "268435456\n" % huge)

    # A large input on one line.
    big = os.path.join(tmp, "big.txt")
    write(big, b"A" * (50 << 20))
    got = run([big, out])
    check("50 MB line status", got[0], 0)
    check("50 MB line output", read(out) == b"A" * (50 << 20) + b"\n" +
          VERDICT_LOSSLESS, True)


def explanations():
    cases = os.path.join(CASES, "magyaraz")
    for name in sorted(os.listdir(cases)):
        if not name.endswith(".in"):
            continue
        base = name[:-3]
        inp = os.path.join(cases, name)
        status, stdout, stderr = run([inp], binary=MAGYARAZ)
        label = "magyaraz " + base
        if os.path.exists(os.path.join(cases, base + ".report")):
            check(label + " status", status, 0)
            check(label + " stderr", stderr, "")
            check(label + " report", stdout,
                  read(os.path.join(cases, base + ".report")))
            # NAME.textbook: the report in the sheet's notation.
            textbook = os.path.join(cases, base + ".textbook")
            if os.path.exists(textbook):
                check(label + " in the sheet's notation",
                      run(["--notation=textbook", inp], binary=MAGYARAZ),
                      (0, read(textbook), ""))
        else:
            want = read(os.path.join(cases, base + ".err")).decode("latin-1")
            check(label + " status", status, 1)
            check(label + " stdout", stdout, b"")
            check(label + " stderr", stderr, want.replace("{in}", inp))
    # The report states the verdict that felbontas writes.
    for name in sorted(os.listdir(CASES)):
        expected = os.path.join(CASES, name[:-3] + ".out")
        if not name.endswith(".in") or not os.path.exists(expected):
            continue
        status, stdout, _ = run([os.path.join(CASES, name)], binary=MAGYARAZ)
        lossy = read(expected).endswith(b"nem vesztes\xe9gmentes\n")
        verdict = [l for l in stdout.split(b"\n") if l.startswith(b"Verdict:")]
        check("magyaraz verdict of " + name, (status, verdict),
              (0, [b"Verdict: nem vesztes\xc3\xa9gmentes (not lossless)"
                   if lossy else b"Verdict: vesztes\xc3\xa9gmentes (lossless)"]))
    json_reports()
    implications()
    closures()
    with tempfile.TemporaryDirectory() as tmp:
        normalizations(tmp)
    refused_goals()
    check("magyaraz usage", run([], binary=MAGYARAZ),
          (2, b"", "felbontas-magyaraz: missing operand\n"
                   "Try 'felbontas-magyaraz --help' for more information.\n"))


def implications():
    """The fixtures of implies/: NAME.in with the goal in NAME.goal, the
    exact report in NAME.report; the JSON agrees with the report and its
    steps replay."""
    cases = os.path.join(CASES, "implies")
    for name in sorted(os.listdir(cases)):
        if not name.endswith(".in"):
            continue
        base = os.path.join(cases, name[:-3])
        goal = read(base + ".goal").decode().strip()
        label = "implies " + name[:-3]
        status, out, err = run(["--implies", goal, base + ".in"],
                               binary=MAGYARAZ)
        check(label + " report", (status, out, err),
              (0, read(base + ".report"), ""))
        status, out, err = run([base + ".in", "--json", "--implies=" + goal],
                               binary=MAGYARAZ)
        doc = json.loads(out)
        follows = b"Verdict: k\xc3\xb6vetkezik" in read(base + ".report")
        check(label + " json follows", (status, doc["follows"]), (0, follows))
        check(label + " json goal", doc["goal"]["text"], goal)
        check(label + " json checked", doc["counterexample_checked"],
              not follows)
        if doc["method"] == "chase":
            check(label + " json steps replay", replay(doc), doc["final"])
        else:
            check(label + " json no steps", (doc["initial"], doc["steps"]),
                  (None, None))
            check(label + " json two rows",
                  follows or len(doc["counterexample_relation"]) == 2, True)


def refused_goals():
    """Goals that are no dependency, or name no attribute, are refused,
    with the slip that explains them."""
    worked = os.path.join(CASES, "magyaraz", "worked.in")
    no_arrow = "'%s' is not a dependency; write one as A->C, A->>C or *(A,B)(B,C)\n"
    table = [
        ("A", no_arrow % "A"),
        ("", no_arrow % ""),
        ("A,C", no_arrow % "A,C"),
        ("A -> Q", "'Q' does not occur in any component\n"),
        ("AQ->C", "'AQ' does not occur in any component\n"),
        ("F = {A->B, C, C->A}", "'F = {A->B, C, C->A}' is more than one "
                                "dependency; ask about one at a time\n"),
        ("{A\u2192B, B\u2192C}", "'{A\u2192B, B\u2192C}' is more than one "
                                  "dependency; ask about one at a time\n"),
    ]
    # Goals in the sheet's notation are read, and the reading said.
    for goal, read_as in [
            ("A -> C", "'A -> C' as A->C (spaces and braces round names are "
                       "not part of them)"),
            ("AB\u2192C", "'AB\u2192C' as A,B->C (the arrows \u2192 and "
                          "\u21a0 are -> and ->>; the schema's names are "
                          "single letters)"),
            ("{A,B} ->> {C}", "'{A,B} ->> {C}' as A,B->>C (spaces and braces "
                              "round names are not part of them)")]:
        status, out, err = run(["--implies", goal, worked], binary=MAGYARAZ)
        check("goal %r read" % goal, (status, err), (0, ""))
        check("goal %r reading said" % goal,
              "\n  --implies: read %s\n" % read_as in out.decode(), True)
    # A goal typed in UTF-8 matches the names of an ISO 8859-2 input.
    latin2 = os.path.join(CASES, "lower_case_and_latin2.in")
    names = read(latin2).split(b"\n")[0].decode("iso-8859-2").split(",")
    status, out, err = run(["--implies", names[0] + "->" + names[-1], latin2],
                           binary=MAGYARAZ)
    check("a UTF-8 goal on an ISO 8859-2 input", (status, err), (0, ""))
    for goal, err in table:
        status, out, got = run(["--implies", goal, worked], binary=MAGYARAZ)
        check("goal %r refused" % goal,
              (status, out, got.encode("latin-1").decode("utf-8", "replace")),
              (1, b"", "felbontas-magyaraz: --implies: " + err))


def closures():
    """The fixtures of closure/: NAME.in with X in NAME.of, the exact
    report in NAME.report; the JSON's closure and steps agree with it, and
    an unknown name is refused."""
    cases = os.path.join(CASES, "closure")
    for name in sorted(os.listdir(cases)):
        if not name.endswith(".in"):
            continue
        base = os.path.join(cases, name[:-3])
        x = read(base + ".of").decode().strip()
        label = "closure " + name[:-3]
        report = read(base + ".report")
        check(label + " report", run(["--closure", x, base + ".in"],
                                     binary=MAGYARAZ), (0, report, ""))
        status, out, err = run(["--json", "--closure=" + x, base + ".in"],
                               binary=MAGYARAZ)
        doc = json.loads(out)
        last = report.decode().rstrip("\n").split("\n")[-1]
        check(label + " json closure", (status, "Closure: {%s}+ = {%s}" % (
            ",".join(doc["closure_of"]), ",".join(doc["closure"]))),
              (0, last))
        added = [n for s in doc["closure_steps"] for n in s["added"]]
        check(label + " json steps add the rest", sorted(added),
              sorted(set(doc["closure"]) - set(doc["closure_of"])))
    check("closure of an unknown name",
          run(["--closure", "A,Q", os.path.join(cases, "fd.in")],
              binary=MAGYARAZ),
          (1, b"", "felbontas-magyaraz: --closure: 'Q' does not occur in "
                   "any component\n"))


def text_lines(text):
    """The lines as the tool reads them: LF or CRLF ends one, and a lone CR
    stays in its line."""
    lines = [l[:-1] if l.endswith("\r") else l for l in text.split("\n")]
    return lines[:-1] if lines and lines[-1] == "" else lines


def normalizations(tmp):
    """The fixtures of normalize/: NAME.in with the form in NAME.form, the
    exact report in NAME.report. --as-input gives an input that felbontas
    finds lossless, in the input's bytes, and the JSON names the same
    components and says the proposal was checked."""
    cases = os.path.join(CASES, "normalize")
    for name in sorted(os.listdir(cases)):
        if not name.endswith(".in"):
            continue
        base = os.path.join(cases, name[:-3])
        form = read(base + ".form").decode().strip()
        label = "normalize " + name[:-3]
        check(label + " report",
              run(["--normalize", form, base + ".in"], binary=MAGYARAZ),
              (0, read(base + ".report"), ""))
        status, proposal, err = run(["--normalize=" + form, "--as-input",
                                     base + ".in"], binary=MAGYARAZ)
        check(label + " as input", (status, err), (0, ""))
        source = read(base + ".in")
        check(label + " keeps the dependency lines",
              proposal.split(b"\n\n" if b"\r" not in source
                             else b"\r\n\r\n", 1)[1],
              source.split(b"\n\n" if b"\r" not in source
                           else b"\r\n\r\n", 1)[1])
        path = os.path.join(tmp, "proposal.txt")
        write(path, proposal)
        out = os.path.join(tmp, "proposal.out")
        check(label + " felbontas finds it lossless",
              run([path, out])[0], 0)
        check(label + " verdict", read(out).endswith(VERDICT_LOSSLESS), True)
        status, doc, err = run(["--normalize=" + form, "--json",
                                base + ".in"], binary=MAGYARAZ)
        doc = json.loads(doc)
        enc = "utf-8" if b"\r" not in source else "iso8859-2"
        lines = text_lines(proposal.decode(enc))
        check(label + " json", (doc["normalize"], doc["checked"],
                                [",".join(c) for c in doc["decomposition"]],
                                text_lines(doc["as_input"])),
              # A comma after a name's last CR adds no name.
              (form, True, [l[:-1] if l.endswith("\r,") else l
                            for l in lines[:lines.index("")]], lines))
    good = os.path.join(cases, "zip_bcnf_loses.in")
    for args, message in [
            (["--normalize=5nf"],
             "felbontas-magyaraz: --normalize: '5nf' is not a form; write "
             "3nf, bcnf or 4nf\n"),
            (["--as-input"],
             "felbontas-magyaraz: --as-input needs --normalize\n"),
            (["--normalize=bcnf", "--as-input", "--latex"],
             "felbontas-magyaraz: --as-input cannot be used with --json or "
             "--latex\n"),
            (["--normalize=bcnf", "--closure=A"],
             "felbontas-magyaraz: only one of --implies, --closure, "
             "--normalize and --equivalent can be used\n"),
            (["--equivalent=x", "--implies=A->B"],
             "felbontas-magyaraz: only one of --implies, --closure, "
             "--normalize and --equivalent can be used\n")]:
        check("normalize usage " + " ".join(args),
              run(args + [good], binary=MAGYARAZ),
              (2, b"", message + "Try 'felbontas-magyaraz --help' for more "
               "information.\n"))
    # The file taken for the form is named as the form, not left as a
    # missing operand.
    check("normalize FILE", run(["--normalize", good], binary=MAGYARAZ),
          (2, b"", ("felbontas-magyaraz: --normalize: '%s' is not a form; "
                    "write 3nf, bcnf or 4nf\nTry 'felbontas-magyaraz --help' "
                    "for more information.\n" % good)))


def slips(tmp):
    """Input slips: felbontas's verdict or refusal, with the hint that
    explains a refusal, and the explainer's hints in the report and the
    JSON. A hint never changes the output file."""
    space = "\u2423"
    # (label, input, felbontas's status, its stderr after "felbontas: IN:",
    #  the explainer's warnings as (line, text))
    table = [
        ("BOM", b"\xef\xbb\xbfA,B\nB,C\n\nB->C\n", 0, "", []),
        ("UTF-16 LE", b"\xff\xfeA\x00,\x00B\x00\n\x00", 1,
         " is UTF-16 text; save it as UTF-8 or ISO 8859-2\n", None),
        ("UTF-16 BE", b"\xfe\xff\x00A\x00,\x00B\x00\n", 1,
         " is UTF-16 text; save it as UTF-8 or ISO 8859-2\n", None),
        ("run together", b"A,B\nB,C\n\nAB->C\n", 0,
         "4: read 'AB->C' as A,B->C (the schema's names are single "
         "letters)\n", []),
        ("run together, not letters", b"A1,B\nB,C\n\nA1B->C\n", 1,
         "4: 'A1B' does not occur in any component\n"
         "  hint: 'A1B' runs attribute names together: write A1,B\n", None),
        ("trailing space", b"A,B \nC\n\nB->C\n", 0,
         "1: read 'A,B ' as A,B (spaces and braces round names are not part "
         "of them)\n", []),
        ("leading space accepted", b"A, B\n B,C\n\n B->C\n", 0, "",
         [(1, "the name '%sB' begins or ends with a space" % space),
          (2, "the name '%sB' begins or ends with a space" % space),
          (4, "the name '%sB' begins or ends with a space" % space)]),
        ("missing empty line", b"A,B\nB,C\nB->C\n", 0, "",
         [(3, "a component line holds '->': the empty line before the "
           "dependencies is probably missing")]),
        ("missing empty line refused", b"A\nB->C\n\nB->A\n", 1,
         "4: 'B' does not occur in any component\n  hint: line 2: a component "
         "line holds '->': the empty line before the dependencies is "
         "probably missing\n", None),
        ("no components", b"\nA->B\n", 1,
         "2: 'A' does not occur in any component\n  hint: the input starts "
         "with an empty line, so it has no components\n"
         "{in}:2: 'B' does not occur in any component\n", None),
        ("no components, no dependencies", b"\n\n", 0, "",
         [(0, "the input starts with an empty line, so it has no components")]),
        ("arrow without '>'", b"A,B\nB,C\n\nA,B-C\n", 1,
         "4: 'B-C' does not occur in any component\n"
         "  hint: 'B-C' has '-' for the arrow '->': write B->C\n", None),
        ("names separated by spaces", b"A,B\nB,C\n\nA B->C\n", 1,
         "4: 'A B' does not occur in any component\n"
         "  hint: 'A B' separates names with spaces: write A,B\n", None),
        ("a name in another case", b"A,B\nB,C\n\nb->c\n", 1,
         "4: 'b' does not occur in any component\n"
         "  hint: 'b' differs from the attribute 'B' only in case\n"
         "{in}:4: 'c' does not occur in any component\n"
         "  hint: 'c' differs from the attribute 'C' only in case\n", None),
        ("BOM alone on line 1", b"\xef\xbb\xbf\nA->B\n", 1,
         "2: 'A' does not occur in any component\n  hint: the input starts "
         "with an empty line, so it has no components\n"
         "{in}:2: 'B' does not occur in any component\n", None),
        ("UTF-16 LE without a mark", b"A\x00,\x00B\x00\n\x00\n\x00", 1,
         " is UTF-16 text; save it as UTF-8 or ISO 8859-2\n", None),
        ("UTF-16 BE without a mark", b"\x00A\x00,\x00B\x00\n\x00\n", 1,
         " is UTF-16 text; save it as UTF-8 or ISO 8859-2\n", None),
        ("'=>' for the arrow", b"A,B\nB,C\n\nA,B=>C\n", 1,
         "4: 'B=>C' does not occur in any component\n"
         "  hint: 'B=>C' has '=>' for the arrow '->': write B->C\n", None),
        ("semicolons in a component", b"A;B\nB,C\n\nA->C\n", 1,
         "4: 'A' does not occur in any component\n"
         "  hint: line 1: 'A;B' separates names with ';': write A,B\n", None),
        ("semicolons in a dependency", b"A,B\nB,C\n\nA;B->C\n", 1,
         "4: 'A;B' does not occur in any component\n"
         "  hint: 'A;B' separates names with ';': write A,B\n", None),
        ("empty", b"", 0, "", [(0, "the input is empty")]),
        ("binary, read as components", b"A,B\x00\x01\x02\nC\x7f\n", 0, "",
         [(0, "this does not look like a text file")]),
        ("binary, refused", b"\x01\x02\x03\x04,Q\n\n\x05->Q\n", 1,
         "3: '\x05' does not occur in any component\n"
         "  hint: this does not look like a text file\n", None),
        ("dependency after a second empty line",
         b"A,B\nA,C\n\nB->C\n\nA->B\n\nA,C->>B\nnot one\n", 0, "",
         [(6, "a dependency after the second empty line is not read: the "
           "empty line before it is probably one too many"),
          (8, "a dependency after the second empty line is not read: the "
           "empty line before it is probably one too many")]),
    ]
    inp = os.path.join(tmp, "slip.txt")
    out = os.path.join(tmp, "slip.out")
    for label, data, status, err, warnings in table:
        write(inp, data)
        if os.path.exists(out):
            os.unlink(out)
        got = run([inp, out])
        check("slip %s status" % label, got[0], status)
        check("slip %s stderr" % label,
              got[2].encode("latin-1").decode("utf-8", "replace"),
              ("felbontas: %s:%s" % (inp, err)).replace(
                  "\n{in}:", "\nfelbontas: {in}:").replace("{in}", inp)
              if err else "")
        if status == 0:
            check("slip %s echo" % label, read(out)[:len(data)], data)
        m_status, m_out, m_err = run(["--json", inp], binary=MAGYARAZ)
        check("slip %s explainer status" % label, m_status, status)
        if status != 0:
            check("slip %s explainer message" % label,
                  m_err.encode("latin-1").decode("utf-8", "replace"),
                  ("felbontas-magyaraz: %s:%s" % (inp, err)).replace(
                      "\n{in}:", "\nfelbontas-magyaraz: {in}:").replace(
                      "{in}", inp))
            continue
        doc = json.loads(m_out)
        check("slip %s warnings" % label,
              [(w["line"], w["text"]) for w in doc["warnings"]], warnings)
        report = run([inp], binary=MAGYARAZ)[1].decode()
        check("slip %s report starts with the hints" % label,
              report.startswith("Hints:\n") == bool(warnings), True)
        # The JSON is English in every locale.
        hu = dict(os.environ, LC_ALL="hu_HU.UTF-8")
        doc = json.loads(e2e_seged.run(MAGYARAZ, ["--json", inp], env=hu)[1])
        check("slip %s warnings in a Hungarian locale" % label,
              [(w["line"], w["text"]) for w in doc["warnings"]], warnings)


def replay(doc):
    """The steps applied to the initial tableau: an equation replaces one
    symbol in every cell of its column; an added row takes its first row's
    symbols on the dependency's two sides and its second row's elsewhere; a
    joined row takes each component's columns from its row."""
    grid = [row[:] for row in doc["initial"]]
    col = {name: i for i, name in enumerate(doc["attributes"])}
    for step in doc["steps"]:
        if step["kind"] == "add":
            dep = doc["dependencies"][step["dependency"] - 1]
            own = {col[n] for n in dep["left"] + dep["right"]}
            first, second = (grid[r - 1] for r in step["rows"])
            check("added row number", step["row"], len(grid) + 1)
            grid.append([first[c] if c in own else second[c]
                         for c in range(len(first))])
            continue
        if step["kind"] == "join":
            # Each column from the first of the JD's components holding it,
            # of the row joined for that component.
            dep = doc["dependencies"][step["dependency"] - 1]
            check("joined row number", step["row"], len(grid) + 1)
            new = [None] * len(doc["attributes"])
            for comp, r in zip(dep["components"], step["rows"]):
                for n in comp:
                    if new[col[n]] is None:
                        new[col[n]] = grid[r - 1][col[n]]
                    check("joined rows agree", new[col[n]],
                          grid[r - 1][col[n]])
            grid.append(new)
            continue
        c = col[step["column"]]
        for row in grid:
            if row[c] == step["from"]:
                row[c] = step["to"]
    return grid


def json_reports():
    """--json on every fixture: the verdict of the text report and of
    felbontas, steps that replay to the final tableau, grids left out of
    large tableaux, and refusals as in the text report."""
    inputs = [os.path.join(CASES, n) for n in sorted(os.listdir(CASES))]
    inputs += [os.path.join(CASES, "magyaraz", n)
               for n in sorted(os.listdir(os.path.join(CASES, "magyaraz")))]
    for inp in inputs:
        if not inp.endswith(".in"):
            continue
        label = "json " + os.path.relpath(inp, CASES)
        status, out, err = run(["--json", inp], binary=MAGYARAZ)
        text_status, text, text_err = run([inp], binary=MAGYARAZ)
        check(label + " status", status, text_status)
        check(label + " stderr", err, text_err)
        if status != 0:
            check(label + " stdout", out, b"")
            continue
        doc = json.loads(out)
        check(label + " format", doc["format"], 1)
        lossless = b"Verdict: vesztes\xc3\xa9gmentes" in text
        check(label + " lossless", doc["lossless"], lossless)
        check(label + " verdict", doc["verdict"],
              "vesztes\u00e9gmentes" if lossless else
              "nem vesztes\u00e9gmentes")
        check(label + " all-a row", doc["all_a_row"] is None, not lossless)
        check(label + " checked", doc["counterexample_checked"], not lossless)
        small = (doc["rows"] <= 200 and doc["columns"] <= 200 and
                 doc["rows"] * doc["columns"] <= 1 << 17 and
                 doc["step_count"] <= 10000 and doc["method"] == "chase")
        check(label + " grids", doc["initial"] is not None, small)
        check(label + " implication's findings",
              (doc["join_tree"] is not None, doc["implied_mvd"] is not None),
              (doc["method"] == "implication" and lossless,
               doc["method"] == "implication" and not lossless))
        check(label + " step count", doc["step_count"] >= 0, True)
        if doc["steps"] is not None:
            check(label + " every step listed", len(doc["steps"]),
                  doc["step_count"])
        if small:
            check(label + " steps replay", replay(doc), doc["final"])
            check(label + " step count matches", doc["step_count"],
                  len(doc["steps"]))
            if lossless:
                check(label + " all-a row is all a", all(
                    s.startswith("a") for s in doc["final"][doc["all_a_row"]
                                                            - 1]), True)
        check(label + " kinds", [d["kind"] for d in doc["dependencies"]],
              ["jd" if "components" in d else
               "mvd" if "->>" in d["text"] and not d["right"][0].startswith(
                   ">") else "fd" for d in doc["dependencies"]])
        check(label + " dependencies", len(doc["dependencies"]),
              text.count(b"\n", text.index(b"Dependencies:"),
                         text.index(b"\n\n", text.index(b"Dependencies:")))
              - (1 if b"Dependencies:\n  none\n" in text else 0))
        lost = doc["preservation"]["lost"]
        check(label + " preservation", doc["preservation"]["preserved"],
              None if b"not tested" in text else not lost)
    # Names: UTF-8 as they are, other bytes read as ISO 8859-2, NUL kept.
    for name, attributes in [
            ("lower_case_and_latin2.in", ["kor", "n\u00e9v", "v\u00e1ros"]),
            ("nul_byte.in", ["A\u0000B", "C", "D"]),
            # Not UTF-8 as a whole: every name is read as ISO 8859-2, so the
            # two spellings of é stay two names.
            ("magyaraz/mixed_encoding.in", ["B", "\u0102\u0160", "\u00e9"])]:
        doc = json.loads(run(["--json", os.path.join(CASES, name)],
                             binary=MAGYARAZ)[1])
        check("json names of " + name, doc["attributes"], attributes)


def equivalences(tmp):
    """--equivalent on random FD sets against closures computed here, pairs
    that differ by a redundant FD among them: the verdict, which
    dependencies of either fail, each with a relation that refutes it, and
    a proof for each that follows; a differing schema refused."""
    import random
    rnd = random.Random(3716)
    names = "ABCDE"

    def closure(x, fds):
        x = set(x)
        while True:
            more = [r for l, r in fds if set(l) <= x and not set(r) <= x]
            if not more:
                return x
            for r in more:
                x |= set(r)

    def text(fds):
        return "A,B,C,D,E\n\n" + "".join(
            ",".join(l) + "->" + ",".join(r) + "\n" for l, r in fds)

    def random_fds():
        return [(sorted(rnd.sample(names, rnd.randint(1, 2))),
                 sorted(rnd.sample(names, rnd.randint(1, 2))))
                for _ in range(rnd.randint(1, 4))]

    a_path, b_path = os.path.join(tmp, "a.txt"), os.path.join(tmp, "b.txt")
    for k in range(80):
        a = random_fds()
        if k % 3 == 0:
            # b is a with one FD that a implies added, and its order changed.
            x = rnd.sample(names, 2)
            b = list(reversed(a)) + [(sorted(x), sorted(closure(x, a) - set(x))
                                      or sorted(x))]
        else:
            b = random_fds()
        write(a_path, text(a).encode())
        write(b_path, text(b).encode())
        status, out, err = run(["--json", "--equivalent", b_path, a_path],
                               binary=MAGYARAZ)
        label = "equivalent %r %r" % (a, b)
        check(label + " status", (status, err), (0, ""))
        doc = json.loads(out)
        fails_in_a = [",".join(l) + "->" + ",".join(r) for l, r in b
                      if not set(r) <= closure(l, a)]
        fails_in_b = [",".join(l) + "->" + ",".join(r) for l, r in a
                      if not set(r) <= closure(l, b)]
        check(label + " verdict", doc["equivalent"],
              not fails_in_a and not fails_in_b)
        check(label + " b's that a lacks",
              [e["dependency"] for e in doc["not_implied_by_input"]], fails_in_a)
        check(label + " a's that b lacks",
              [e["dependency"] for e in doc["not_implied_by_other"]], fails_in_b)
        for e in doc["not_implied_by_input"] + doc["not_implied_by_other"]:
            check(label + " refuted", e["counterexample_relation"] is not None,
                  True)
        for e in doc["implied_by_input"] + doc["implied_by_other"]:
            check(label + " proved", bool(e["proof"]), True)
    write(b_path, b"A,B\n\nA->B\n")
    check("equivalent over another schema",
          run(["--equivalent", b_path, a_path], binary=MAGYARAZ)[2],
          "felbontas-magyaraz: --equivalent: %s is over other attributes than "
          "%s: none only in %s, C,D,E only in %s\n"
          % (b_path, a_path, b_path, a_path))


with tempfile.TemporaryDirectory() as tmp:
    fixtures(tmp)
    faults(tmp)
    if MAGYARAZ:
        explanations()
        slips(tmp)
        equivalences(tmp)

finish()
