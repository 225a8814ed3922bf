#!/usr/bin/env python3
"""Writes the official rest days and make-up workdays of mainland China.

The State Council announces each year which days are official rest days (休)
and which weekend days become workdays (班). No rule computes them, so the
program carries them as data: src/data/official_days/china-official-days.tsv,
which the build compiles into a table.

This script builds that file from packaged, maintained data sets of the
announcements and cross-checks them against a second, independent one:

  first   the npm package chinese-workday (its tables of rest days and
          make-up workdays, with the holiday's name for each day), and for
          the years before its first, from FIRST_YEAR on, the npm package
          holiday-calendar (its JSON file of each year);
  second  Debian's python3-holidays (its China calendar, run here), fetched
          from the Debian release that carries a version recent enough to
          know the make-up workdays;
  third   holiday-calendar again, for the years of the first source that the
          second does not hold yet (the newest announcement).

The sources list the days each notice names; the notices define breaks:
every day from the first to the last, the weekend days they join included
("6月10日放假，与周末连休" is 6/8 to 6/10). notices.tsv beside this script
holds every break with the notice's words (notices.py reads them and checks
the days against them); the script marks every day of each break, and stops
when the sources' worked days are not the notices' or a rest day lies
outside every break. The result is then compared day by day, off or worked,
with data sets it is not built from (independent_sources.py): each
difference must be settled in tests/data/official_days/check-differences.tsv,
and the script writes what each data set says there as the tests' check data.
It also writes the table of the notices' words into the README beside the
data file.

Every day of the years both cover on which they disagree, whether the day is
a workday or a rest day, or for which holiday a make-up workday is worked,
must be settled in settlements.tsv beside this script, with the announcement
that decides it; the script stops and names the day otherwise. The
settlements also mend the first source where the announcements say
otherwise. The report lists every disagreement and how it was settled.

Developers run it when a new announcement is out (and the packages carry
it); the build never does, and nothing here is read at build or run time
except the file it writes.

    tools/holidays/build_official_days.py [--out FILE] [--check]

--check writes nothing: it compares what it would write (the data file, the
README's table, the check data) with what is there and exits with status 1
when they differ.

Needs npm, apt-get and dpkg-deb (Debian 12 has them; apt-get runs with a
private list folder and changes nothing on the machine).
"""

import argparse
import base64
import datetime
import hashlib
import json
import pathlib
import re
import subprocess
import sys
import tarfile
import tempfile

import independent_sources
import notices

ROOT = pathlib.Path(__file__).resolve().parents[2]
DEFAULT_OUT = ROOT / "src" / "data" / "official_days" / "china-official-days.tsv"
SETTLEMENTS = pathlib.Path(__file__).resolve().parent / "settlements.tsv"
NOTICES = pathlib.Path(__file__).resolve().parent / "notices.tsv"
README = ROOT / "src" / "data" / "official_days" / "README.md"
TABLE_START = "<!-- The notices' words: written by tools/holidays/build_official_days.py from notices.tsv. -->"
TABLE_END = "<!-- End of the notices' words. -->"

FIRST_PACKAGE = "chinese-workday"
FIRST_VERSION = "1.16.1"
FIRST_INTEGRITY = (
    "sha512-8rG41XRoN8QT+EOmNZiEeC3gM1BJO9Gq9+uvWoqurTGGpzAxNoYQejb8OZtb5J6/RzAaHjwpCMuTo9htH6PFAw=="
)

# The first year of the data: the State Council's notices from this year on
# are carried by two sources (the earlier ones only by the second).
FIRST_YEAR = 2004
EARLY_PACKAGE = "holiday-calendar"
EARLY_VERSION = "1.3.3"
EARLY_INTEGRITY = (
    "sha512-gm9NUAbkH6MVUopiVdnk+NbrdULjmxmvqgbj/3O3b6EZ41jNLau7kbiTqfj0Hbjsspnfo6QIELx7VTGjK+owSg=="
)

# Data sets the file is not built from, for the day-by-day check.
CHECK_PACKAGES = {
    "chinese-days": ("1.5.7", "sha512-8Z/afgDTct5jsoTLQTOZfpDl7w4pJH4jpr3DLxy6HING9U/e0EV7yiNxF/HVXp/c+eQFfFqv+HQZ/QDaIVJ1Vw=="),
    "chinese-holidays": ("1.2.1", "sha512-9Ikj0o/KGEYfLnYr5e9SIL4wlNw8q5Dbg+GkoBuPj6kBeHDnithiwTIBuLH9QlKc9TBbbEvGtkpXffj7iFrxeg=="),
}

