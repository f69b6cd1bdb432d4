#!/usr/bin/env python3
"""The command line end to end: options, the standard streams, the
same-file refusal for every kind of file, and an OUTPUT that a failed or
killed run leaves as it was.

usage: e2e_parancssor.py FELBONTAS FELBONTAS_MAGYARAZ

With FELBONTAS_SANITIZED set, the runs under an address-space limit are
skipped: a sanitizer's shadow memory does not fit under one.
"""
import glob
import os
import resource
import signal
import stat
import subprocess
import sys
import tempfile
import time

from e2e_seged import VERDICT_LOSSLESS, WRAPPER, check, finish, read, write
import e2e_seged

FELBONTAS = os.path.abspath(sys.argv[1])
MAGYARAZ = os.path.abspath(sys.argv[2])
GOOD = b"A,B\nB,C\n\nB->C\n"
GOOD_OUT = GOOD + b"\n" + VERDICT_LOSSLESS
USAGE = "Usage: felbontas [OPTION]... INPUT OUTPUT\n"
USAGE_M = "Usage: felbontas-magyaraz [OPTION]... INPUT\n"
TRY = "Try 'felbontas --help' for more information.\n"
TRY_M = "Try 'felbontas-magyaraz --help' for more information.\n"


def run(args, binary=FELBONTAS, **kw):
    return e2e_seged.run(binary, args, **kw)


def leftovers(folder):
    return sorted(glob.glob(os.path.join(folder, ".felbontas-*")))


