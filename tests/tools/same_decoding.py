#!/usr/bin/env python3
"""Runs a `tarvo decode --json` command and compares what it prints, object by object, with
the objects recorded in a file (one JSON object a line).

The members that hold a moment built from the day the log is decoded on (FixTime, EventTime,
LocalTime) are left out of the comparison, as in the tool's own tests.

    same_decoding.py EXPECTED.jsonl -- COMMAND...
"""

import json
import subprocess
import sys

DAY_DEPENDENT = ("FixTime", "EventTime", "LocalTime")


def comparable(text):
    objects = []
    for line in text.splitlines():
        line = line.strip()
        if not line:
            continue
        value = json.loads(line)
        for name in DAY_DEPENDENT:
            value.get("members", {}).pop(name, None)
        objects.append(value)
    return objects


def main():
    if len(sys.argv) < 4 or sys.argv[2] != "--":
        sys.exit(__doc__)
    with open(sys.argv[1], encoding="utf-8") as recorded:
        expected = comparable(recorded.read())
    run = subprocess.run(sys.argv[3:], stdout=subprocess.PIPE, check=False)
    if run.returncode != 0:
        sys.exit(f"the command ended with status {run.returncode}")
    decoded = comparable(run.stdout.decode("utf-8"))
    differences = 0
    for number, (got, wanted) in enumerate(zip(decoded, expected), start=1):
        if got != wanted:
            differences += 1
            print(f"object {number} differs:\n  got      {json.dumps(got)}\n"
                  f"  expected {json.dumps(wanted)}")
    if len(decoded) != len(expected):
        print(f"{len(decoded)} objects decoded, {len(expected)} recorded")
        differences += 1
    if differences:
        sys.exit(1)
    print(f"{len(decoded)} objects as recorded")


if __name__ == "__main__":
    main()
