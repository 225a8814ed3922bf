#include "engine/detail_panel.h"

#include "engine/constellation.h"
#include "engine/date_time_parts.h"
#include "engine/date_time_text.h"
#include "engine/detail_names.h"
#include "engine/era_text.h"
#include "engine/lunar_day_name.h"
#include "engine/lunar_service.h"
#include "engine/number_text.h"

namespace {

// The years whose month cells have lunar texts, and those whose pillars the
// panel names.
constexpr std::int32_t firstTableYear = 1881;
constexpr std::int32_t lastTableYear = 2060;
constexpr std::int32_t firstPillarYear = 1901;
constexpr std::int32_t lastPillarYear = 2048;

std::string pillarLineOf(const StemBranchNames& pillars)
{
    return pillars.year + "  " + pillars.month + "  " + pillars.day + "  " + pillars.hour + "  ";
}

// 二○二四年 闰二月 初一 子时: the lunar date named as the month cells name its
// day, and the double hour of the moment itself.
std::string lunarLineOf(const LunarDate& lunar, DateTime moment)
{
    return chineseYearNumerals(textFromNumber(lunar.year)) + "年 " + (lunar.isLeap ? "闰" : "") +
        lunarMonthLabelName(lunar.month) + "月 " + lunarDayName(lunar.day) + " " +
        std::string(doubleHourNameOf(hourOf(moment)));
}

} // namespace

DetailPanel detailPanelOf(DateTime moment, std::int32_t gateYear)
{
    DetailPanel panel;
    panel.selectedMoment = moment;
    const std::optional<LunarDate> lunar = solarToLunar(moment);
    panel.converted = lunar.has_value();
    panel.convertedLunar = lunar.value_or(LunarDate{});
    panel.leapMark = isLeapYear(gateYear) ? "闰年" : "";
    panel.momentLine = "公元" + dateTimeText(moment);
    const DateTimeParts day = partsOf(moment);
    panel.eraLine = mainEraText(lunarcal::civilDayOf({day.year, day.month, day.day}));
    panel.tableYear = gateYear >= firstTableYear && gateYear <= lastTableYear;
    if (panel.tableYear)
        panel.signLine = std::string(constellationName(moment)) + "  " + std::string(weekdayName(moment));
    if (gateYear >= firstPillarYear && gateYear <= lastPillarYear) {
        panel.pillarHeader = " 年    月    日    时";
        panel.pillarLine = pillarLineOf(stemBranchNames(moment));
        panel.zodiac = zodiacAnimal(moment);
        panel.lunarLine = panel.converted ? lunarLineOf(panel.convertedLunar, moment) : std::string{};
    }
    return panel;
}
