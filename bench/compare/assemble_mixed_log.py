#!/usr/bin/python3
"""Writes data/bench/mixed.nmea from gpsd 3.22's receiver recordings and the project's logs.

    assemble_mixed_log.py GPSD_SOURCE_DIR > data/bench/mixed.nmea

GPSD_SOURCE_DIR is gpsd's unpacked Debian source package (apt-get source gpsd)."""
import collections
import pathlib
import re
import sys
import textwrap

# Lines taken from the head of each recording, so one talkative receiver cannot swamp the mix.
PER_RECORDING = 1100
# The AIS recordings data/ais/real_traffic.nmea already carries; its first AIS lines are taken
# instead.
AIS_RECORDINGS = {"ais-nmea.log", "ait250.log", "saab-r4.log", "ais-nmea-type6-fid55.log"}
AIS_LINES = 1500
SENTENCE = re.compile(r"^[$!][\x20-\x7e]*$")

HEADER = """\
# A mixed NMEA 0183 log for comparing parsers: {total} sentence lines from {recordings}
# recordings of real receivers and instruments, the types in the proportions they came in.
#
# Sources:
# - gpsd 3.22, test/daemon/*.log: recordings of real receivers submitted to the GPSD project.
#   The first {per_recording} sentence lines of each recording, in file name order, except the
#   AIS recordings ais-nmea.log, ait250.log, saab-r4.log and ais-nmea-type6-fid55.log.
# - data/survey_point.nmea and data/modern_receivers.nmea of this project, whole.
# - data/ais/real_traffic.nmea of this project (AIS traffic gpsd collected), its first
#   {ais_lines} AIS lines ("!").
# A sentence line starts with "$" or "!" and holds printable ASCII only; comments, binary
# records and lines with other bytes were dropped. Lines are byte for byte as recorded, bad or
# missing checksums and cut-off sentences included. Line ends are LF.
# Made by bench/compare/assemble_mixed_log.py.
#
{mix}
#
# The gpsd recordings carry these notices:
#   This file is Copyright 2010 by the GPSD project
#   This file is Copyright (c) 2015, (c) 2018, (c) 2020 by the GPSD project
#   SPDX-License-Identifier: BSD-2-clause
# gpsd's COPYING: Compilation copyright is held by the GPSD project. All rights reserved.
# Redistribution and use in source and binary forms, with or without modification, are
# permitted provided that the following conditions are met: 1. Redistributions of source code
# must retain the above copyright notice, this list of conditions and the following
# disclaimer. 2. Redistributions in binary form must reproduce the above copyright notice,
# this list of conditions and the following disclaimer in the documentation and/or other
# materials provided with the distribution. THIS SOFTWARE IS PROVIDED BY THE COPYRIGHT HOLDERS
# AND CONTRIBUTORS "AS IS" AND ANY EXPRESS OR IMPLIED WARRANTIES, INCLUDING, BUT NOT LIMITED TO,
# THE IMPLIED WARRANTIES OF MERCHANTABILITY AND FITNESS FOR A PARTICULAR PURPOSE ARE
# DISCLAIMED. IN NO EVENT SHALL THE COPYRIGHT HOLDER OR CONTRIBUTORS BE LIABLE FOR ANY DIRECT,
# INDIRECT, INCIDENTAL, SPECIAL, EXEMPLARY, OR CONSEQUENTIAL DAMAGES (INCLUDING, BUT NOT LIMITED
# TO, PROCUREMENT OF SUBSTITUTE GOODS OR SERVICES; LOSS OF USE, DATA, OR PROFITS; OR BUSINESS
# INTERRUPTION) HOWEVER CAUSED AND ON ANY THEORY OF LIABILITY, WHETHER IN CONTRACT, STRICT
# LIABILITY, OR TORT (INCLUDING NEGLIGENCE OR OTHERWISE) ARISING IN ANY WAY OUT OF THE USE OF
# THIS SOFTWARE, EVEN IF ADVISED OF THE POSSIBILITY OF SUCH DAMAGE.
"""


def sentence_lines(path):
    lines = []
    for raw in path.read_bytes().split(b"\n"):
        try:
            text = raw.rstrip(b"\r").decode("ascii")
        except UnicodeDecodeError:
            continue
        if SENTENCE.match(text):
            lines.append(text)
    return lines


def kind(line):
    address = line[1:].split(",")[0].split("*")[0]
    if address.startswith("P"):
        return "proprietary"
    return address[2:] if len(address) == 5 else "other"


def main():
    gpsd = pathlib.Path(sys.argv[1]) / "test" / "daemon"
    data = pathlib.Path(__file__).resolve().parents[2] / "data"
    lines, recordings = [], 0
    for path in sorted(gpsd.glob("*.log")):
        if path.name in AIS_RECORDINGS:
            continue
        taken = sentence_lines(path)[:PER_RECORDING]
        recordings += bool(taken)
        lines += taken
    for name in ("survey_point.nmea", "modern_receivers.nmea"):
        lines += sentence_lines(data / name)
    ais = [line for line in sentence_lines(data / "ais" / "real_traffic.nmea") if line[0] == "!"]
    lines += ais[:AIS_LINES]
    counts = collections.Counter(kind(line) for line in lines)
    mix = ", ".join(f"{k} {100 * n / len(lines):.1f}%" for k, n in counts.most_common(14))
    rest = counts.most_common()[14:]
    mix += f", {sum(n for _, n in rest)} lines of {len(rest)} other types"
    mix = "\n".join(textwrap.wrap(mix, 96, initial_indent="# Mix: ", subsequent_indent="#   "))
    sys.stdout.write(HEADER.format(total=len(lines), recordings=recordings,
                                   per_recording=PER_RECORDING, ais_lines=AIS_LINES, mix=mix))
    sys.stdout.write("".join(line + "\n" for line in lines))


main()