def options(tmp):
    """Options anywhere before --, as GNU programs take them."""
    good = os.path.join(tmp, "good.txt")
    write(good, GOOD)
    write(os.path.join(tmp, "--help"), GOOD)
    write(os.path.join(tmp, "-x"), GOOD)
    # (label, binary, args, status, stdout starts with, stderr)
    table = [
        ("help", FELBONTAS, ["--help"], 0, (USAGE + "\n").encode(), ""),
        ("help after the files", FELBONTAS, ["good.txt", "o0", "--help"], 0,
         USAGE.encode(), ""),
        ("version", FELBONTAS, ["--version"], 0,
         b"felbontas 1.0.0\nCopyright (C) 2026", ""),
        ("unknown short option", FELBONTAS, ["-x", "out"], 2, b"",
         "felbontas: invalid option -- 'x'\n" + TRY),
        ("unknown long option", FELBONTAS, ["good.txt", "o0", "--hep"], 2, b"",
         "felbontas: unrecognized option '--hep'\n" + TRY),
        ("an option of the explainer", FELBONTAS, ["--json", "a", "b"], 2, b"",
         "felbontas: unrecognized option '--json'\n" + TRY),
        ("-- alone", FELBONTAS, ["--"], 2, b"",
         "felbontas: missing operand\n" + TRY),
        ("-- and one file", FELBONTAS, ["--", "good.txt"], 2, b"",
         "felbontas: missing operand after 'good.txt'\n" + TRY),
        ("an abbreviation", FELBONTAS, ["--vers"], 0, b"felbontas 1.0.0\n",
         ""),
        ("an argument to --help", FELBONTAS, ["--help=1"], 2, b"",
         "felbontas: option '--help' doesn't allow an argument\n" + TRY),

        ("-- reads a file named --help", FELBONTAS, ["--", "--help", "o1"], 0,
         b"", ""),
        ("./-x names a file", FELBONTAS, ["./-x", "o2"], 0, b"", ""),
        ("further operands ignored", FELBONTAS, ["good.txt", "o3", "x", "y"],
         0, b"", ""),
        ("magyaraz help", MAGYARAZ, ["--help"], 0, (USAGE_M + "\n").encode(),
         ""),
        ("magyaraz version", MAGYARAZ, ["--version"], 0,
         b"felbontas-magyaraz 1.0.0\nCopyright", ""),
        ("magyaraz unknown option", MAGYARAZ, ["-q"], 2, b"",
         "felbontas-magyaraz: invalid option -- 'q'\n" + TRY_M),
        ("magyaraz no argument", MAGYARAZ, [], 2, b"",
         "felbontas-magyaraz: missing operand\n" + TRY_M),
        ("magyaraz abbreviations", MAGYARAZ, ["--lat", "--imp=A->C",
                                              "good.txt"], 0,
         b"\\documentclass", ""),
        ("magyaraz --j is --json", MAGYARAZ, ["--j", "good.txt"], 0, b"{", ""),
        ("magyaraz POSIXLY_CORRECT: options end at the first operand",
         MAGYARAZ, ["good.txt", "--json"], 2, b"",
         "felbontas-magyaraz: extra operand '--json'\n" + TRY_M,
         dict(e2e_seged.ENGLISH, POSIXLY_CORRECT="1")),
        ("magyaraz --", MAGYARAZ, ["--", "-x"], 0, b"Attributes", ""),
        ("magyaraz --json after the file", MAGYARAZ, ["good.txt", "--json"], 0,
         b"{", ""),
        ("magyaraz --json twice", MAGYARAZ, ["--json", "--json", "good.txt"],
         0, b"{", ""),
        ("magyaraz extra operand", MAGYARAZ, ["good.txt", "x"], 2, b"",
         "felbontas-magyaraz: extra operand 'x'\n" + TRY_M),
        ("magyaraz --implies", MAGYARAZ, ["--implies", "A->C", "good.txt"], 0,
         b"Question: does A->C follow?\n", ""),
        ("magyaraz --implies=", MAGYARAZ, ["good.txt", "--implies=B->>C"], 0,
         b"Question: does B->>C follow?\n", ""),
        ("magyaraz --json --implies", MAGYARAZ,
         ["--json", "--implies", "A->C", "good.txt"], 0, b"{", ""),
        ("magyaraz --implies --json", MAGYARAZ,
         ["--implies", "A->C", "--json", "good.txt"], 0, b"{", ""),
        ("magyaraz --implies unknown", MAGYARAZ,
         ["--implies", "A->Q", "good.txt"], 1, b"",
         "felbontas-magyaraz: --implies: 'Q' does not occur in any "
         "component\n"),
        ("magyaraz --implies without a value", MAGYARAZ,
         ["good.txt", "--implies"], 2, b"",
         "felbontas-magyaraz: option '--implies' requires an argument\n" +
         TRY_M),
    ]
    for label, binary, args, status, out, err, *env in table:
        got = run(args, binary=binary, cwd=tmp, env=env[0] if env else None)
        check(label + " status", got[0], status)
        check(label + " stdout", got[1][:len(out)] if out else got[1], out)
        check(label + " stderr", got[2], err)
    check("-- output", read(os.path.join(tmp, "o1")), GOOD_OUT)
    check("help after the files: no output",
          os.path.exists(os.path.join(tmp, "o0")), False)
    # A write error on the help or the version, as close_stdout has it.
    for binary, name in [(FELBONTAS, "felbontas"),
                         (MAGYARAZ, "felbontas-magyaraz")]:
        for option in ("--help", "--version"):
            with open("/dev/full", "wb") as full:
                got = run([option], binary=binary, stdout=full)
            check("%s %s > /dev/full" % (name, option), (got[0], got[2]),
                  (1, name + ": write error: No space left on device\n"))
            p = subprocess.run(["bash", "-c", '"$0" %s >&-' % option, binary],
                               capture_output=True, env=e2e_seged.ENGLISH)
            check("%s %s >&-" % (name, option),
                  (p.returncode, p.stderr.decode()),
                  (1, name + ": write error: Bad file descriptor\n"))


def streams(tmp):
    good = os.path.join(tmp, "in.txt")
    write(good, GOOD)
    out = os.path.join(tmp, "out.txt")
    # (label, args, stdin bytes, status, stdout, stderr)
    table = [
        ("- as input", ["-", out], GOOD, 0, b"", ""),
        ("- as output", [good, "-"], None, 0, GOOD_OUT, ""),
        ("both -", ["-", "-"], GOOD, 0, GOOD_OUT, ""),
        ("- with an unknown name", ["-", "-"], b"A\n\nA->Q\n", 1, b"",
         "felbontas: standard input:3: 'Q' does not occur in any component\n"),
    ]
    for label, args, stdin, status, stdout, stderr in table:
        got = run(args, input=stdin if stdin is not None else b"")
        check(label, got, (status, stdout, stderr))
    check("- as input: output", read(out), GOOD_OUT)
    got = run(["-"], binary=MAGYARAZ, input=GOOD)
    check("magyaraz -", (got[0], got[1].startswith(b"Attributes")), (0, True))

    # The same file through the standard streams, a FIFO and /dev/stdin.
    write(out, b"keep\n")
    with open(out, "rb") as f:
        got = run(["-", out], stdin=f)
    check("- OUTPUT < OUTPUT", got, (1, b"", "felbontas: %s: is the input "
                                     "file; refusing to overwrite it\n" % out))
    with open(good, "r+b") as f:
        got = run([good, "-"], stdout=f)
    check("INPUT - > INPUT", got[0], 1)
    check("INPUT - > INPUT: message", got[2], "felbontas: standard output: is "
          "the input file; refusing to overwrite it\n")
    check("INPUT - > INPUT keeps it", read(good), GOOD)
    check("- OUTPUT < OUTPUT keeps it", read(out), b"keep\n")
    fifo = os.path.join(tmp, "fifo")
    os.mkfifo(fifo)
    got = run([fifo, fifo], timeout=20)
    check("FIFO as both", got, (1, b"", "felbontas: %s: is the input file; "
                                "refusing to overwrite it\n" % fifo))
    p = subprocess.run(WRAPPER + [FELBONTAS, "/dev/stdin", "/dev/stdin"],
                       capture_output=True, input=GOOD, timeout=20)
    check("/dev/stdin on a pipe as both", (p.returncode, p.stderr),
          (1, b"felbontas: /dev/stdin: is the input file; refusing to "
           b"overwrite it\n"))


