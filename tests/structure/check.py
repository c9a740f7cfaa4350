#!/usr/bin/env python3
"""Runs a structure check on the sample tree beside this file and compares what it lists with
what it must list: each fault the check claims to catch once, and none of the allowed forms.

    check.py <check script> <file of expected lines>
"""

import pathlib
import subprocess
import sys


def main():
    check, expected = sys.argv[1], pathlib.Path(sys.argv[2])
    tree = pathlib.Path(__file__).resolve().parent / "tree"
    run = subprocess.run([sys.executable, check, str(tree)], capture_output=True, text=True)
    listed = run.stdout.splitlines()
    wanted = expected.read_text(encoding="utf-8").splitlines()
    missed = [line for line in wanted if line not in listed]
    extra = [line for line in listed if line not in wanted]
    for line in missed:
        print(f"not listed: {line}")
    for line in extra:
        print(f"listed, but not expected: {line}")
    if run.returncode != 1:
        print(f"{check} exited {run.returncode}, not 1: {run.stderr}")
    return 0 if not missed and not extra and run.returncode == 1 else 1


if __name__ == "__main__":
    sys.exit(main())
