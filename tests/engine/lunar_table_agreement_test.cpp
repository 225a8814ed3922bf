// The lunar year table, which the month cells read, and the lunar calendar
// service, which the detail panel reads, must give one lunar date for every
// day the table covers.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lunar_date_description.h"
#include "core/app_state.h"
#include "data/lunar_year_table.h"
#include "engine/date_time_parts.h"
#include "engine/date_time_text.h"
#include "engine/lunar_service.h"
#include "engine/lunar_table_date.h"
#include "engine/lunar_year_row.h"

namespace {

class LunarTableAgreement : public ::testing::Test {
protected:
    void SetUp() override { buildLunarYearTable(state.tables); }

    AppState state;
};

TEST_F(LunarTableAgreement, EveryDayOfTheTableHasTheServicesLunarDate)
{
    const LunarTableRange range = lunarTableRange(state.tables.LunarYearTable);
    std::vector<std::string> differing;
    int compared = 0;
    for (DateTime day = range.firstDay; day <= range.lastDay; day += 1.0) {
        ++compared;
        const std::optional<LunarTableDate> fromTable = lunarTableDateOf(state.tables.LunarYearTable, day);
        LunarDate fromService;
        const bool converted = solarToLunar(day, fromService) == 1;
        if (!fromTable || !converted || !(fromTable->date == fromService)) {
            differing.push_back(dateTimeText(day).substr(0, 10) + ": table " +
                                (fromTable ? describe(fromTable->date) : "none") + ", service " +
                                (converted ? describe(fromService) : "none"));
        }
    }
    EXPECT_EQ(range.firstDay, makeDateTime(1881, 1, 30));
    EXPECT_EQ(range.lastDay, makeDateTime(2060, 12, 31));
    EXPECT_EQ(compared, 65715);
    EXPECT_TRUE(differing.empty()) << differing.size() << " days differ, first " << differing.front();
}

// The generator of the rows writes each row from the service; a row edited
// by hand, or a change of the service, shows here by its year.
TEST_F(LunarTableAgreement, EveryRowIsTheRowOfTheServicesYear)
{
    for (int element = 1; element <= static_cast<int>(LunarYearRows::length); ++element) {
        const std::string& row = state.tables.LunarYearTable.at(element);
        const std::int32_t year = 1880 + element;
        EXPECT_EQ(row, encodeLunarYearRow(lunarYearMonths(year))) << year;
    }
}

} // namespace
