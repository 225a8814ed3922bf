#include "remembered/day_rule_text.h"

#include "engine/lunar_day_name.h"
#include "engine/lunar_month_name.h"

std::string ruleText(const DayRule& rule)
{
    if (rule.calendar == DayCalendar::gregorian)
        return "公历" + std::to_string(rule.month) + "月" + std::to_string(rule.day) + "日";
    return std::string{"农历"} + (rule.leapMonth ? "闰" : "") + std::string{lunarMonthNameOf(rule.month)} + "月" +
        lunarDayName(rule.day);
}

std::string ruleTextSince(const DayRule& rule)
{
    return ruleText(rule) + "（" + std::to_string(rule.firstYear) + "年起）";
}
