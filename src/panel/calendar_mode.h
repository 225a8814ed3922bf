#pragma once

struct WindowState;

// The input mode of the entry boxes, Gregorian or lunar, and the leap-month
// box that only lunar input reads. Choosing the other mode writes the
// selected moment into the boxes in the new calendar's terms, so that the
// boxes, the panel and the highlighted day go on describing the same day:
// left with the old mode's numbers, the next press on a day would read them
// in the new mode and show another date than the one highlighted.

// A radio box has become the selected one (raised only by a real change, so
// a click on the mode already chosen changes nothing): the leap-month box
// follows the mode and the boxes take the selected moment.
void onGregorianInputChosen(WindowState& state);
void onLunarInputChosen(WindowState& state);

// The captions "阳历" and "阴历" beside the radio boxes were pressed: select
// their mode as a click on the box would.
void onGregorianCaptionPressed(WindowState& state);
void onLunarCaptionPressed(WindowState& state);

// The caption "闰月" was pressed: flips the leap-month box's tick, also while
// the box is disabled; a box in neither state becomes ticked.
void onLeapMonthCaptionPressed(WindowState& state);
