#pragma once

// What every varnadel-cli command shares: its arguments, its exit codes and
// the one-line report of a bad argument.

#include <cstdint>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "lunarcal/civil_day.h"

using Arguments = std::span<const std::string_view>;

constexpr int exitSuccess = 0;
constexpr int exitBadArguments = 2;
// workday's answers besides exitSuccess (a workday).
constexpr int exitRestDay = 1;
constexpr int exitNotCovered = 3;

// Writes "varnadel-cli: <message>" as one line on `err`; returns exitBadArguments.
int reportBadArguments(std::ostream& err, std::string_view message);

// The argument between single quotes, as messages name it, its control
// characters escaped so that the message stays one line (quotedArgument).
std::string quoted(std::string_view argument);

// The machine's local date, as the window takes it.
lunarcal::CivilDate todaysDate();

// Today's date in China (UTC+8), whatever the machine's time zone: the date
// of the official schedule.
lunarcal::CivilDate chinasDate();

// Whether `year` lies in 100..9999; reports it on `err` when it does not.
bool checkYear(std::ostream& err, std::int32_t year);

int runMonth(Arguments arguments, std::ostream& out, std::ostream& err);
int runDays(Arguments arguments, std::ostream& out, std::ostream& err);
int runTerms(Arguments arguments, std::ostream& out, std::ostream& err);
int runMonths(Arguments arguments, std::ostream& out, std::ostream& err);
int runPillars(Arguments arguments, std::ostream& out, std::ostream& err);
int runSolar(Arguments arguments, std::ostream& out, std::ostream& err);
int runCal(Arguments arguments, std::ostream& out, std::ostream& err);
int runIcs(Arguments arguments, std::ostream& out, std::ostream& err);
int runToday(Arguments arguments, std::ostream& out, std::ostream& err);
int runWorkday(Arguments arguments, std::ostream& out, std::ostream& err);
int runHolidays(Arguments arguments, std::ostream& out, std::ostream& err);
int runRemember(Arguments arguments, std::ostream& out, std::ostream& err);
int runUpcoming(Arguments arguments, std::ostream& out, std::ostream& err);
int runFind(Arguments arguments, std::ostream& out, std::ostream& err);
int runEra(Arguments arguments, std::ostream& out, std::ostream& err);
