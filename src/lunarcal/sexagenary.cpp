#include "lunarcal/sexagenary.h"

#include <array>
#include <string_view>

namespace lunarcal {

namespace {

constexpr std::array<std::string_view, 10> stems{"甲", "乙", "丙", "丁", "戊", "己", "庚", "辛", "壬", "癸"};
constexpr std::array<std::string_view, 12> branches{"子", "丑", "寅", "卯", "辰", "巳",
                                                    "午", "未", "申", "酉", "戌", "亥"};
constexpr std::array<std::string_view, 12> animals{"鼠", "牛", "虎", "兔", "龙", "蛇",
                                                   "马", "羊", "猴", "鸡", "狗", "猪"};

constexpr std::int64_t cycleLength = 60;

// Known anchors of the cycles.
constexpr std::int32_t jiaZiYear = 1984;
constexpr CyclePosition firstMonthOfJiaZiYear = 2;  // 丙寅
constexpr CyclePosition positionOfDayZero = 49;     // the day numbered 0 would be 癸丑

CyclePosition inCycle(std::int64_t value)
{
    const std::int64_t remainder = value % cycleLength;
    return static_cast<CyclePosition>(remainder < 0 ? remainder + cycleLength : remainder);
}

}  // namespace

std::string sexagenaryName(CyclePosition position)
{
    const CyclePosition p = inCycle(position);
    std::string name{stems[static_cast<std::size_t>(p % 10)]};
    name += branches[static_cast<std::size_t>(p % 12)];
    return name;
}

std::string zodiacAnimalOf(CyclePosition position)
{
    return std::string{animals[static_cast<std::size_t>(inCycle(position) % 12)]};
}

CyclePosition yearCyclePosition(std::int32_t pillarYear)
{
    return inCycle(std::int64_t{pillarYear} - jiaZiYear);
}

CyclePosition monthCyclePosition(std::int32_t pillarYear, std::int32_t solarMonth)
{
    return inCycle(12 * (std::int64_t{pillarYear} - jiaZiYear) + solarMonth + firstMonthOfJiaZiYear);
}

CyclePosition dayCyclePosition(CivilDay day)
{
    return inCycle(std::int64_t{day} + positionOfDayZero);
}

CyclePosition hourCyclePosition(CyclePosition stemDay, std::int32_t hour)
{
    // Days of stems 甲 and 己 open with 甲子, 乙 and 庚 with 丙子, and so on:
    // the stem of the 子 hour advances by two with each stem of the day.
    const std::int64_t branch = ((std::int64_t{hour} + 1) / 2) % 12;
    return inCycle(12 * (inCycle(stemDay) % 5) + branch);
}

}  // namespace lunarcal
