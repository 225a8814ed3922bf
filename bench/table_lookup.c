/* The least that a one-line conversion can cost as a whole process, the
 * yardstick of varnadel-cli's start: a static C program that finds a lunar
 * month in a table compiled into it and prints the Gregorian date of one of
 * its days, as varnadel-cli solar does.
 *
 *   table_lookup LUNAR_YEAR MONTH DAY [leap]
 *
 * bench/process-times makes its table (lunar_months.h: one row per lunar
 * month, from varnadel-cli months) and builds it with cc -O2 -static, so that
 * both programs give the same answer. */
#include <stdio.h>
#include <stdlib.h>

struct LunarMonth {
    short lunarYear;
    signed char month;
    signed char isLeap;
    short firstYear; /* the Gregorian date of its first day */
    signed char firstMonth;
    signed char firstDay;
};

static const struct LunarMonth months[] = {
#include "lunar_months.h"
};

static long key(long lunarYear, long month, long isLeap)
{
    return (lunarYear * 16 + month) * 2 + isLeap;
}

/* Days since 1970-01-01 of a Gregorian date, and back: the day count of
 * eras of 400 years of 146097 days each, with years that begin on 1 March. */
static long daysFromCivil(long year, long month, long day)
{
    year -= month <= 2;
    const long era = (year >= 0 ? year : year - 399) / 400;
    const long yearOfEra = year - era * 400;
    const long dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

static void printCivil(long days)
{
    days += 719468;
    const long era = (days >= 0 ? days : days - 146096) / 146097;
    const long dayOfEra = days - era * 146097;
    const long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const long shiftedMonth = (5 * dayOfYear + 2) / 153;
    const long day = dayOfYear - (153 * shiftedMonth + 2) / 5 + 1;
    const long month = shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9;
    const long year = yearOfEra + era * 400 + (month <= 2);
    printf("%04ld-%02ld-%02ld\n", year, month, day);
}

int main(int argc, char** argv)
{
    if (argc != 4 && argc != 5)
        return 2;
    const long wanted = key(atol(argv[1]), atol(argv[2]), argc == 5);
    long low = 0;
    long high = (long)(sizeof months / sizeof months[0]);
    while (low < high) {
        const long middle = (low + high) / 2;
        const struct LunarMonth* row = &months[middle];
        if (key(row->lunarYear, row->month, row->isLeap) < wanted)
            low = middle + 1;
        else
            high = middle;
    }
    const struct LunarMonth* found = &months[low];
    if (low == (long)(sizeof months / sizeof months[0]) || key(found->lunarYear, found->month, found->isLeap) != wanted)
        return 2;
    printCivil(daysFromCivil(found->firstYear, found->firstMonth, found->firstDay) + atol(argv[3]) - 1);
    return fflush(stdout) == 0 ? 0 : 1;
}
