"""The breaks as the State Council's notices define them (notices.tsv).

Each line of notices.tsv is one break: the year of the notice, the holiday
the break's days are named for, its first and last day, the weekend days
made workdays for it, and the notice's own words giving the span and the
worked days. A break is every day from its first to its last: the weekend
days it joins are part of it ("6月10日放假，与周末连休" is 6/8 to 6/10).

The days are written out, not computed from the words, but the words are
read here and must agree with them: every date the words name lies in the
break, a weekday named beside a date is that date's weekday, a stated count
("共N天") is the break's length and then the break is exactly the span the
words give, and any other day of a break is a Saturday or a Sunday the
named days join. The worked days the words name are the worked days
listed, except those a later extension ("延长…至") took into the break.
"""

import datetime
import re
import sys

NONE = "-"

WEEKDAYS = "一二三四五六日"
DATE = re.compile(
    r"(?:(?P<year>\d{4})年)?(?:(?P<month>\d{1,2})月)?(?P<day>\d{1,2})日"
    r"(?:（(?:[^）]*[、，])?(?:星期|周)(?P<weekday>[一二三四五六日])）)?"
)
COUNT = re.compile(r"共(\d+)天")
CLAUSE_SEPARATOR = "；"
EXTENSION = "延长"


class Break:
    def __init__(self, year, holiday, first, last, worked, phrase, worked_phrase, notice):
        self.year = year
        self.holiday = holiday
        self.first = first
        self.last = last
        self.worked = worked
        self.phrase = phrase
        self.worked_phrase = worked_phrase
        self.notice = notice

    def days(self):
        day = self.first
        while day <= self.last:
            yield day
            day += datetime.timedelta(days=1)

    def __str__(self):
        return f"{self.year} {self.holiday} ({self.first}..{self.last})"


def is_weekend(day):
    return day.weekday() >= 5


def named_dates(text, year, holiday, context=None):
    """The dates the words name, in order; a date without a year or a month
    takes them from the one before it (or from `context`). A December date
    without a year in a notice's 元旦 is of the year before."""
    dates = []
    last_year, last_month = context if context else (None, None)
    for match in DATE.finditer(text):
        month = int(match["month"]) if match["month"] else last_month
        if match["year"]:
            date_year = int(match["year"])
        elif last_year is not None and month == last_month:
            date_year = last_year
        elif month == 12 and holiday == "元旦":
            date_year = year - 1
        else:
            date_year = year
        if month is None:
            raise ValueError(f"{match[0]!r} names no month")
        date = datetime.date(date_year, month, int(match["day"]))
        if match["weekday"] and WEEKDAYS.index(match["weekday"]) != date.weekday():
            raise ValueError(f"{match[0]!r}: {date} is not a {match['weekday']}")
        dates.append(date)
        last_year, last_month = date_year, month
    return dates, (last_year, last_month)


def check_span(entry):
    """What is wrong with the break's days as its words give them; None when they agree."""
    firsts, lasts, counts, extended_to = [], [], [], None
    context = None
    for clause in entry.phrase.split(CLAUSE_SEPARATOR):
        dates, context = named_dates(clause, entry.year, entry.holiday, context)
        if not dates:
            return f"the words {clause!r} name no date"
        if EXTENSION in clause:
            extended_to = dates[-1]
            continue
        firsts.append(min(dates))
        lasts.append(max(dates))
        counts += [int(count) for count in COUNT.findall(clause)]
    named_first = min(firsts)
    named_last = max(lasts + ([extended_to] if extended_to else []))
    if named_first < entry.first or named_last > entry.last:
        return f"the words name {named_first}..{named_last}, outside the break"
    if counts and extended_to is None:
        length = (entry.last - entry.first).days + 1
        if counts[-1] != length or (entry.first, entry.last) != (named_first, named_last):
            return f"the words give {named_first}..{named_last}, {counts[-1]} days"
        return None
    joined = [day for day in entry.days() if not named_first <= day <= named_last]
    if any(not is_weekend(day) for day in joined):
        return f"the break reaches beyond the words' {named_first}..{named_last} on a weekday"
    return None


def check_worked(entry):
    if entry.worked_phrase == NONE:
        return None
    context = named_dates(entry.phrase.split(CLAUSE_SEPARATOR)[0], entry.year, entry.holiday)[1]
    named, _ = named_dates(entry.worked_phrase, entry.year, entry.holiday, context)
    if EXTENSION in entry.phrase:
        named = [day for day in named if not entry.first <= day <= entry.last]
    if sorted(named) != sorted(entry.worked):
        return f"the words name the worked days {', '.join(map(str, named))}"
    return None


def parse_line(fields):
    year, holiday, days, worked, phrase, worked_phrase, notice = fields
    first, last = (datetime.date.fromisoformat(day) for day in days.split(".."))
    worked_days = [] if worked == NONE else [datetime.date.fromisoformat(day) for day in worked.split(",")]
    return Break(int(year), holiday, first, last, worked_days, phrase, worked_phrase, notice)


def read_notices(path):
    breaks = []
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if not line or line.startswith("#") or line.startswith("year\t"):
            continue
        fields = line.split("\t")
        if len(fields) != 7:
            sys.exit(f"{path.name}:{number}: expected 7 fields, found {len(fields)}")
        try:
            entry = parse_line(fields)
            problem = None if entry.phrase == NONE else check_span(entry) or check_worked(entry)
        except ValueError as error:
            problem = str(error)
        if problem:
            sys.exit(f"{path.name}:{number}: {problem}")
        breaks.append(entry)
    return breaks


def filled(days, breaks):
    """`days` with every day of each break a rest day. A day the data already
    names keeps its name (中秋节 on its own day inside 国庆节's break); a
    worked day inside a break, or a listed rest day on a weekday outside
    every break, contradicts the notices and stops the script."""
    result = dict(days)
    inside = set()
    for entry in breaks:
        for day in entry.days():
            kind, name = result.get(day, ("休", entry.holiday))
            if kind != "休":
                sys.exit(f"{day} is worked in the data but inside the break {entry}")
            result[day] = (kind, name)
            inside.add(day)
    stray = [day for day, (kind, _) in result.items() if kind == "休" and day not in inside and not is_weekend(day)]
    if stray:
        sys.exit("rest days outside every break of notices.tsv: " + ", ".join(map(str, sorted(stray))))
    return result


def check_worked_days(days, breaks):
    """The worked days of the data are exactly those of the notices."""
    listed = {day for day, (kind, _) in days.items() if kind == "班"}
    noticed = {day for entry in breaks for day in entry.worked}
    for day in sorted(listed ^ noticed):
        where = "the data" if day in listed else "notices.tsv"
        sys.exit(f"{day} is worked only in {where}")


def check_whole(days, breaks):
    """Each break is a whole run of days off: the day before its first and
    after its last are worked, so no day joined to it is left out."""
    def off(day):
        return days[day][0] == "休" if day in days else is_weekend(day)

    for entry in breaks:
        for neighbour in (entry.first - datetime.timedelta(days=1), entry.last + datetime.timedelta(days=1)):
            if off(neighbour):
                sys.exit(f"{neighbour}, a day off, adjoins the break {entry}")
