"""Reads every iCalendar file of a folder with python3-icalendar and prints, for
each VEVENT, one line: UID, SUMMARY, DTSTART (YYYY-MM-DD) and its RRULE as the
library read it, or the library's own error for a rule it could not read."""

import pathlib
import sys

import icalendar


def rule_text(event):
    for name, error in event.errors:
        if name == "RRULE":
            return "error: " + error
    rule = event["RRULE"]
    return ";".join(f"{key}={','.join(str(value) for value in rule[key])}" for key in rule)


for path in sorted(pathlib.Path(sys.argv[1]).glob("*.ics")):
    calendar = icalendar.Calendar.from_ical(path.read_bytes())
    for event in calendar.walk("VEVENT"):
        start = event["DTSTART"].dt.isoformat()
        print("\t".join([str(event["UID"]), str(event["SUMMARY"]), start, rule_text(event)]))
