#pragma once

// The occurrences that calendars on phones and servers changed apart from
// the rule, as a day's file keeps them (RFC 5545): an EXDATE on the
// recurring event removes the occurrence on its day; an override, a VEVENT
// of the same UID whose RECURRENCE-ID names an occurrence's day, moves it to
// its own DTSTART, may give it a SUMMARY of its own, and removes it when its
// STATUS is CANCELLED. Only those naming a day of the rule count; the
// others name no occurrence, and a change made in the program drops them.

#include "remembered/remembered_day.h"

#include <libical/ical.h>

#include <string_view>
#include <vector>

// The changes the calendar holds to the occurrences of `rule`, whose
// recurring event is `master` named `name`, in year order; an EXDATE
// outweighs an override of the same year.
std::vector<OccurrenceChange> occurrenceChangesOf(icalcomponent* calendar, icalcomponent* master,
                                                  const DayRule& rule, std::string_view name);

// Removes the EXDATEs and overrides that name no day of `rule`, and gives
// the overrides that had the day's name `previousName` the new `name`.
void keepChangesOfRule(icalcomponent* calendar, icalcomponent* master, const DayRule& rule,
                       std::string_view previousName, std::string_view name);