def limit_file_size(n):
    # SIGXFSZ at its default action, as every shell leaves it.
    def apply():
        signal.signal(signal.SIGXFSZ, signal.SIG_DFL)
        resource.setrlimit(resource.RLIMIT_FSIZE, (n, n))
    return apply


def descriptors(tmp):
    """An OUTPUT that names an open descriptor is written through it: an
    appended log keeps what it held, and a pipe gets the output."""
    good = os.path.join(tmp, "good.txt")
    write(good, GOOD)
    log = os.path.join(tmp, "log.txt")
    # (label, shell command, what log.txt then holds, what stdout holds)
    table = [
        ("/dev/stdout appended", 'F good.txt /dev/stdout >> log.txt',
         b"old\n" + GOOD_OUT, b""),
        ("/dev/stdout into a pipe", 'F good.txt /dev/stdout | cat',
         b"old\n", GOOD_OUT),
        ("/dev/stderr appended", 'F good.txt /dev/stderr 2>> log.txt',
         b"old\n" + GOOD_OUT, b""),
        ("/dev/fd/3 appended", 'F good.txt /dev/fd/3 3>> log.txt',
         b"old\n" + GOOD_OUT, b""),
        ("/proc/self/fd/3 appended", 'F good.txt /proc/self/fd/3 3>> log.txt',
         b"old\n" + GOOD_OUT, b""),
        ("/dev/fd/3 into a pipe", 'F good.txt /dev/fd/3 3>&1 | cat',
         b"old\n", GOOD_OUT),
        ("a link to /dev/stdout", 'ln -sf /dev/stdout out.lnk; '
         'F good.txt out.lnk >> log.txt', b"old\n" + GOOD_OUT, b""),
        ("process substitution", 'F good.txt >(cat >> log.txt); sleep 0.3',
         b"old\n" + GOOD_OUT, b""),
        ("twice appended", 'F good.txt /dev/stdout >> log.txt; '
         'F good.txt /dev/stdout >> log.txt', b"old\n" + GOOD_OUT * 2, b""),
    ]
    for label, command, held, out in table:
        write(log, b"old\n")
        p = subprocess.run(["bash", "-c", 'F() { %s "$@"; }; %s' % (
            " ".join(WRAPPER + [FELBONTAS]), command)], cwd=tmp,
            capture_output=True, timeout=60)
        check(label + ": status", p.returncode, 0)
        check(label + ": log", read(log), held)
        check(label + ": stdout", p.stdout, out)
        check(label + ": leftovers", leftovers(tmp), [])


