#pragma once

struct AppState;

// The input mode of the entry boxes, Gregorian or lunar, and the leap-month
// box that only lunar input reads. Switching recomputes nothing: the boxes
// keep their numbers and the next edit reads them in the new mode.

// The radio boxes were clicked (the group has already moved the selection):
// the leap-month box follows the mode.
void onGregorianRadioClicked(AppState& state);
void onLunarRadioClicked(AppState& state);

// The captions "阳历" and "阴历" beside the radio boxes were pressed: select
// their mode as a click on the box would.
void onGregorianCaptionPressed(AppState& state);
void onLunarCaptionPressed(AppState& state);

// The caption "闰月" was pressed: flips the leap-month box's tick, also while
// the box is disabled; a box in neither state becomes ticked.
void onLeapMonthCaptionPressed(AppState& state);
