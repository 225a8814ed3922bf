"""The remembered days' files as other calendar programs read them: for every
form of day (lunar, leap month, day 30, a lunar year's last month, 02-29,
Gregorian), and for a day changed on a phone (one occurrence removed by an
EXDATE, one moved and renamed by an override), python3-icalendar with
python3-dateutil, khal and ical.js (Thunderbird's and Nextcloud's library)
each find the same days and names 2027..2100 as varnadel-cli's own export
(khal a plain yearly rule's through 2037, as far as it expands any).
ical.js comes from the npm registry (no Debian package holds it), installed
once into TOOLS_FOLDER. Usage: independent_readers_test.py VARNADEL_CLI TOOLS_FOLDER"""

import datetime
import os
import pathlib
import subprocess
import sys
import tempfile

CLI, TOOLS = sys.argv[1], pathlib.Path(sys.argv[2])
HERE = pathlib.Path(__file__).parent
FIRST, LAST = "2027-01-01", "2100-12-31"
ICAL_JS = "ical.js@2.2.1"

DAYS = [
    ["妈妈生日", "--lunar", "8", "15", "--since", "1960"],
    ["闰四月三十", "--lunar", "4", "30", "--leap", "--since", "2020"],
    ["除夕祭祖", "--lunar", "12", "30", "--since", "2000"],
    ["闰冬月初一", "--lunar", "11", "1", "--leap", "--since", "2000"],
    ["闰日生日", "--solar", "2", "29", "--since", "2000"],
    ["结婚纪念日", "--solar", "10", "1", "--since", "1990"],
]


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def run(arguments, **options):
    result = subprocess.run(arguments, capture_output=True, text=True, **options)
    if result.returncode != 0:
        fail(" ".join(str(argument) for argument in arguments) + ": " + result.stdout + result.stderr)
    return result.stdout


def ical_js_module():
    module = TOOLS / "node_modules" / "ical.js" / "dist" / "ical.js"
    if not module.exists():
        run(["npm", "install", "--prefix", str(TOOLS), "--no-audit", "--no-fund", "--no-save", ICAL_JS], timeout=300)
    return module


def exported_days(environment, uids):
    """(UID, date, name) of every occurrence of the days `uids` as
    varnadel-cli exports it (beside the terms and festivals)."""
    found = set()
    uid = day = None
    for line in run([CLI, "ics", FIRST[:4], "--to", LAST[:4], "--remembered"], env=environment).splitlines():
        if line.startswith("UID:"):
            uid = line[4:].rsplit("-", 1)[0]
        elif line.startswith("DTSTART;VALUE=DATE:"):
            text = line[-8:]
            day = f"{text[:4]}-{text[4:6]}-{text[6:]}"
        elif line.startswith("SUMMARY:"):
            found.add((uid, day, line[8:]))
    return {occurrence for occurrence in found if occurrence[0] in uids}


def lines_as_days(output):
    return {tuple(line.split("\t")) for line in output.splitlines() if line}


def changed_on_a_phone(path, removed, moved, moved_to):
    """Removes the occurrence on `removed` and moves the one on `moved` to
    `moved_to` under another name, as a phone's calendar writes it."""
    text = path.read_bytes().decode()
    uid = path.stem
    override = "\r\n".join([
        "BEGIN:VEVENT", f"UID:{uid}", "DTSTAMP:20270101T000000Z", f"RECURRENCE-ID;VALUE=DATE:{moved}",
        f"DTSTART;VALUE=DATE:{moved_to}", "SUMMARY:妈妈生日（改期）", "SEQUENCE:1", "END:VEVENT", ""])
    text = text.replace("END:VEVENT\r\n", f"EXDATE;VALUE=DATE:{removed}\r\nEND:VEVENT\r\n", 1)
    path.write_bytes(text.replace("END:VCALENDAR", override + "END:VCALENDAR").encode())


def khal_days(root, days):
    config = root / "khal.conf"
    config.write_text(f"""[calendars]
[[days]]
path = {days}
type = calendar
[locale]
timeformat = %H:%M
dateformat = %Y-%m-%d
longdateformat = %Y-%m-%d
datetimeformat = %Y-%m-%d %H:%M
longdatetimeformat = %Y-%m-%d %H:%M
local_timezone = Asia/Shanghai
default_timezone = Asia/Shanghai
[sqlite]
path = {root / "khal.db"}
""")
    return lines_as_days(run(["khal", "-c", str(config), "list", "--format", "{uid}\t{start-date}\t{title}",
                              "--day-format", "", FIRST, LAST]))


def main():
    with tempfile.TemporaryDirectory(prefix="varnadel-readers-") as folder:
        root = pathlib.Path(folder)
        environment = dict(os.environ, XDG_DATA_HOME=str(root / "data"))
        days = root / "data" / "varnadel" / "days"
        uids = [run([CLI, "remember", "add", *day], env=environment).strip() for day in DAYS]
        unchanged = exported_days(environment, uids)
        mother = sorted(day for (uid, day, _) in unchanged if uid == uids[0])
        moved_to = (datetime.date.fromisoformat(mother[4]) - datetime.timedelta(days=1)).isoformat()
        compact = [day.replace("-", "") for day in (mother[3], mother[4], moved_to)]
        changed_on_a_phone(days / f"{uids[0]}.ics", *compact)
        program = exported_days(environment, uids)
        if len(program) != len(unchanged) - 1 or (uids[0], mother[3], "妈妈生日") in program:
            fail("varnadel-cli's export does not honour the phone's changes")
        moved = (uids[0], moved_to, "妈妈生日（改期）")
        if moved not in program:
            fail(f"varnadel-cli's export has not {moved}")
        readers = {
            "python3-icalendar with dateutil": lines_as_days(
                run(["/usr/bin/python3", str(HERE / "read_with_python_icalendar.py"), str(days), FIRST, LAST])),
            "khal": khal_days(root, days),
            "ical.js": lines_as_days(run(["node", str(HERE / "read_with_ical_js.mjs"), str(ical_js_module()),
                                          str(days), FIRST, LAST])),
        }
        # khal (0.10.5) expands an endless RRULE no further than 2037, for any
        # yearly event; the listed days of the other forms it shows through 2100.
        gregorian = uids[-1]
        beyond_khal = {occurrence for occurrence in program if occurrence[0] == gregorian and occurrence[1] > "2037"}
        for reader, found in readers.items():
            if reader == "khal":
                found = found | beyond_khal
            if found != program:
                fail(f"{reader} differs from varnadel-cli: misses {sorted(program - found)[:5]}, "
                     f"adds {sorted(found - program)[:5]}")
    print(f"python3-icalendar with dateutil, khal and ical.js find varnadel-cli's {len(program)} "
          f"occurrences {FIRST}..{LAST} of every form of day, a phone's changes included")


main()
