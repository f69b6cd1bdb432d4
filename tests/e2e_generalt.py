#!/usr/bin/env python3
"""The large inputs that were found slow or refused, generated as the
benchmark generates them, with the verdict each must get from both
programs (their time is the benchmark's business, not this test's).

usage: e2e_generalt.py FELBONTAS FELBONTAS-MAGYARAZ
"""
import importlib.util
import json
import os
import subprocess
import sys
import tempfile

from e2e_seged import check, finish

HERE = os.path.dirname(os.path.abspath(__file__))
leiras = importlib.util.spec_from_file_location(
    "bench_run", os.path.join(HERE, "..", "bench", "run.py"))
bench = importlib.util.module_from_spec(leiras)
leiras.loader.exec_module(bench)

FELBONTAS, MAGYARAZ = sys.argv[1], sys.argv[2]
LOSSLESS, LOSSY = "vesztes\u00e9gmentes", "nem vesztes\u00e9gmentes"

# (label, input text, verdict)
CASES = [
    ("two steps past ten D", bench.two_steps(10)[0], LOSSLESS),
    # Acyclic, and lossless by its join tree: 100000 equal components are
    # one test, where the chase's tableau would be far too large.
    ("two steps past 100000 D", bench.two_steps(100000)[0], LOSSLESS),
    ("chain of 1500 with X0->>X0", bench.chain_with_mvd(1500, "X0->>X0")[0],
     LOSSLESS),
    ("chain of 1500 with X0->>X2", bench.chain_with_mvd(1500, "X0->>X2")[0],
     LOSSLESS),
    ("MVD reverse chain of 1000", bench.mvd_chain(1000)[0], LOSSLESS),
    # A path of 100000 edges: each edge's MVD follows from the one above it
    # and one given MVD, so no edge takes a basis of its own.
    ("MVD reverse chain of 100000", bench.mvd_chain(100000)[0], LOSSLESS,
     "X20->>X0,X1,X2,X3,X4,X5,X6,X7,X8,X9,X10,X11,X12,X13,X14,X15,X16,X17,"
     "X18,X19; and 99979 more."),
    ("MVD reverse chain of 100000 without X50000->>X50001",
     bench.mvd_chain(100000)[0].replace("\nX50000->>X50001\n", "\n"),
     LOSSY),
    ("400 components A and B,C,D", bench.narrow(400)[0], LOSSY),
    ("87000 components, 9000 FDs", bench.wide_fd_check(87000, 9000)[0], LOSSY),
    ("star of 8 with C", bench.star(8, lossy=True)[0], LOSSY),
    # One basis of A serves every edge of the star's join tree, which is a
    # star too, not a path of 16000 edges.
    ("star of 16000", bench.star(16000)[0], LOSSLESS),
    ("star of 16000 with C", bench.star(16000, lossy=True)[0], LOSSY),
    ("star of 100000", bench.star(100000)[0], LOSSLESS),
    ("star of 100000 with C", bench.star(100000, lossy=True)[0], LOSSY),
    # Cyclic and lossy: refuted by the components that hold one column
    # against the rest, where the chase would grow past its limit.
    ("mixed FD/MVD, 100 attributes", bench.mixed(100, 100)[0], LOSSY),
    ("mixed FD/MVD, 200 attributes", bench.mixed(200, 200)[0], LOSSY),
    # The analysis of many dependencies inside its limits: MVDs alone give
    # no FD, so no closure is taken under them.
    ("16 attributes, 5000 MVDs", bench.analysis_mvds(5000, 39)[0], LOSSLESS,
     "Not every component is in 4NF: R1 only in BCNF, R2 only in BCNF."),
    ("16 attributes, 5000 MVDs, 10 FDs",
     bench.analysis_mvds(5000, 39, 10)[0], LOSSLESS,
     "Not every component is in 4NF: R1 only in 1NF, R2 only in 1NF."),
    ("64 attributes, 199 components of 16 and the schema, 4000 FDs",
     bench.analysis_fds(199, 39)[0], LOSSLESS,
     "Every component is in BCNF."),
]

# The largest of the benchmark's FD chains and its lossy wide input, chased
# to the end: 3 GB of tableau, and a fixpoint of 40 million row lookups.
# Under a sanitizer they take minutes; the plain build runs them.
if not os.environ.get("FELBONTAS_SANITIZED"):
    CASES += [
        ("FD reverse chain of 16000", bench.reverse_chain(16000)[0], LOSSLESS,
         "Row 1 holds only a-symbols."),
        ("wide lossy, to the fixpoint", bench.wide(1000, 1000, 20000,
                                                   lossy=True)[0], LOSSY,
         "yet the natural join of r's projections onto the components "
         "contains the all-a tuple"),
    ]
else:
    print("skipped under a sanitizer: the FD chain of 16000 and the wide "
          "lossy input")

with tempfile.TemporaryDirectory() as tmp:
    path = os.path.join(tmp, "in.txt")
    out = os.path.join(tmp, "out.txt")
    for label, text, verdict, *sor in CASES:
        with open(path, "w") as f:
            f.write(text)
        p = subprocess.run([FELBONTAS, path, out], capture_output=True)
        got = None
        if p.returncode == 0:
            with open(out, "rb") as f:
                got = f.read().rstrip(b"\n").rsplit(b"\n", 1)[-1].decode(
                    "latin-1")
        check(label + ": felbontas", (p.returncode, got), (0, verdict))
        p = subprocess.run([MAGYARAZ, "--json", path], capture_output=True)
        check(label + ": felbontas-magyaraz status", p.returncode, 0)
        if p.returncode == 0:
            doc = json.loads(p.stdout)
            check(label + ": felbontas-magyaraz", (
                doc["verdict"], doc["counterexample_checked"]),
                (verdict, verdict == LOSSY))
        # A line the text report must hold.
        if sor and sor[0]:
            p = subprocess.run([MAGYARAZ, path], capture_output=True)
            check(label + ": report line", sor[0].encode() in p.stdout, True)
    # The implication whose two-row chase has 2^19 rows.
    with open(path, "w") as f:
        f.write("A," + ",".join("B%d" % i for i in range(18)) + ",C\n\n" +
                "".join("A->>B%d\n" % i for i in range(18)))
    p = subprocess.run([MAGYARAZ, "--json", "--implies", "A->C", path],
                       capture_output=True)
    doc = json.loads(p.stdout) if p.returncode == 0 else {}
    check("18 MVDs: A->C does not follow, checked",
          (p.returncode, doc.get("follows"), doc.get("counterexample_checked")),
          (0, False, True))

finish()
