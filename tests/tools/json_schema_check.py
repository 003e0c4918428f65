#!/usr/bin/env python3
"""Runs the built tarvo on the recorded logs with --json (and --fixes, --stats, --write) and
validates every object it prints against docs/schema/ with python3-jsonschema; checks that the
line counts add up to the input's lines, and that the schemas refuse objects with known faults.

Usage: json_schema_check.py TARVO SOURCE_DIR
"""
import copy
import json
import pathlib
import subprocess
import sys
import tempfile

from jsonschema import Draft202012Validator

TOOL, SOURCE = sys.argv[1], pathlib.Path(sys.argv[2])
DATA = SOURCE / "data"
SCHEMAS = SOURCE / "docs" / "schema"
TIMEOUT = 60  # seconds for one run of the tool

SCHEMA_VERSION = 2  # the version in every schema's "$id" (docs/json.md)
SCHEMA_FILES = {path.name: json.loads(path.read_text()) for path in SCHEMAS.glob("*.json")}
SCHEMA_IDS = {name: schema.get("$id") for name, schema in SCHEMA_FILES.items()}
failures = [f"{name}: $id {schema_id!r} is not of version {SCHEMA_VERSION}"
            for name, schema_id in SCHEMA_IDS.items()
            if schema_id != f"https://tarvo.invalid/schema/{SCHEMA_VERSION}/{name}"]
for schema in SCHEMA_FILES.values():
    Draft202012Validator.check_schema(schema)


def validator_of(schema):
    """A validator that finds the other schemas, which a schema names by file name: the name
    resolves against the schema's own "$id". Debian's python3-jsonschema (4.10) has RefResolver;
    later ones the referencing package."""
    try:
        from referencing import Registry, Resource
    except ImportError:
        from jsonschema import RefResolver
        store = {schema_id: SCHEMA_FILES[name] for name, schema_id in SCHEMA_IDS.items()}
        return Draft202012Validator(schema, resolver=RefResolver.from_schema(schema, store=store))
    registry = Registry().with_resources(
        (SCHEMA_IDS[name], Resource.from_contents(contents))
        for name, contents in SCHEMA_FILES.items())
    return Draft202012Validator(schema, registry=registry)


VALIDATORS = {
    name: validator_of(SCHEMA_FILES[f"{name}.json"])
    for name in ("sentence", "stats", "fix", "reply", "rtcm", "rtcm_stats", "port")
}


def errors_of(obj):
    validator = VALIDATORS.get(obj.get("class")) if isinstance(obj, dict) else None
    if validator is None:
        return [f"no schema for class {obj.get('class') if isinstance(obj, dict) else obj!r}"]
    return [f"{'/'.join(map(str, e.absolute_path))}: {e.message}"
            for e in validator.iter_errors(obj)]


def run(*arguments):
    """The objects the tool prints, each validated."""
    done = subprocess.run([TOOL, *map(str, arguments)], capture_output=True, text=True,
                          timeout=TIMEOUT)
    if done.returncode != 0:
        failures.append(f"tarvo {' '.join(map(str, arguments))}: exit {done.returncode}: "
                        f"{done.stderr.strip()}")
    objects = []
    for number, line in enumerate(done.stdout.splitlines(), 1):
        obj = json.loads(line)
        for error in errors_of(obj):
            failures.append(f"tarvo {' '.join(map(str, arguments))}, line {number}: {error}\n"
                            f"  {line[:300]}")
        objects.append(obj)
    if not objects:
        failures.append(f"tarvo {' '.join(map(str, arguments))} printed no object")
    return objects


nmea_logs = [DATA / "survey_point.nmea", DATA / "modern_receivers.nmea",
             DATA / "ais" / "real_traffic.nmea"]
for log in nmea_logs:
    run("decode", "--json", "--write", "--stats", log)
    fixes = run("decode", "--fixes", "--json", "--stats", log)
    if not fixes or fixes[-1]["class"] != "stats" or any(o["class"] != "fix" for o in fixes[:-1]):
        failures.append(f"decode --fixes --json --stats {log.name}: fixes, then the counts")

# Every input line is counted once: the counts by status add up to the lines of the file.
for log in (DATA / "survey_point.nmea", DATA / "modern_receivers.nmea"):
    lines = len(log.read_bytes().splitlines())
    stats = (run("decode", "--json", "--stats", log) or [{}])[-1]
    if sum(stats.get("lines", {}).values()) != lines:
        failures.append(f"{log.name}: {lines} lines, counted {stats['lines']}")

for log in sorted((DATA / "rtcm").glob("*.log")):
    run("rtcm", "--json", "--stats", log)


