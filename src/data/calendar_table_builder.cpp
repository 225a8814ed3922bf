#include "data/calendar_table_builder.h"

#include "data/lunar_year_table.h"
#include "data/mansion_tables.h"
#include "data/month_branch_table.h"
#include "data/officer_tables.h"

#include "core/app_state.h"

CalendarTables calendarTables()
{
    CalendarTables tables;
    buildMonthBranchTable(tables);
    buildOfficerTables(tables);
    buildLunarYearTable(tables);
    buildMansionTables(tables);
    return tables;
}

void buildCalendarTables(AppState& state)
{
    state.tables = calendarTables();
}
