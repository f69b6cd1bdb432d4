#!/usr/bin/env python3
"""Times felbontas as whole processes on inputs it generates itself.

usage: bench/run.py [BUILD_DIR] [--runs N]

For each family it prints the size, the median wall time of N runs, the peak
resident memory (from the operating system) and the targets' ratios.
"""
import argparse
import os
import random
import statistics
import subprocess
import sys
import tempfile


def reverse_chain(n):
    comps = ["X%d,X%d" % (i, i + 1) for i in range(n)]
    deps = ["X%d->X%d" % (i, i + 1) for i in reversed(range(n))]
    return "\n".join(comps) + "\n\n" + "\n".join(deps) + "\n", n, n + 1


def wide(components, attributes, dependencies, seed=1, with_deps=True,
         lossy=False):
    rnd = random.Random(seed)
    names = ["A%d" % i for i in range(attributes)]
    comps = []
    for i in range(components):
        comps.append(",".join(rnd.sample(names, rnd.randint(2, 12))))
    # Every attribute occurs somewhere.
    comps.append(",".join(names[: attributes // 2]))
    comps.append(",".join(names[attributes // 2:]))
    if lossy:
        # An attribute of its own that no dependency yields: the chase must
        # run to its end.
        comps.append("Z")
    deps = []
    for _ in range(dependencies if with_deps else 0):
        deps.append(",".join(rnd.sample(names, rnd.randint(1, 3))) + "->" +
                    ",".join(rnd.sample(names, rnd.randint(1, 3))))
    return ("\n".join(comps) + "\n\n" + "\n".join(deps) + "\n", len(comps),
            attributes + (1 if lossy else 0))


def popular_column(n):
    # n one-attribute rows A, a row B and n copies of A->B.
    return "A\n" * n + "B\n\n" + "A->B\n" * n, n + 1, 2


def popular_with_rare(n, pairs=500, bs=100):
    # n distinct dependencies A,Xi->B(i mod bs). Every row holds A; the Xi are
    # spread over `pairs` pairs of rows, so each Xi is held by two rows.
    per = n // pairs
    rows = []
    for k in range(2 * pairs):
        j = k % pairs
        rows.append(",".join(["A"] + ["X%d" % i for i in
                                      range(j * per, (j + 1) * per)]))
    rows[0] += "," + ",".join("B%d" % i for i in range(bs))
    deps = ["A,X%d->B%d" % (i, i % bs) for i in range(n)]
    return ("\n".join(rows) + "\n\n" + "\n".join(deps) + "\n", len(rows),
            1 + n + bs)


def popular_real_work(n):
    # n rows holding A, n dependencies A->Bi, every Bi in one more row: each
    # dependency equates a whole column.
    return ("A\n" * n + ",".join("B%d" % i for i in range(n)) + "\n\n" +
            "".join("A->B%d\n" % i for i in range(n)), n + 1, n + 1)


CLASSROOM = ("A,B,C\nB,D\nC,D,E\nA,E\n\nA->B\nB->D\nC,D->E\nE->A\n", 4, 5)


def star(k, lossy=False):
    # Components A,Bi with A->>Bi for every i; lossy adds the component C.
    # Its lossy fixpoint holds k^(k+1) rows besides C's.
    comps = ["A,B%d" % i for i in range(k)] + (["C"] if lossy else [])
    deps = ["A->>B%d" % i for i in range(k)]
    return ("\n".join(comps) + "\n\n" + "\n".join(deps) + "\n", len(comps),
            k + 1 + (1 if lossy else 0))


def analysis_fds(components, seed):
    # 64 attributes, components of 16 and the whole schema, 4000 random FDs:
    # the analysis projects onto every component.
    rnd = random.Random(seed)
    names = ["A%d" % i for i in range(64)]
    comps = [",".join(rnd.sample(names, 16)) for _ in range(components)]
    comps.append(",".join(names))
    deps = []
    for _ in range(4000):
        left = rnd.sample(names, rnd.randint(1, 3))
        deps.append(",".join(left) + "->" +
                    rnd.choice([n for n in names if n not in left]))
    return ("\n".join(comps) + "\n\n" + "\n".join(deps) + "\n",
            len(comps), 64)


def analysis_mvds(count, seed, fds=0):
    # 16 attributes in two overlapping components, `count` random MVDs and
    # `fds` random FDs.
    rnd = random.Random(seed)
    names = ["B%d" % i for i in range(16)]
    deps = []
    for _ in range(fds):
        left = rnd.sample(names, 3)
        deps.append(",".join(left) + "->" +
                    rnd.choice([n for n in names if n not in left]))
    for _ in range(count):
        left = rnd.sample(names, rnd.randint(1, 3))
        rest = [n for n in names if n not in left]
        deps.append(",".join(left) + "->>" +
                    ",".join(rnd.sample(rest, rnd.randint(1, 4))))
    return (",".join(names[:8]) + "\n" + ",".join(names[6:]) + "\n\n" +
            "\n".join(deps) + "\n", 2, 16)


def mixed(attributes, seed):
    # Random FDs and MVDs, about one in three multivalued, over a random
    # decomposition.
    rnd = random.Random(seed)
    names = ["A%d" % i for i in range(attributes)]
    comps = [",".join(rnd.sample(names, rnd.randint(2, attributes // 4)))
             for _ in range(attributes // 5)]
    comps.append(",".join(names[: attributes // 2]))
    comps.append(",".join(names[attributes // 2:]))
    deps = []
    for _ in range(attributes):
        arrow = "->>" if rnd.random() < 0.33 else "->"
        deps.append(",".join(rnd.sample(names, rnd.randint(1, 3))) + arrow +
                    ",".join(rnd.sample(names, rnd.randint(1, 4))))
    return ("\n".join(comps) + "\n\n" + "\n".join(deps) + "\n", len(comps),
            attributes)


def two_steps(k):
    # Lossless in two MVD steps that give up a-symbols before they gain
    # one; padded with k components D.
    comps = ["A,D,P,Q,S,T,U,V", "B,D"] + ["D"] * k
    deps = ["D->>%s" % c for c in "PQSTUVA"] + ["A->>B"]
    return ("\n".join(comps) + "\n\n" + "\n".join(deps) + "\n", len(comps), 9)


def chain_with_mvd(n, mvd):
    # The reverse chain of FDs and one MVD that adds no row.
    text, rows, cols = reverse_chain(n)
    return text + mvd + "\n", rows, cols


def mvd_chain(n):
    # The reverse chain written with MVDs: lossless, row 1 grows a column a
    # step.
    comps = ["X%d,X%d" % (i, i + 1) for i in range(n)]
    deps = ["X%d->>X%d" % (i, i + 1) for i in reversed(range(n))]
    return "\n".join(comps) + "\n\n" + "\n".join(deps) + "\n", n, n + 1


def narrow(k):
    # k components A and one B,C,D under A->>B and A->>C: lossy, with a
    # fixpoint of about k^3 rows.
    return "A\n" * k + "B,C,D\n\nA->>B\nA->>C\n", k + 1, 4


def join_cycle(n, lossy=False):
    # The n-cycle *(A1,A2)(A2,A3)...(An,A1) with the cycle's components as
    # the decomposition: lossless; without the first component, lossy, and
    # the join fills the tableau towards its fixpoint.
    pairs = ["A%d,A%d" % (i, (i + 1) % n) for i in range(n)]
    comps = pairs[1:] if lossy else pairs
    jd = "*" + "".join("(%s)" % p for p in pairs)
    return "\n".join(comps) + "\n\n" + jd + "\n", len(comps), n


def wide_fd_check(components, fds, seed=5):
    # Components of one to three names from A0-A39, B0-B39, C0-C39 and FDs
    # Ai,Bj->Ck: lossy, so the explainer checks the final tableau against
    # every FD.
    rnd = random.Random(seed)
    names = ["%s%d" % (c, i) for c in "ABC" for i in range(40)]
    comps = [",".join(rnd.sample(names, rnd.randint(1, 3)))
             for _ in range(components)]
    deps = ["A%d,B%d->C%d" % (rnd.randrange(40), rnd.randrange(40),
                              rnd.randrange(40)) for _ in range(fds)]
    return ("\n".join(comps) + "\n\n" + "\n".join(deps) + "\n", components,
            120)


def many_keys(pairs=8, others=14, extra=24, seed=3):
    # 30 attributes: pairs Xi, Yi that determine each other (2^pairs keys)
    # and other attributes that single Xi determine; one component.
    rnd = random.Random(seed)
    xs = ["X%d" % i for i in range(pairs)]
    ys = ["Y%d" % i for i in range(pairs)]
    zs = ["Z%d" % i for i in range(others)]
    deps = ["%s->%s" % (x, y) for x, y in zip(xs, ys)]
    deps += ["%s->%s" % (y, x) for x, y in zip(xs, ys)]
    deps += ["%s->%s" % (rnd.choice(xs), rnd.choice(zs)) for _ in range(extra)]
    return ",".join(xs + ys + zs) + "\n\n" + "\n".join(deps) + "\n"


def wide_component(n=16, deps=24, seed=4):
    # One component of n attributes under random FDs, for its projection
    # and normal form.
    rnd = random.Random(seed)
    names = ["A%d" % i for i in range(n)]
    lines = [",".join(rnd.sample(names, rnd.randint(1, 3))) + "->" +
             rnd.choice(names) for _ in range(deps)]
    return (",".join(names) + "\n" + ",".join(names[: n // 2]) + "\n\n" +
            "\n".join(lines) + "\n")


def measure(build, path, runs):
    times, peaks, verdict = [], [], None
    out = path + ".out"
    for _ in range(runs):
        p = subprocess.run([os.path.join(build, "felbontas-peak"),
                            os.path.join(build, "felbontas"), path, out],
                           capture_output=True, text=True)
        seconds, peak = p.stdout.split()[-2:]
        times.append(float(seconds))
        peaks.append(int(peak))
        if p.returncode != 0:
            # A refusal is a result too: the growth limit of MVDs.
            verdict = p.stderr.strip().rsplit(": ", 1)[-1]
            continue
        with open(out, "rb") as f:
            verdict = f.read().rsplit(b"\n", 2)[-2].decode("latin-1")
    return statistics.median(times), max(peaks), verdict


def measure_command(build, command, runs, refusal_ok=False):
    """Median time and peak of a command whose own output is not kept."""
    times, peaks = [], []
    for _ in range(runs):
        p = subprocess.run([os.path.join(build, "felbontas-peak")] + command,
                           capture_output=True, text=True)
        if p.returncode != 0 and not (refusal_ok and p.returncode == 1):
            sys.exit("%s failed: %s" % (command, p.stderr))
        seconds, peak = p.stdout.rsplit("\n", 2)[-2].split()
        times.append(float(seconds))
        peaks.append(int(peak))
    return statistics.median(times), max(peaks)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("build", nargs="?", default="build")
    ap.add_argument("--runs", type=int, default=5)
    args = ap.parse_args()
    families = [("reverse chain n=%d" % n, reverse_chain(n)) for n in
                (500, 1000, 2000, 4000, 8000, 16000)]
    families += [
        ("wide 1000x1000, 20000 deps", wide(1000, 1000, 20000)),
        ("wide 1000x1000, no deps", wide(1000, 1000, 20000, with_deps=False)),
        ("wide lossy, to the fixpoint", wide(1000, 1000, 20000, lossy=True)),
        ("popular column n=20000", popular_column(20000)),
        ("popular A, rare Xi, 20000", popular_with_rare(20000)),
        ("popular A, 2000 A->Bi", popular_real_work(2000)),
        ("classroom", CLASSROOM),
        ("star k=1000, lossless", star(1000)),
        ("star k=16000, lossless", star(16000)),
        ("star k=100000, lossless", star(100000)),
        ("star k=100000 and C, lossy", star(100000, lossy=True)),
        ("star k=5, lossy", star(5, lossy=True)),
        ("star k=6, lossy", star(6, lossy=True)),
        ("star k=8, lossy", star(8, lossy=True)),
    ]
    families += [
        ("analysis 20 x 16 of 64, FDs", analysis_fds(20, 39)),
        ("analysis 199 x 16 of 64, FDs", analysis_fds(199, 39)),
        ("analysis 16 attrs, 5000 MVDs", analysis_mvds(5000, 39)),
        ("analysis 5000 MVDs, 10 FDs", analysis_mvds(5000, 39, 10)),
    ]
    families += [("mixed FD/MVD, %d attrs" % n, mixed(n, n)) for n in
                 (50, 100, 200)]
    families += [("two steps, %d D" % k, two_steps(k))
                 for k in (10, 100, 1000, 100000)]
    families += [
        ("chain 1500 FD", reverse_chain(1500)),
        ("chain 1500 + X0->>X0", chain_with_mvd(1500, "X0->>X0")),
        ("chain 1500 + X0->>X2", chain_with_mvd(1500, "X0->>X2")),
    ]
    families += [("MVD reverse chain n=%d" % n, mvd_chain(n))
                 for n in (1000, 8000, 16000, 100000)]
    families += [("narrow %d" % k, narrow(k)) for k in (100, 200, 400)]
    families += [("87000 x 120, 9000 FDs", wide_fd_check(87000, 9000))]
    families += [("JD cycle n=%d%s" % (n, ", lossy" if lossy else ""),
                  join_cycle(n, lossy)) for n in (3, 6, 9, 12)
                 for lossy in (False, True)]
    results = {}
    explain = os.path.join(args.build, "felbontas-magyaraz")
    print("%-28s %9s %9s %10s %11s %8s %8s  %s" % (
        "family", "rows", "columns", "time [s]", "peak [MB]", "json t/t",
        "json m/m", "verdict"))
    with tempfile.TemporaryDirectory() as tmp:
        for name, (text, rows, cols) in families:
            path = os.path.join(tmp, "input.txt")
            with open(path, "w") as f:
                f.write(text)
            t, peak, verdict = measure(args.build, path, args.runs)
            results[name] = (t, peak, rows * cols)
            # The explainer on the same input, against felbontas; a refusal
            # is timed as one too.
            jt, jpeak = measure_command(args.build, [explain, "--json", path],
                                        args.runs, refusal_ok=True)
            print("%-28s %9d %9d %10.4f %11.1f %8.2f %8.2f  %s" % (
                name, rows, cols, t, peak / 1e6, jt / max(t, 1e-3),
                jpeak / peak, verdict))
        # The implication whose two-row chase has 2^19 rows.
        path = os.path.join(tmp, "implies.txt")
        with open(path, "w") as f:
            f.write("A," + ",".join("B%d" % i for i in range(18)) + ",C\n\n" +
                    "".join("A->>B%d\n" % i for i in range(18)))
        t, peak = measure_command(args.build,
                                  [explain, "--implies", "A->C", path],
                                  args.runs)
        print("%-28s %9d %9d %10.4f %11.1f" % ("implies A->C, 18 MVDs", 2, 20,
                                              t, peak / 1e6))
        # Keys and normal forms: the report of a schema with hundreds of
        # keys, and of a component of 16 attributes.
        for label, text, cols in [("keys: 30 attrs, 40 FDs", many_keys(), 30),
                                  ("normal form of 16 attrs",
                                   wide_component(), 16)]:
            path = os.path.join(tmp, "analysis.txt")
            with open(path, "w") as f:
                f.write(text)
            t, peak = measure_command(args.build, [explain, path], args.runs)
            print("%-28s %9d %9d %10.4f %11.1f" % (label, 1, cols, t,
                                                  peak / 1e6))
        # The proposed decompositions of the same 30-attribute schema, each
        # form with its check (target: 2 s each).
        # The many keys' schema, and 30 attributes under 40 random FDs.
        path = os.path.join(tmp, "normalize.txt")
        for label, text in [("keys", many_keys()),
                            ("random", wide_component(30, 40, 1))]:
            with open(path, "w") as f:
                f.write(text)
            for form in ("3nf", "bcnf", "4nf"):
                t, peak = measure_command(
                    args.build, [explain, "--normalize=" + form, path],
                    args.runs)
                key = "normalize " + form
                results[key] = max(results.get(key, (0, 0, 0)), (t, peak, 0))
                print("%-28s %9d %9d %10.4f %11.1f" % (
                    "normalize=%s: %s" % (form, label), 1, 30, t, peak / 1e6))
        # The explainer on the chain of 2000, against felbontas on it.
        path = os.path.join(tmp, "chain.txt")
        with open(path, "w") as f:
            f.write(reverse_chain(2000)[0])
        explain = os.path.join(args.build, "felbontas-magyaraz")
        for label, command in [("magyaraz chain n=2000", [explain, path]),
                               ("magyaraz --json n=2000",
                                [explain, "--json", path])]:
            t, peak = measure_command(args.build, command, args.runs)
            results[label] = (t, peak, 0)
            print("%-28s %9d %9d %10.4f %11.1f" % (label, 2000, 2001, t,
                                                  peak / 1e6))
    # Cells a second against what this machine gives a fresh block as it
    # is first written, and a block in memory read and written in a pass.
    print()
    print("%-28s %12s %12s %12s %12s %7s %7s" % (
        "family", "cells", "cells/s", "first-touch", "streaming",
        "ft/this", "st/this"))
    alap = os.path.join(args.build, "felbontas-alapvonal")
    for name in ["reverse chain n=%d" % n for n in
                 (500, 1000, 2000, 4000, 8000, 16000)] + [
                     "wide 1000x1000, no deps", "wide 1000x1000, 20000 deps",
                     "wide lossy, to the fixpoint", "chain 1500 FD",
                     "87000 x 120, 9000 FDs"]:
        t, _, cells = results[name]
        p = subprocess.run([alap, str(cells)], capture_output=True, text=True,
                           check=True)
        ft, st = (float(x) for x in p.stdout.split())
        rate = cells / max(t, 1e-6)
        print("%-28s %12d %12.3g %12.3g %12.3g %7.1f %7.1f" % (
            name, cells, rate, ft, st, ft / rate, st / rate))
    print()
    for a, b in [(1000, 2000), (2000, 4000), (4000, 8000), (8000, 16000)]:
        print("time(chain %d) / time(chain %d) = %.2f   (target <= 4 for x4 "
              "cells)" % (b, a, results["reverse chain n=%d" % b][0] /
                          results["reverse chain n=%d" % a][0]))
    for a, b in [(1000, 8000), (8000, 16000), (16000, 100000)]:
        print("time(MVD chain %d) / time(MVD chain %d) = %.2f   (target <= "
              "%.1f, linear)" % (b, a, results["MVD reverse chain n=%d" % b][0]
                                 / results["MVD reverse chain n=%d" % a][0],
                                 2 * b / a))
    t1 = results["reverse chain n=1000"][0]
    t2, peak2, cells2 = results["reverse chain n=2000"]
    print()
    print("time(chain 2000) / time(chain 1000) = %.2f   (target <= 5)" % (t2 / t1))
    print("peak(chain 2000) = %.1f MB, budget 16 B/cell + 8 MB = %.1f MB" %
          (peak2 / 1e6, (16 * cells2 + 8e6) / 1e6))
    for label in ("magyaraz chain n=2000", "magyaraz --json n=2000"):
        print("%s / felbontas: time %.2f, peak %.2f   (targets <= 2)" % (
            label, results[label][0] / t2, results[label][1] / peak2))
    print("popular column n=20000: %.4f s   (target < 0.2)" %
          results["popular column n=20000"][0])
    print("wide with deps / without = %.2f" %
          (results["wide 1000x1000, 20000 deps"][0] /
           results["wide 1000x1000, no deps"][0]))
    print("star k=1000 / chain n=1000 = %.2f   (target <= 2)" %
          (results["star k=1000, lossless"][0] / t1))
    print("normalize 3nf/bcnf/4nf, 30 attrs and 40 FDs: %s s   (target < 2)" %
          "/".join("%.3f" % results["normalize " + f][0]
                   for f in ("3nf", "bcnf", "4nf")))
    print("star k=8: %.1f s, %.0f MB   (target < 60 s)" %
          (results["star k=8, lossy"][0], results["star k=8, lossy"][1] / 1e6))
    fd1500 = results["chain 1500 FD"][0]
    for label in ("chain 1500 + X0->>X0", "chain 1500 + X0->>X2"):
        print("%s / chain 1500 FD = %.2f   (target <= 2)" % (
            label, results[label][0] / fd1500))
    print("MVD reverse chain n=1000 / chain n=1000 = %.2f   (target <= 2)" %
          (results["MVD reverse chain n=1000"][0] / t1))
    for k in (100, 200, 400):
        print("narrow %d: %.2f s   (target < 10 s)" % (
            k, results["narrow %d" % k][0]))


if __name__ == "__main__":
    main()