DEBIAN_SUITE = "trixie"
# python3-workalendar left Debian after bookworm; its last version comes from there.
CHECK_DEBIAN_SUITE = "bookworm"
DEBIAN_MIRROR = "http://deb.debian.org/debian"
DEBIAN_KEYRING = "/usr/share/keyrings/debian-archive-keyring.gpg"
SECOND_PACKAGES = {"python3-holidays": "0.71-3", "python3-dateutil": None, "python3-six": None}
CHECK_DEBIAN_PACKAGES = ["python3-workalendar", "python3-lunardate", "python3-convertdate", "python3-pyluach",
                         "python3-pymeeus"]

REST = "休"
WORK = "班"
ORDINARY = "-"

# The first source names a make-up workday "补" + the holiday's short name.
MAKE_UP_NAMES = {"抗战胜利": "抗战胜利纪念日", "中秋国庆": "中秋节、国庆节"}

# The second source's names, as the first source spells the holiday.
SECOND_NAMES = {
    "农历除夕": "春节",
    "春节延长假期": "春节",
    "中国人民抗日战争暨世界反法西斯战争胜利70周年纪念日": "抗战胜利纪念日",
}
# holiday-calendar names a period shared by both festivals after both; the
# file names 中秋节 only on the festival's own day (settled by its notice).
EARLY_NAMES = {"国庆节和中秋节": "国庆节", "国庆节、中秋节": "国庆节", "中秋节和国庆节": "国庆节"}
EARLY_MAKE_UP_SUFFIX = "补班"
SUBSTITUTED = re.compile(r"^休息日（(\d{4}-\d{2}-\d{2})日起取代）$")
OBSERVED_SUFFIX = "（观察日）"


def run(command, **options):
    result = subprocess.run(command, capture_output=True, text=True, **options)
    if result.returncode != 0:
        sys.exit(f"{' '.join(command)} failed:\n{result.stderr}")
    return result.stdout


def sha256_of(path):
    return hashlib.sha256(path.read_bytes()).hexdigest()


# ---------------------------------------------------------------- first source


def fetch_npm(folder, package, version, integrity):
    run(["npm", "pack", f"{package}@{version}", "--pack-destination", str(folder)])
    archive = folder / f"{package}-{version}.tgz"
    digest = base64.b64encode(hashlib.sha512(archive.read_bytes()).digest()).decode()
    if f"sha512-{digest}" != integrity:
        sys.exit(f"{archive.name} does not have the integrity this script was written for")
    return archive


def fetch_first(folder):
    archive = fetch_npm(folder, FIRST_PACKAGE, FIRST_VERSION, FIRST_INTEGRITY)
    with tarfile.open(archive) as tar:
        source = tar.extractfile("package/src/index.js").read().decode("utf-8")
    return archive, source


def fetch_early(folder):
    """holiday-calendar's days: date -> (kind, holiday name), as the first source spells it."""
    archive = fetch_npm(folder, EARLY_PACKAGE, EARLY_VERSION, EARLY_INTEGRITY)
    days = {}
    with tarfile.open(archive) as tar:
        for member in tar.getmembers():
            if not re.fullmatch(r"package/data/CN/\d{4}\.json", member.name):
                continue
            for entry in json.loads(tar.extractfile(member).read().decode("utf-8"))["dates"]:
                day = datetime.date.fromisoformat(entry["date"])
                name = entry["name"]
                if entry["type"] == "public_holiday":
                    kind = REST
                elif entry["type"] == "transfer_workday" and name.endswith(EARLY_MAKE_UP_SUFFIX):
                    kind, name = WORK, name.removesuffix(EARLY_MAKE_UP_SUFFIX)
                else:
                    sys.exit(f"{archive.name}: {day} is a {entry['type']} named {name!r}")
                if day in days and days[day] != (kind, EARLY_NAMES.get(name, name)):
                    sys.exit(f"{archive.name}: {day} listed twice, differently")
                days[day] = (kind, EARLY_NAMES.get(name, name))
    return archive, days


def joined_first(later, early):
    """The later package for its years, the early one for the years before them."""
    later_first = min(day.year for day in later)
    days = {day: entry for day, entry in early.items() if FIRST_YEAR <= day.year < later_first}
    days.update(later)
    return days


