#!/usr/bin/python3
"""Times pynmea2.parse over the sentence lines of one file, for bench/compare:

    pynmea2_driver.py FILE SET

prints "result parser=pynmea2 set=SET lines=N passes=P fastest_ns=F median_ns=M accepted=A",
the processor times per sentence. Lines starting with "#" are skipped."""
import sys
import time

import pynmea2

MINIMUM_PASSES = 15
MAXIMUM_PASSES = 1000
MINIMUM_TIME_NS = 1_500_000_000


def one_pass(lines):
    accepted = 0
    for line in lines:
        try:
            pynmea2.parse(line)
            accepted += 1
        except Exception:  # pylint: disable=broad-except
            pass
    return accepted


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: pynmea2_driver.py FILE SET")
    with open(sys.argv[1], encoding="ascii", errors="replace", newline="") as file:
        lines = [line.rstrip("\r\n") for line in file]
    lines = [line for line in lines if line and not line.startswith("#")]
    if not lines:
        sys.exit(f"pynmea2_driver.py: no sentence lines in {sys.argv[1]}")
    passes, accepted = [], 0
    start = time.process_time_ns()
    while len(passes) < MAXIMUM_PASSES and (
            len(passes) < MINIMUM_PASSES or time.process_time_ns() - start < MINIMUM_TIME_NS):
        begin = time.process_time_ns()
        accepted = one_pass(lines)
        passes.append((time.process_time_ns() - begin) / len(lines))
    passes.sort()
    print(f"result parser=pynmea2 set={sys.argv[2]} lines={len(lines)} passes={len(passes)} "
          f"fastest_ns={passes[0]:.1f} median_ns={passes[len(passes) // 2]:.1f} "
          f"accepted={accepted}")


main()
