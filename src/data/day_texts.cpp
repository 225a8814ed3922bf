#include "data/day_texts.h"

#include "engine/date_time_parts.h"
#include "engine/date_time_text.h"

namespace {

// 2024-02-10, as varnadel-cli writes a date.
std::string dateText(const lunarcal::CivilDate& date)
{
    return dateTimeText(makeDateTime(date.year, date.month, date.day)).substr(0, 10);
}

void addPart(std::string& line, std::string_view separator, const std::string& part)
{
    if (part.empty()) {
        return;
    }
    if (!line.empty()) {
        line += separator;
    }
    line += part;
}

std::string nextTermText(const DayFacts& facts)
{
    return facts.nextTerm.empty() ? std::string{}
                                  : "距" + facts.nextTerm + daysText(facts.daysToNextTerm) + "天";
}

// 距中秋节还有5天
std::string nextHolidayText(const DayFacts& facts)
{
    if (!facts.nextHoliday) {
        return {};
    }
    return "距" + facts.nextHoliday->holiday + "还有" + std::to_string(facts.nextHoliday->days) + "天";
}

} // namespace

std::string daysText(const std::optional<std::int32_t>& days)
{
    return days ? std::to_string(*days) : std::string{};
}

std::string dayLine(const lunarcal::CivilDate& date, const DayFacts& facts)
{
    std::string line = dateText(date);
    addPart(line, " ", facts.weekday);
    addPart(line, " ", facts.ganzhi + facts.animal + "年" + facts.lunar);
    addPart(line, " ", facts.festival);
    addPart(line, " ", facts.term);
    addPart(line, " ", facts.holiday);
    addPart(line, " ", nextTermText(facts));
    return line;
}

std::string dayTooltip(const lunarcal::CivilDate& date, const DayFacts& facts)
{
    std::string tooltip = dateText(date) + " " + facts.weekday;
    addPart(tooltip, "\n", "农历" + facts.lunar + " " + facts.ganzhi + facts.animal + "年");
    addPart(tooltip, "\n", facts.festival);
    addPart(tooltip, "\n", facts.term.empty() ? "" : "节气：" + facts.term);
    addPart(tooltip, "\n", facts.holiday.empty() ? "" : facts.holiday + "：" + facts.holidayName);
    addPart(tooltip, "\n", nextHolidayText(facts));
    addPart(tooltip, "\n", facts.unannouncedNotice);
    addPart(tooltip, "\n",
            facts.nextTerm.empty()
                ? ""
                : "下一节气：" + facts.nextTerm + "，还有" + daysText(facts.daysToNextTerm) + "天");
    return tooltip;
}
