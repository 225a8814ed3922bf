#pragma once

struct WindowState;

// Turns the five entry boxes into selectedMoment and rewrites every text of
// the detail panel for it: the Gregorian moment, the leap-year mark, the
// leap-month box, constellation and weekday, the solar-term box, the four
// pillars, the zodiac animal and the lunar date with its double hour. It
// never writes the entry boxes, so it raises none of their handlers; the
// month grid is left to the caller.
//
// The typed year gates what is shown: outside 100..9999 nothing changes;
// outside 1881..2060 (the lunar year table) constellation, weekday and solar
// term are cleared and the term box disabled; outside 1901..2048 the pillars,
// the animal and the lunar date are cleared.
void refreshDetail(WindowState& state);