def replacement(tmp):
    folder = os.path.join(tmp, "r")
    os.mkdir(folder)
    good = os.path.join(tmp, "good.txt")
    write(good, GOOD)
    big = os.path.join(tmp, "big.txt")
    write(big, b"A" * 100000 + b"\n")
    out = os.path.join(folder, "out.txt")

    # A file size limit fails the write: the old bytes stay, or an absent
    # OUTPUT stays absent; no temporary file is left.
    for label, old in [("existing", b"old bytes\n"), ("absent", None)]:
        if old is not None:
            write(out, old)
        elif os.path.exists(out):
            os.unlink(out)
        got = run([big, out], preexec_fn=limit_file_size(4096))
        check("size limit, %s: status" % label, got[0], 1)
        check("size limit, %s: message" % label, got[2],
              "felbontas: %s: cannot write: File too large\n" % out)
        check("size limit, %s: output" % label,
              read(out) if os.path.exists(out) else None, old)
        check("size limit, %s: leftovers" % label, leftovers(folder), [])

    # A symbolic link is followed and stays a link; mode bits are kept.
    target = os.path.join(folder, "target.txt")
    write(target, b"old\n")
    os.chmod(target, 0o640)
    link = os.path.join(folder, "link.txt")
    os.symlink("target.txt", link)
    check("through a link", run([good, link])[0], 0)
    check("the link stays", os.path.islink(link), True)
    check("the target gets it", read(target), GOOD_OUT)
    check("mode kept", stat.S_IMODE(os.stat(target).st_mode), 0o640)
    dangling = os.path.join(folder, "dangling.txt")
    os.symlink("new.txt", dangling)
    check("through a dangling link", run([good, dangling])[0], 0)
    check("a dangling link's target is made",
          read(os.path.join(folder, "new.txt")), GOOD_OUT)
    check("the input through a link is still refused",
          run([target, link])[0], 1)
    hard = os.path.join(folder, "hard.txt")
    os.link(target, hard)
    check("a hard-linked output", run([big, target])[0], 0)
    check("the other name keeps the old content", read(hard), GOOD_OUT)
    check("read-only output refused", (os.chmod(hard, 0o444),
          run([good, hard])[0] if os.geteuid() != 0 else 1)[1], 1)
    check("/dev/null is written directly", run([good, "/dev/null"])[0], 0)
    check("no leftovers", leftovers(folder), [])

    # A signal during a long run leaves no temporary file, and the old
    # output as it was or the new one whole.
    huge = os.path.join(tmp, "huge.txt")
    write(huge, b"B" * (200 << 20) + b"\n")
    # A delay of None waits until the temporary file exists: the signal
    # comes while the output is being written.
    table = [(signal.SIGTERM, d) for d in (0.05, 0.15, 0.3, 0.6, 1.0, None)]
    table += [(s, None) for s in (signal.SIGQUIT, signal.SIGUSR1,
                                  signal.SIGALRM, signal.SIGHUP,
                                  signal.SIGINT, signal.SIGPIPE)]

    def no_core():
        resource.setrlimit(resource.RLIMIT_CORE, (0, 0))
    for sig, delay in table:
        label = "%s %s" % (signal.Signals(sig).name, "while writing"
                           if delay is None else "after %.2f s" % delay)
        write(out, b"old\n")
        p = subprocess.Popen(WRAPPER + [FELBONTAS, huge, out],
                             stderr=subprocess.DEVNULL, preexec_fn=no_core)
        if delay is None:
            end = time.monotonic() + 60
            while not leftovers(folder) and time.monotonic() < end:
                time.sleep(0.001)
            check(label + ": a temporary file was seen",
                  bool(leftovers(folder)), True)
        else:
            time.sleep(delay)
        p.send_signal(sig)
        p.wait(timeout=60)
        size = os.path.getsize(out)
        check(label + ": leftovers", leftovers(folder), [])
        check(label + ": output whole",
              size in (4, (200 << 20) + 2 + len(VERDICT_LOSSLESS)), True)
    os.unlink(huge)


def out_of_memory(tmp):
    # 16384 one-attribute components: a tableau of exactly 2^28 cells, which
    # is accepted, and 3 GB that a 2 GB address space cannot hold.
    inp = os.path.join(tmp, "oom.txt")
    write(inp, b"".join(b"X%d\n" % i for i in range(16384)))
    out = os.path.join(tmp, "oom.out")
    write(out, b"keep\n")

    def limit():
        resource.setrlimit(resource.RLIMIT_AS, (2 << 30, 2 << 30))
    for binary, args, name in [(FELBONTAS, [inp, out], "felbontas"),
                               (MAGYARAZ, [inp], "felbontas-magyaraz")]:
        got = run(args, binary=binary, preexec_fn=limit)
        check(name + " out of memory", (got[0], got[2]),
              (1, name + ": out of memory\n"))
    check("out of memory keeps the output", read(out), b"keep\n")
    check("out of memory leftovers", leftovers(tmp), [])


with tempfile.TemporaryDirectory() as tmp:
    options(tmp)
    streams(tmp)
    descriptors(tmp)
    replacement(tmp)
    if WRAPPER or os.environ.get("FELBONTAS_SANITIZED"):
        print("skipped: out of memory under an address-space limit "
              "(a wrapper or sanitizer needs more address space)")
    else:
        out_of_memory(tmp)
finish()