def monitor(*arguments):
    """monitor on a simulator of its own (the simulator ends when its port is closed)."""
    simulator = subprocess.Popen([TOOL, "simulate", "--rate", "5", "--duration", "10"],
                                 stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    try:
        device = simulator.stdout.readline().strip()
        return run("monitor", "--port", device, "--duration", "1.5", *arguments)
    finally:
        simulator.kill()
        simulator.wait(timeout=TIMEOUT)


monitored = monitor("--json", "--stats", "--send", "41")
fixes = monitor("--fixes", "--json")
if not any(o["class"] == "reply" for o in monitored) or not any(
        o["class"] == "sentence" for o in monitored) or not fixes:
    failures.append("monitor printed no reply, no sentence or no fix")


def fake_machine(root):
    """sysfs and /dev of a machine with an FTDI adapter, laid out as Linux has them."""
    interface = root / "sys/devices/pci0000:00/0000:00:14.0/usb1/1-2/1-2:1.0"
    (interface / "ttyUSB0/tty/ttyUSB0").mkdir(parents=True)
    (root / "sys/class/tty").mkdir(parents=True)
    (root / "sys/bus/usb-serial/drivers/ftdi_sio").mkdir(parents=True)
    links = {
        root / "sys/class/tty/ttyUSB0":
            "../../devices/pci0000:00/0000:00:14.0/usb1/1-2/1-2:1.0/ttyUSB0/tty/ttyUSB0",
        interface / "ttyUSB0/tty/ttyUSB0/device": "../../../ttyUSB0",
        interface / "ttyUSB0/subsystem": "../../../../../../../bus/usb-serial",
        interface / "ttyUSB0/driver": "../../../../../../../bus/usb-serial/drivers/ftdi_sio",
        root / "dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0": "../../ttyUSB0",
    }
    for link, target in links.items():
        link.parent.mkdir(parents=True, exist_ok=True)
        link.symlink_to(target)
    for name, value in {"idVendor": "0403", "idProduct": "6001", "manufacturer": "FTDI",
                        "product": "FT232R USB UART", "serial": "A50285BI"}.items():
        (interface.parent / name).write_text(value + "\n")
    (root / "dev/ttyUSB0").touch()


with tempfile.TemporaryDirectory() as folder:
    fake_machine(pathlib.Path(folder))
    ports = run("ports", "--json", "--sys", pathlib.Path(folder) / "sys", "--dev",
                pathlib.Path(folder) / "dev")
    if [p.get("vendor_id") for p in ports] != ["0403"]:
        failures.append(f"ports on the FTDI machine: {ports}")
# This machine's own ports, however many it has.
for line in subprocess.run([TOOL, "ports", "--json"], capture_output=True, text=True,
                           timeout=TIMEOUT, check=True).stdout.splitlines():
    failures += [f"tarvo ports --json: {error}" for error in errors_of(json.loads(line))]

# The schemas are strict enough to refuse what went wrong before.
decoded = run("decode", "--json", DATA / "survey_point.nmea")
rmc = next(o for o in decoded if o.get("mnemonic") == "RMC")
gsv = next(o for o in decoded if o.get("mnemonic") == "GSV")
fix = run("decode", "--fixes", "--json", DATA / "survey_point.nmea")[0]


def mutated(obj, change):
    obj = copy.deepcopy(obj)
    change(obj)
    return obj


faults = {
    "a C enumerator name": mutated(rmc, lambda o: o["members"].update(Status="NMEA_TRUE")),
    "a status as a word": mutated(rmc, lambda o: o["members"].update(Status="true")),
    "a position without valid": mutated(rmc, lambda o: o["members"]["Position"].pop("valid")),
    "a void sentence's lat and lon": mutated(rmc, lambda o: o.update(valid=False)),
    "GSV's thirteen slots": mutated(
        gsv, lambda o: o["members"].update(Satellites=[{"Number": 0}] * 13)),
    "a key of no schema": mutated(rmc, lambda o: o.update(Speed=1.0)),
    "a quality as a number": mutated(fix, lambda o: o.update(quality=1)),
    "latitude out of range": mutated(fix, lambda o: o.update(lat=161.5)),
    "a fix without its talkers": mutated(fix, lambda o: o.pop("talkers")),
    "utc without its Z": mutated(fix, lambda o: o.update(utc="2026-12-15T09:30:00")),
    "a USB port without its product id": {"class": "port", "device": "/dev/ttyUSB0",
                                           "by_id": [], "by_path": [], "subsystem": "usb",
                                           "driver": "cdc_acm", "vendor_id": "1546"},
}
for name, obj in faults.items():
    if not errors_of(obj):
        failures.append(f"the schema took {name}")

for failure in failures:
    print(failure, file=sys.stderr)
print(f"json schema check: {len(failures)} failures")
sys.exit(1 if failures else 0)
