"""Reads every iCalendar file of a folder with python3-icalendar and expands
each recurring event with python3-dateutil, as the programs built on them do:
DTSTART, RRULE and RDATE give the days, EXDATE removes one, an override (a
VEVENT with a RECURRENCE-ID) moves it to its own DTSTART under its own
SUMMARY or, cancelled, removes it. Prints one line for each occurrence on
FIRST..LAST (YYYY-MM-DD): UID, date, summary.
Usage: read_with_python_icalendar.py FOLDER FIRST LAST"""

import datetime
import pathlib
import sys

import icalendar
from dateutil import rrule


def day_of(value):
    return value.date() if isinstance(value, datetime.datetime) else value


def midnight(day):
    return datetime.datetime.combine(day, datetime.time())


def days_in(event, name):
    value = event.get(name, [])
    return [day_of(listed.dt) for item in (value if isinstance(value, list) else [value]) for listed in item.dts]


def occurrences(master, overrides, first, last):
    start = day_of(master["DTSTART"].dt)
    days = rrule.rruleset()
    days.rdate(midnight(start))
    if "RRULE" in master:
        days.rrule(rrule.rrulestr(master["RRULE"].to_ical().decode(), dtstart=midnight(start)))
    for listed in days_in(master, "RDATE"):
        days.rdate(midnight(listed))
    for removed in days_in(master, "EXDATE"):
        days.exdate(midnight(removed))
    # An override may move a day from outside the range into it.
    margin = datetime.timedelta(days=400)
    for moment in days.between(midnight(first) - margin, midnight(last) + margin, inc=True):
        summary = str(master["SUMMARY"])
        day = moment.date()
        override = overrides.get(day)
        if override is not None:
            if str(override.get("STATUS", "")).upper() == "CANCELLED":
                continue
            day = day_of(override["DTSTART"].dt)
            summary = str(override.get("SUMMARY", summary))
        if first <= day <= last:
            yield day, summary


def main():
    folder = pathlib.Path(sys.argv[1])
    first, last = (datetime.date.fromisoformat(text) for text in sys.argv[2:4])
    lines = []
    for path in sorted(folder.glob("*.ics")):
        events = icalendar.Calendar.from_ical(path.read_bytes()).walk("VEVENT")
        master = next(event for event in events if "RECURRENCE-ID" not in event)
        overrides = {day_of(event["RECURRENCE-ID"].dt): event for event in events if "RECURRENCE-ID" in event}
        for day, summary in occurrences(master, overrides, first, last):
            lines.append("\t".join([str(master["UID"]), day.isoformat(), summary]))
    print("\n".join(sorted(lines)))


main()
