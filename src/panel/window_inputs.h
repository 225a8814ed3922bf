#pragma once

#include "model/model_update.h"

#include <QPoint>

struct WindowState;
class SpinEdit;

// The handlers of the window's inputs. Each turns what the user did into an
// event of the model and shows the result; none reads another widget's text.

// The user changed the number in `box`, the box of `field`; the box keeps
// its text while the user types.
void onEntryBoxTyped(WindowState& state, EntryField field, const SpinEdit& box);

// A date box was left: every box shows the number the panel uses, so a day
// 35 of February reads 29.
void onEntryBoxLeft(WindowState& state);

// A radio box or its caption chose the input mode; the boxes then write the
// selected day in that calendar.
void onInputModeChosen(WindowState& state, InputMode mode);

// The leap-month box was ticked or cleared, or its caption (闰月) pressed,
// which flips it.
void onLeapMonthTicked(WindowState& state, bool ticked);
void onLeapMonthCaptionPressed(WindowState& state);

// A left-button press on the date canvas at `point`: selects the day under
// it; a press beside the days changes nothing. Returns whether it was on a
// day.
bool onDateCanvasPress(WindowState& state, QPoint point);

// A key (the toolkit's key code; one the month does not take does nothing)
// or wheel notches over the focused date canvas.
void onDateCanvasKey(WindowState& state, int key);
// The pointer rested on a day: its remembered days, one a line, as a tip;
// no tip on a day without any.
void onDateCanvasTip(WindowState& state, QPoint point, QPoint globalPoint);
void onDateCanvasWheel(WindowState& state, int notches);

// The sheet-size list chose `months` month pages for a sheet.
void onSheetSizeChosen(WindowState& state, int months);
