#include "app/global_tables.h"

#include "core/app_state.h"

#include <utility>

void allocateGlobalTables(AppState& state)
{
    state.tables = CalendarTables{};
}

void releaseGlobals(AppState& state)
{
    // Moving the state out takes every text's storage with it, freed when
    // `discarded` ends; a plain assignment would keep the old buffers. Done
    // for the whole record, it also reaches the fields that later parts of
    // the program add, without listing them here.
    const AppState discarded = std::move(state);
    state = AppState{};
}
