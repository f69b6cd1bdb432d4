"""What the end-to-end runners share: running a binary and collecting
failures."""
import os
import shlex
import subprocess
import sys

WRAPPER = shlex.split(os.environ.get("FELBONTAS_WRAPPER", ""))
VERDICT_LOSSLESS = b"vesztes\xe9gmentes\n"
failures = []


# The tools speak English in the C locale, whatever the caller's is.
ENGLISH = dict((k, v) for k, v in os.environ.items()
               if not k.startswith("LC_") and k not in ("LANG", "LANGUAGE"))
ENGLISH["LC_ALL"] = "C"


def run(binary, args, cwd=None, stdin=None, stdout=None, input=None,
        preexec_fn=None, env=None, timeout=300):
    env = ENGLISH if env is None else env
    p = subprocess.run(WRAPPER + [binary] + args, cwd=cwd, stdin=stdin,
                       stdout=stdout if stdout is not None else subprocess.PIPE,
                       stderr=subprocess.PIPE, input=input,
                       preexec_fn=preexec_fn, env=env, timeout=timeout)
    return p.returncode, p.stdout if p.stdout is not None else b"", \
        p.stderr.decode("latin-1")


def check(label, got, want):
    if got != want:
        failures.append("%s:\n  got  %r\n  want %r" % (label, got[:300] if
                        isinstance(got, (bytes, str)) else got, want))


def read(path):
    with open(path, "rb") as f:
        return f.read()


def write(path, data):
    with open(path, "wb") as f:
        f.write(data)


def finish():
    for f in failures:
        print("FAIL", f)
    print("%d failures" % len(failures))
    sys.exit(1 if failures else 0)
