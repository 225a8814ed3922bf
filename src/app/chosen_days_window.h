#pragma once

struct WindowState;

// Opens 择日 on the selected day; a day chosen in it is selected in the
// month, as a press on it would. The dialog stays open beside the window,
// so that the user can look at several days.
void openChosenDaysDialog(WindowState& state);