def js_table(source, name):
    """The 'YYYY-MM-DD': 'text' entries of `var NAME = { ... }`; every line must be one."""
    match = re.search(r"^var " + name + r" = \{\n(.*?)^\}", source, re.S | re.M)
    if not match:
        sys.exit(f"the first source has no table {name}")
    table = {}
    for line in match.group(1).splitlines():
        entry = re.fullmatch(r"\s*'(\d{4}-\d{2}-\d{2})': '([^']+)',?\s*", line)
        if not entry:
            sys.exit(f"unexpected line in {name}: {line!r}")
        day = datetime.date.fromisoformat(entry.group(1))
        if day in table:
            sys.exit(f"{day} twice in {name}")
        table[day] = entry.group(2)
    return table


def make_up_name(text):
    if not text.startswith("补"):
        sys.exit(f"a make-up workday named {text!r}")
    short = text[1:]
    return MAKE_UP_NAMES.get(short, short)


def first_days(source):
    """date -> (kind, holiday name), as the first source lists them."""
    days = {day: (REST, name) for day, name in js_table(source, "HOLIDAYS").items()}
    contradictions = []
    for day, text in js_table(source, "WEEKENDS_WORKDAY").items():
        if day in days:
            contradictions.append(day)
        days[day] = (WORK, make_up_name(text))
    return days, contradictions


# --------------------------------------------------------------- second source


def apt_options(folder):
    sources = folder / "sources.list"
    sources.write_text("".join(f"deb [signed-by={DEBIAN_KEYRING}] {DEBIAN_MIRROR} {suite} main\n"
                               for suite in (DEBIAN_SUITE, CHECK_DEBIAN_SUITE)))
    for sub in ("lists/partial", "cache/archives/partial"):
        (folder / sub).mkdir(parents=True)
    return [
        "-o", f"Dir::Etc::SourceList={sources}",
        "-o", "Dir::Etc::SourceParts=/dev/null",
        "-o", f"Dir::State::Lists={folder / 'lists'}",
        "-o", f"Dir::Cache={folder / 'cache'}",
        "-o", "Debug::NoLocking=1",
    ]


def fetch_second(folder):
    options = apt_options(folder)
    run(["apt-get", *options, "update"])
    names = [f"{name}={version}" if version else name for name, version in SECOND_PACKAGES.items()]
    names += CHECK_DEBIAN_PACKAGES
    run(["apt-get", *options, "download", *names], cwd=folder)
    debs = sorted(folder.glob("*.deb"))
    tree = folder / "tree"
    for deb in debs:
        run(["dpkg-deb", "-x", str(deb), str(tree)])
    sys.path.insert(0, str(tree / "usr" / "lib" / "python3" / "dist-packages"))
    import holidays  # noqa: E402  (from the package just unpacked)

    return debs, holidays, tree / "usr" / "lib" / "python3" / "dist-packages"


def announced_years(holidays):
    """The years whose announcements the second source holds (it computes any other year by rule)."""
    from holidays.countries.china import ChinaStaticHolidays

    return set(ChinaStaticHolidays.special_public_holidays)


def second_days(holidays, years):
    """date -> (kind, names); a make-up workday is named by the rest day it was swapped for."""
    rest = {}
    swaps = {}
    for day, text in holidays.China(years=years, language="zh_CN").items():
        names = set()
        for part in text.split("; "):
            swapped = SUBSTITUTED.match(part)
            if swapped:
                swaps[datetime.date.fromisoformat(swapped.group(1))] = day
                continue
            part = part.removesuffix(OBSERVED_SUFFIX)
            names.add(SECOND_NAMES.get(part, part))
        rest[day] = names
    days = {day: (REST, names) for day, names in rest.items()}
    for work_day, rest_day in swaps.items():
        days[work_day] = (WORK, rest_day)
    return days


# ---------------------------------------------------------------- comparison


def is_weekend(day):
    return day.weekday() >= 5


def kind_of(listed, day):
    """Whether the day is a rest day or a workday, as a list of exceptions says."""
    if day in listed:
        return listed[day][0]
    return REST if is_weekend(day) else WORK


def days_of(years):
    day = datetime.date(min(years), 1, 1)
    while day.year <= max(years):
        yield day
        day += datetime.timedelta(days=1)


def read_settlements():
    settled = {}
    for number, line in enumerate(SETTLEMENTS.read_text(encoding="utf-8").splitlines(), 1):
        if not line or line.startswith("#") or line.startswith("date\t"):
            continue
        fields = line.split("\t")
        if len(fields) != 4 or fields[1] not in (REST, WORK, ORDINARY):
            sys.exit(f"{SETTLEMENTS.name}:{number}: expected date, 休/班/-, name, reason")
        day = datetime.date.fromisoformat(fields[0])
        settled[day] = (fields[1], fields[2], fields[3])
    return settled


