#include "engine/era_text.h"

#include "engine/chinese_numerals.h"
#include "engine/lunar_day_name.h"

std::string eraYearText(std::int32_t year)
{
    return (year == 1 ? std::string{"元"} : chineseNumerals(year)) + "年";
}

std::string eraMonthText(const ReignEra& era, std::int32_t month, bool isLeap)
{
    if (era.reckoning != EraReckoning::lunar) {
        return chineseNumerals(month) + "月";
    }
    return (isLeap ? "闰" : "") + (month == 1 ? std::string{"正"} : chineseNumerals(month)) + "月";
}

std::string eraDayNumberText(const ReignEra& era, std::int32_t day)
{
    return era.reckoning == EraReckoning::lunar ? lunarDayName(day) : chineseNumerals(day) + "日";
}

std::string eraDayText(const EraDay& eraDay)
{
    const ReignEra& era = *eraDay.era;
    const bool nameHoldsDynasty = era.dynasty.ends_with(era.era);
    return std::string{nameHoldsDynasty ? std::string_view{} : era.dynasty} + std::string{era.era} +
           eraYearText(eraDay.date.year) + eraMonthText(era, eraDay.date.month, eraDay.date.isLeap) +
           eraDayNumberText(era, eraDay.date.day);
}

std::string mainEraText(lunarcal::CivilDay day)
{
    const std::vector<EraDay> eraDays = eraDaysOf(day);
    return eraDays.empty() ? std::string{} : eraDayText(eraDays.front());
}
