#include "cli_run.h"

#include <array>
#include <string>

#include "cli_command.h"

namespace {

const char* const helpText =
    "Usage: varnadel-cli COMMAND ARGUMENTS\n"
    "The Chinese calendar for the years 100..9999, its moments in China Standard Time\n"
    "(UTC+8); today is this machine's date, except for workday.\n"
    "Output is UTF-8; the listings have one record per line, fields separated by a tab.\n"
    "\n"
    "Commands:\n"
    "  cal [YYYY-MM]                      the month like cal(1), Sunday first, the lunar text\n"
    "                                     under each day (this month without an argument), 休\n"
    "                                     and 班 before the official rest days and make-up\n"
    "                                     workdays of the years known (see holidays); in\n"
    "                                     colour on a terminal\n"
    "                                     unless NO_COLOR is set\n"
    "  ics YEAR [--to YEAR] [--months] [--holidays] [--remembered]\n"
    "                                     an iCalendar file of all-day events: the solar terms,\n"
    "                                     the lunar festivals and New Year's Eve; with --months,\n"
    "                                     each lunar month's first day; with --holidays, the\n"
    "                                     official rest days (休) and make-up workdays (班) of\n"
    "                                     the years known; with --remembered, each day of the\n"
    "                                     remembered days, UID <uid>-<year of its rule>\n"
    "  month YYYY-MM                      the month as a grid, Sunday first: a line of day\n"
    "                                     numbers and a line of cell texts for each week\n"
    "  days FROM TO [--julian]            one line per day, FROM and TO as YYYY-MM-DD, at most\n"
    "                                     1000 years apart, after a header line naming the fields;\n"
    "                                     the last, era, is the day in its main reign era (empty\n"
    "                                     outside 1341..1949). --julian: FROM, TO and the date\n"
    "                                     field in the Julian calendar before 1582-10-15\n"
    "  terms YEAR                         the 24 solar terms: n, name, YYYY-MM-DD HH:MM:SS\n"
    "  months LUNAR_YEAR [--computed]     the months: first_day, lunar_year, month, leap, days;\n"
    "                                     --computed: by today's rules also in 1368..1928\n"
    "  pillars \"YYYY-MM-DD HH:MM:SS\"      the year, month, day and hour pillars and the zodiac\n"
    "  solar LUNAR_YEAR MONTH DAY [leap]  the Gregorian date of a lunar date\n"
    "  today [--date YYYY-MM-DD] [--format FMT] [--json]\n"
    "                                     one line on today (this machine's date): the date,\n"
    "                                     weekday, year, lunar date, festival, term, 休 or 班,\n"
    "                                     and the days to the next term. FMT names fields:\n"
    "                                     {date} {weekday} {lunar} (闰 marked) {ganzhi} and\n"
    "                                     {animal} (of the lunar year, from 春节) {term}\n"
    "                                     {festival} {holiday} (休 or 班, in the years known)\n"
    "                                     {holiday_name} {next_term} {days_to_next_term}\n"
    "                                     {next_holiday} {days_to_next_holiday} (the next\n"
    "                                     statutory holiday's first day off: as announced,\n"
    "                                     else the law's day) {era} (清光绪三年五月初五, empty\n"
    "                                     after 1949); {{ and }} are braces. --json:\n"
    "                                     an object with text, tooltip and class, for waybar\n"
    "  workday [YYYY-MM-DD | --local]     nothing printed; exit code 0 on a workday of mainland\n"
    "                                     China, 1 on a rest day (a weekend not made a workday,\n"
    "                                     or an official holiday), 3 with one line on standard\n"
    "                                     error for a year whose holidays are not known; without\n"
    "                                     a date, today in China (UTC+8), with --local today on\n"
    "                                     this machine\n"
    "  holidays YEAR [--verbose]          the year's official rest days (休) and make-up\n"
    "                                     workdays (班): date, 休 or 班, holiday; 3 with one\n"
    "                                     line on standard error for a year not known. The\n"
    "                                     built-in years (2004..2026) are renewed by\n"
    "                                     varnadel/official-days.tsv in $XDG_DATA_HOME,\n"
    "                                     $XDG_CONFIG_DIRS or $XDG_DATA_DIRS; --verbose names\n"
    "                                     the file the year comes from on standard error\n"
    "  holidays --check FILE              exit code 0 when FILE can renew the data, 1 with\n"
    "                                     its first problem on standard error\n"
    "  remember add NAME (--lunar MONTH DAY [--leap] | --solar MONTH DAY) [--since YEAR]\n"
    "                                     keeps a day every year from YEAR (a lunar year for\n"
    "                                     --lunar; the year holding today without --since) and\n"
    "                                     prints its UID. A year without the day has it on the\n"
    "                                     day before: lunar day 30 of a 29-day month on day 29,\n"
    "                                     a leap-month day without that leap month in the\n"
    "                                     regular month, Gregorian 02-29 on 02-28. The days are\n"
    "                                     iCalendar files in $XDG_DATA_HOME/varnadel/days/\n"
    "                                     (~/.local/share/varnadel/days/), one per day\n"
    "  remember list                      uid, name, rule and next date of each day\n"
    "  remember remove UID                forgets the day\n"
    "  upcoming [--days N]                the remembered days of the next N days (30 without\n"
    "                                     --days), soonest first: date, weekday, days left,\n"
    "                                     name, lunar date\n"
    "  find ACTIVITY [--from YYYY-MM-DD] [--to YYYY-MM-DD] [--rest-days]\n"
    "                                     择日: the days whose day officer's 宜 names ACTIVITY\n"
    "                                     and whose 忌 does not, soonest first: date, weekday,\n"
    "                                     lunar date, officer, mansion, 黄道 (除 定 执 危 成 开)\n"
    "                                     or 黑道, and 休 or 班 (empty on other days), from\n"
    "                                     --from (today without it) to --to (without it, 89\n"
    "                                     days after --from, 90 days in all), at most 10 years\n"
    "                                     apart; days of 1901..2048 only. ACTIVITY is one of\n"
    "                                     find --list or a part of one: 嫁娶 finds 结婚嫁娶.\n"
    "                                     --rest-days keeps official rest days and weekends not\n"
    "                                     made workdays (weekends alone in a year not known).\n"
    "                                     No day found: nothing printed, exit code 0\n"
    "  find --list                        the activities the almanac names, one per line\n"
    "  era ERA_DATE                       the day of a reign-era date (光绪三年五月初五, 清光緒三年\n"
    "                                     五月初五, 民国十五年三月五日: 元年, 正月, 冬月, 腊月, 闰, 初一..\n"
    "                                     三十, 廿, 卅, Chinese or ASCII numerals): date, weekday,\n"
    "                                     day pillar and, before 1582-10-15, 儒略历 and its Julian\n"
    "                                     date; a date the era lacks exits 2 naming why\n"
    "  era YYYY-MM-DD [--julian]          the day in the reign eras, the main one first, then\n"
    "                                     those beside it (清顺治, 大顺, the Southern Ming);\n"
    "                                     3 with one line on standard error outside 1341..1949;\n"
    "                                     --julian reads the date as Julian before 1582-10-15\n"
    "  --help                             this text\n"
    "\n"
    "Bad arguments give a one-line message on standard error and exit code 2; so does\n"
    "a --format text that is not UTF-8.\n"
    "A remembered day that cannot be written exits 1 with one line, and nothing is\n"
    "changed; a file in the folder that cannot be read is named in one line and skipped.\n"
    "Output that cannot be written (a full disk, a closed standard output, a pipe\n"
    "whose reader has left) stops the command with a one-line message on standard\n"
    "error and exit code 1; for workday, which prints nothing, 1 means a rest day.\n";

using Command = int (*)(Arguments, std::ostream&, std::ostream&);

struct NamedCommand {
    std::string_view name;
    Command run;
};

constexpr std::array<NamedCommand, 15> commands{{
    {"cal", runCal},
    {"ics", runIcs},
    {"month", runMonth},
    {"days", runDays},
    {"terms", runTerms},
    {"months", runMonths},
    {"pillars", runPillars},
    {"solar", runSolar},
    {"today", runToday},
    {"workday", runWorkday},
    {"holidays", runHolidays},
    {"remember", runRemember},
    {"upcoming", runUpcoming},
    {"find", runFind},
    {"era", runEra},
}};

}  // namespace

int runCli(std::span<const std::string_view> arguments, std::ostream& out, std::ostream& err)
{
    if (arguments.empty()) {
        return reportBadArguments(err, "no command given (try --help)");
    }
    const std::string_view name = arguments.front();
    if (name == "--help" || name == "-h" || name == "help") {
        out << helpText;
        return exitSuccess;
    }
    for (const NamedCommand& command : commands) {
        if (command.name == name) {
            return command.run(arguments.subspan(1), out, err);
        }
    }
    return reportBadArguments(err, "unknown command " + quoted(name) + " (try --help)");
}