def disagreements(first, second, years):
    """(day, what the first says, what the second says) for each day they disagree on."""
    found = []
    for day in days_of(years):
        first_kind, second_kind = kind_of(first, day), kind_of(second, day)
        if first_kind != second_kind:
            found.append((day, first_kind, second_kind))
        elif first_kind == WORK and day in first and day in second:
            first_name = first[day][1]
            swapped_for = second[day][1]
            second_name = first.get(swapped_for, (None, "?"))[1]
            if first_name != second_name:
                found.append((day, f"班 {first_name}", f"班 {second_name} (for {swapped_for})"))
        elif first_kind == REST and day in first and day in second and not is_weekend(day):
            names = second[day][1]
            if names and first[day][1] not in names:
                found.append((day, f"休 {first[day][1]}", "休 " + "、".join(sorted(names))))
    return found


def settle(first, settled):
    days = dict(first)
    for day, (kind, name, _) in settled.items():
        if kind == ORDINARY:
            days.pop(day, None)
        else:
            days[day] = (kind, name)
    return days


def listed_disagreements(first, third, years):
    """(day, what the first says, what the third says): two lists of the same shape compared."""
    found = []
    for day in days_of(years):
        first_kind, third_kind = kind_of(first, day), kind_of(third, day)
        if first_kind != third_kind:
            found.append((day, first_kind, third_kind))
        elif day in first and day in third and (first_kind == WORK or not is_weekend(day)):
            if first[day][1] != third[day][1]:
                found.append((day, f"{first_kind} {first[day][1]}", f"{third_kind} {third[day][1]}"))
    return found


def verdict_text(verdict):
    return f"settled: {verdict[0]} {verdict[1]} ({verdict[2]})"


def report_disagreements(title, found, settled, other):
    print(title)
    unsettled = []
    for day, first_says, other_says in found:
        verdict = settled.get(day)
        line = f"  {day}  first: {first_says:<12} {other}: {other_says:<24}"
        if verdict is None:
            unsettled.append(day)
            print(line + " NOT SETTLED")
        else:
            print(line + " " + verdict_text(verdict))
    return unsettled


def report(found, third_found, contradictions, settled, years, alone):
    unsettled = report_disagreements(
        f"Cross-check of {FIRST_PACKAGE} {FIRST_VERSION} (from {FIRST_YEAR} to its first year: "
        f"{EARLY_PACKAGE} {EARLY_VERSION}) with python3-holidays "
        f"{SECOND_PACKAGES['python3-holidays']}, {min(years)}..{max(years)}:", found, settled, "second")
    for day in contradictions:
        verdict = settled.get(day)
        print(f"  {day}  the first source lists it as both a rest day and a workday; "
              + (verdict_text(verdict) if verdict else "NOT SETTLED"))
        if verdict is None:
            unsettled.append(day)
    print(f"{len(found)} disagreements, {len(contradictions)} contradictions in the first source.")
    if alone:
        unsettled += report_disagreements(
            f"Cross-check of {FIRST_PACKAGE} {FIRST_VERSION} with {EARLY_PACKAGE} {EARLY_VERSION}, "
            f"{', '.join(map(str, alone))} (not in the second source yet):", third_found, settled, "third")
        print(f"{len(third_found)} disagreements.")
    checked = {f[0] for f in found} | {f[0] for f in third_found} | set(contradictions)
    for day in sorted(day for day in settled if day not in checked):
        print(f"  {day}  settled without a disagreement: " + verdict_text(settled[day]))
    return unsettled


# ---------------------------------------------------------------- output


def data_file_text(days, inputs):
    years = sorted({day.year for day in days})
    if years != list(range(years[0], years[-1] + 1)):
        sys.exit(f"the years {years} are not consecutive")
    lines = [
        "# Official rest days (休) and make-up workdays (班) of mainland China, as the State",
        "# Council announced them for the years below; see README.md beside this file.",
        "# Written by tools/holidays/build_official_days.py from:",
    ]
    lines += [f"#   {name}  sha256 {digest}" for name, digest in inputs]
    lines += [f"years\t{years[0]}\t{years[-1]}", "date\tday\tholiday"]
    lines += [f"{day.isoformat()}\t{kind}\t{name}" for day, (kind, name) in sorted(days.items())]
    return "\n".join(lines) + "\n"


def short_days(entry):
    first, last = entry.first.isoformat(), entry.last.isoformat()
    if entry.first == entry.last:
        return first
    return f"{first}..{last[5:] if first[:4] == last[:4] else last} ({(entry.last - entry.first).days + 1})"


