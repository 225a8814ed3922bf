"""Data sets of the notices that the file is not built from, to check it.

Each answers, for the days of the years it holds, whether a day is off or
worked. They are compared with the file day by day; every difference must
be listed in the settled differences that the tests read too
(tests/data/official_days/check-differences.tsv), with the notice that
decides it. The script writes what each says, trimmed to the days that are
not as their weekday makes them, as the tests' check data.
"""

import datetime
import json
import pathlib
import re
import sys
import tarfile
import warnings

ROOT = pathlib.Path(__file__).resolve().parents[2]
CHECK_DATA = ROOT / "tests" / "data" / "official_days"
DIFFERENCES = CHECK_DATA / "check-differences.tsv"

OFF = "off"
WORKED = "worked"


class DataSet:
    def __init__(self, name, version, licence, source, answers):
        self.name = name
        self.version = version
        self.licence = licence
        self.source = source
        self.answers = answers  # date -> OFF or WORKED, for the days it lists
        self.years = sorted({day.year for day in answers})

    def answer(self, day):
        return self.answers.get(day, weekday_answer(day))


def weekday_answer(day):
    return OFF if day.weekday() >= 5 else WORKED


def chinese_days(archive, version):
    """The npm package chinese-days: dist/years/YYYY.json, its holidays and workdays."""
    answers = {}
    with tarfile.open(archive) as tar:
        for member in tar.getmembers():
            if not re.fullmatch(r"package/dist/years/\d{4}\.json", member.name):
                continue
            year = json.loads(tar.extractfile(member).read().decode("utf-8"))
            for kind, answer in (("holidays", OFF), ("workdays", WORKED)):
                for text in year[kind]:
                    day = datetime.date.fromisoformat(text)
                    if answers.get(day, answer) != answer:
                        sys.exit(f"{archive.name}: {day} is both off and worked")
                    answers[day] = answer
    return DataSet("chinese-days", version, "MIT, copyright 2024 Yawei sun",
                   "npm package chinese-days, dist/years/YYYY.json", answers)


def chinese_holidays(archive, version):
    """The npm package chinese-holidays: data/YYYY.json, ranges of holidays and workingdays."""
    answers = {}
    kinds = {"holiday": OFF, "workingday": WORKED}
    with tarfile.open(archive) as tar:
        for member in tar.getmembers():
            if not re.fullmatch(r"package/data/\d{4}\.json", member.name):
                continue
            for entry in json.loads(tar.extractfile(member).read().decode("utf-8")):
                first, last = (datetime.date.fromisoformat(text) for text in (entry["range"][0], entry["range"][-1]))
                day = first
                while day <= last:
                    answers[day] = kinds[entry["type"]]
                    day += datetime.timedelta(days=1)
    return DataSet("chinese-holidays", version, "MIT (package.json), Basten Gao",
                   "npm package chinese-holidays, data/YYYY.json", answers)


def workalendar(dist_packages, version):
    """Debian's python3-workalendar: its China calendar, for the years it is configured for."""
    sys.path.insert(0, str(dist_packages))
    from workalendar.asia import China  # noqa: E402  (from the package just unpacked)

    calendar = China()
    answers = {}
    with warnings.catch_warnings():
        warnings.simplefilter("ignore")
        for year in range(2000, 2100):
            try:
                holidays = calendar.holidays(year)
            except Exception:  # the calendar refuses a year it holds no announcement of
                continue
            for day, _ in holidays:
                answers[day] = OFF
    for day in calendar.extra_working_days:
        answers[day] = WORKED
    return DataSet("workalendar", version, "Expat (MIT), copyright Novapost/PeopleDoc and the Workalendar maintainers",
                   "Debian package python3-workalendar, workalendar.asia.China", answers)


def days_of_years(years):
    day = datetime.date(min(years), 1, 1)
    while day.year <= max(years):
        yield day
        day += datetime.timedelta(days=1)


def our_answer(days, day):
    if day in days:
        return OFF if days[day][0] == "休" else WORKED
    return weekday_answer(day)


def differences(days, data_set, covered):
    years = [year for year in data_set.years if year in covered]
    return [(day, our_answer(days, day), data_set.answer(day)) for day in days_of_years(years)
            if our_answer(days, day) != data_set.answer(day)]


def read_settled():
    settled = {}
    for number, line in enumerate(DIFFERENCES.read_text(encoding="utf-8").splitlines(), 1):
        if not line or line.startswith("#") or line.startswith("source\t"):
            continue
        fields = line.split("\t")
        if len(fields) != 5:
            sys.exit(f"{DIFFERENCES.name}:{number}: expected source, date, ours, theirs, reason")
        settled[(fields[0], datetime.date.fromisoformat(fields[1]))] = (fields[2], fields[3], fields[4])
    return settled


def report(days, data_sets, covered):
    """Prints each difference with its settlement; the unsettled and the stale ones are returned."""
    settled = read_settled()
    found = set()
    problems = []
    for data_set in data_sets:
        listed = differences(days, data_set, covered)
        years = [year for year in data_set.years if year in covered]
        print(f"Cross-check with {data_set.name} {data_set.version}, {min(years)}..{max(years)}: "
              f"{len(listed)} differences")
        for day, ours, theirs in listed:
            found.add((data_set.name, day))
            verdict = settled.get((data_set.name, day))
            if verdict is None or verdict[:2] != (ours, theirs):
                problems.append(f"{data_set.name} {day}: ours {ours}, theirs {theirs}, not settled")
                print(f"  {day}  ours: {ours:<7} theirs: {theirs:<7} NOT SETTLED")
            else:
                print(f"  {day}  ours: {ours:<7} theirs: {theirs:<7} {verdict[2]}")
    for name, day in sorted(set(settled) - found):
        problems.append(f"{DIFFERENCES.name} settles {name} {day}, which no longer differs")
    return problems


def check_data_text(data_set, covered):
    years = [year for year in data_set.years if year in covered]
    lines = [
        f"# What {data_set.name} {data_set.version} says of the days of {min(years)}..{max(years)} that are not",
        "# as their weekday makes them (off: a Monday to Friday off; worked: a Saturday or",
        "# a Sunday worked). Written by tools/holidays/build_official_days.py from the",
        f"# {data_set.source}; licence: {data_set.licence}.",
        f"years\t{min(years)}\t{max(years)}",
        "date\tday",
    ]
    lines += [f"{day}\t{data_set.answer(day)}" for day in days_of_years(years)
              if data_set.answer(day) != weekday_answer(day)]
    return "\n".join(lines) + "\n"


def check_data_path(data_set):
    return CHECK_DATA / f"check-{data_set.name}.tsv"
