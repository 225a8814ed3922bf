#pragma once

// Whether a day of mainland China is worked: Monday to Friday unless the day
// is an official rest day, Saturday and Sunday only when announced as a
// make-up workday.

#include "lunarcal/civil_day.h"

enum class WorkdayAnswer { workday, restDay, notCovered };

// notCovered for a day of a year the announcements do not cover: no guess is
// made from the weekday alone. The date must be a real one.
WorkdayAnswer workdayAnswer(lunarcal::CivilDate date);