def notices_table(breaks):
    lines = [
        TABLE_START,
        "",
        "| year | holiday | the notice's words | the days off | worked | notice |",
        "|---|---|---|---|---|---|",
    ]
    for entry in breaks:
        words = "(text not at hand)" if entry.phrase == notices.NONE else entry.phrase
        if entry.worked_phrase != notices.NONE:
            words += "。" + entry.worked_phrase
        worked = ", ".join(day.isoformat()[5:] if day.year == entry.year else day.isoformat()
                           for day in entry.worked) or "–"
        lines.append(f"| {entry.year} | {entry.holiday} | {words} | {short_days(entry)} | {worked} | {entry.notice} |")
    return "\n".join(lines + ["", TABLE_END])


def readme_text(breaks):
    text = README.read_text(encoding="utf-8")
    start, end = text.find(TABLE_START), text.find(TABLE_END)
    if start < 0 or end < start:
        sys.exit(f"{README} has no place for the notices' table (its two marker lines)")
    return text[:start] + notices_table(breaks) + text[end + len(TABLE_END):]


def filled_by_notices(days, breaks):
    whole = notices.filled(days, breaks)
    notices.check_worked_days(whole, breaks)
    notices.check_whole(whole, breaks)
    added = sorted(day for day in whole if day not in days)
    weekdays = [day for day in added if not notices.is_weekend(day)]
    print(f"The notices' breaks add {len(added)} days the sources leave unlisted, "
          f"{len(added) - len(weekdays)} of them Saturdays and Sundays"
          + (": " + ", ".join(map(str, weekdays)) if weekdays else "") + ".")
    return whole


def check_data_sets(folder, dist_packages, debs):
    data_sets = []
    for name, reader in (("chinese-days", independent_sources.chinese_days),
                         ("chinese-holidays", independent_sources.chinese_holidays)):
        version, integrity = CHECK_PACKAGES[name]
        data_sets.append(reader(fetch_npm(folder, name, version, integrity), version))
    workalendar_deb = next(deb for deb in debs if deb.name.startswith("python3-workalendar_"))
    data_sets.append(independent_sources.workalendar(dist_packages, workalendar_deb.name.split("_")[1]))
    return data_sets


def written(path, text, check):
    """Writes the text, or with `check` says whether the file holds it already."""
    if check:
        if path.read_text(encoding="utf-8") != text:
            print(f"{path} differs from what the sources give")
            return False
        print(f"{path} is up to date")
        return True
    path.write_text(text, encoding="utf-8")
    print(f"wrote {path}")
    return True


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--out", type=pathlib.Path, default=DEFAULT_OUT)
    parser.add_argument("--check", action="store_true")
    arguments = parser.parse_args()

    with tempfile.TemporaryDirectory() as temporary:
        folder = pathlib.Path(temporary)
        (folder / "npm").mkdir()
        (folder / "apt").mkdir()
        archive, source = fetch_first(folder / "npm")
        early_archive, early = fetch_early(folder / "npm")
        debs, holidays, dist_packages = fetch_second(folder / "apt")
        later, contradictions = first_days(source)
        first = joined_first(later, early)
        first_years = {day.year for day in first}
        years = sorted(first_years & announced_years(holidays))
        alone = sorted(first_years - set(years))
        second = second_days(holidays, years)
        settled = read_settlements()
        unsettled = report(disagreements(first, second, years), listed_disagreements(later, early, alone),
                           contradictions, settled, years, alone)
        if unsettled:
            sys.exit(f"{len(unsettled)} days are not settled in {SETTLEMENTS.name}")
        breaks = notices.read_notices(NOTICES)
        days = filled_by_notices(settle(first, settled), breaks)
        data_sets = check_data_sets(folder / "npm", dist_packages, debs)
        problems = independent_sources.report(days, data_sets, set(first_years))
        if problems:
            sys.exit("\n".join(problems))
        inputs = [(archive.name, sha256_of(archive)), (early_archive.name, sha256_of(early_archive))]
        inputs += [(deb.name, sha256_of(deb)) for deb in debs if deb.name.startswith("python3-holidays")]
        inputs += [(path.name, sha256_of(path)) for path in (SETTLEMENTS, NOTICES)]
        text = data_file_text(days, inputs)

    up_to_date = written(arguments.out, text, arguments.check)
    up_to_date &= written(README, readme_text(breaks), arguments.check)
    for data_set in data_sets:
        up_to_date &= written(independent_sources.check_data_path(data_set),
                              independent_sources.check_data_text(data_set, set(first_years)), arguments.check)
    return 0 if up_to_date else 1


if __name__ == "__main__":
    sys.exit(main())
