#include "panel/solar_term_box.h"

#include "panel/window_show.h"
#include "ui/box_numbers.h"
#include "ui/spin_edit.h"
#include "ui/window_state.h"

void onSolarTermBoxTyped(WindowState& state, const SpinEdit& box)
{
    applyEvent(state, SolarTermTyped{boxNumber(&box)}, &box);
}

void onSolarTermBoxLeft(WindowState& state)
{
    // A closing window takes the focus from its box as well.
    if (state.mainWindow != nullptr)
        showModel(state);
}
