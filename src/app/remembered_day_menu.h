#pragma once

#include <QPoint>

struct WindowState;

// The menu of a day on the date canvas: 记住这一天…, 择日… and, on a day with
// remembered days, 修改… and 删除 (one entry per day by name in a submenu
// when the day has several). Each goes down once: the dialog or the
// confirmation, the write into the folder, the folder read again, the
// window shown.

// A right-button press at `point`: selects the day under it as a left press
// does, then opens its menu there; a press beside the days opens nothing.
void onDateCanvasRightPress(WindowState& state, QPoint point);

// The menu key or Shift+F10 over the focused canvas: the selected day's menu,
// on its cell.
void onDateCanvasMenuKey(WindowState& state);

// 纪念日…: the list of every remembered day, kept as the days change, with
// 修改… and 删除 as the day menu has them. One list at a time: asked again,
// the open one comes to the front.
void openRememberedDaysList(WindowState& state);
