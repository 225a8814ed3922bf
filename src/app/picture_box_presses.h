#pragma once

#include "core/date_time.h"

struct WindowState;

// The presses on the two pictures of the bottom strip. Each replaces the
// whole content of the text panel (编辑框1) and does nothing else.

// The logo (图片框1): the title on the first line, `now` as date-time text on
// the second.
void showTitleAndDate(WindowState& state, DateTime now);

// The wordmark (图片框2): a greeting with the maker's web address.
void showMakerGreeting(WindowState& state);
