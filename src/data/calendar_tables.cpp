#include "data/calendar_tables.h"

#include "data/lunar_year_table.h"
#include "data/mansion_tables.h"
#include "data/month_branch_table.h"
#include "data/officer_tables.h"

void buildCalendarTables(AppState& state)
{
    buildMonthBranchTable(state);
    buildOfficerTables(state);
    buildLunarYearTable(state);
    buildMansionTables(state);
}
