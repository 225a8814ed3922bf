#include "app/release_globals.h"

#include "ui/window_state.h"

#include <utility>

void releaseGlobals(WindowState& state)
{
    // Moving the state out takes every text's storage with it, freed when
    // `discarded` ends; a plain assignment would keep the old buffers. Done
    // for the whole record, it also reaches the fields that later parts of
    // the program add, without listing them here.
    const WindowState discarded = std::move(state);
    state = WindowState{};
}
