#include "panel/model_update.h"

#include "engine/date_time_parts.h"
#include "engine/lunar_service.h"
#include "engine/real_to_integer.h"
#include "panel/keyboard_moves.h"

#include <optional>

namespace {

constexpr double yearTolerance = 1e-7;

bool isCalendarYear(double number)
{
    return number - firstDateTimeYear >= -yearTolerance && number - lastDateTimeYear <= yearTolerance;
}

// The moment the boxes name: a Gregorian date, or the Gregorian day of a lunar
// date (a day past the month's end being its last day), at the time of day.
DateTime momentOfEntry(const EntryDate& date, InputMode mode, std::int32_t hour, std::int32_t minute)
{
    if (mode == InputMode::Gregorian)
        return makeDateTime(date.year, date.month, date.day, hour, minute);
    const DateTimeParts day = partsOf(lunarToSolar(date.year, date.month, date.day, date.isLeap));
    return makeDateTime(day.year, day.month, day.day, hour, minute);
}

DateTime atTimeOf(DateTime day, DateTime moment)
{
    const DateTimeParts date = partsOf(day);
    const DateTimeParts time = partsOf(moment);
    return makeDateTime(date.year, date.month, date.day, time.hour, time.minute);
}

class Updater {
public:
    explicit Updater(const WindowModel& model)
        : model_(model)
    {
    }

    WindowModel operator()(const DayPressed& press) const
    {
        if (press.day < 1 || press.day > daysInMonth(press.year, press.month))
            return model_;
        return withMoment(atTimeOf(makeDateTime(press.year, press.month, press.day), model_.selectedMoment));
    }

    WindowModel operator()(const BoxTyped& typed) const
    {
        if (typed.field == EntryField::Year && !isCalendarYear(typed.number))
            return model_;
        const std::int32_t number = truncateToInt32(typed.number);
        EntryDate date = entryDateOf(model_.selectedMoment, model_.inputMode);
        std::int32_t hour = hourOf(model_.selectedMoment);
        std::int32_t minute = minuteOf(model_.selectedMoment);
        switch (typed.field) {
        case EntryField::Year:
            date.year = number;
            break;
        case EntryField::Month:
            date.month = number;
            break;
        case EntryField::Day:
            date.day = number;
            break;
        case EntryField::Hour:
            hour = number;
            break;
        case EntryField::Minute:
            minute = number;
            break;
        }
        return withMoment(momentOfEntry(date, model_.inputMode, hour, minute));
    }

    WindowModel operator()(const KeyPressed& key) const
    {
        const std::optional<DateTime> day = dayAfterKey(key.key, model_.selectedMoment, key.today);
        return day ? withMoment(atTimeOf(*day, model_.selectedMoment)) : model_;
    }

    WindowModel operator()(const WheelTurned& wheel) const
    {
        return withMoment(atTimeOf(dayMonthsAway(model_.selectedMoment, -wheel.notches), model_.selectedMoment));
    }

    WindowModel operator()(const InputModeChosen& chosen) const
    {
        WindowModel next = model_;
        next.inputMode = chosen.mode;
        return next;
    }

    WindowModel operator()(const LeapTickSet& tick) const
    {
        if (model_.inputMode != InputMode::Lunar)
            return model_;
        EntryDate date = entryDateOf(model_.selectedMoment, InputMode::Lunar);
        date.isLeap = tick.ticked;
        return withMoment(momentOfEntry(date, InputMode::Lunar, hourOf(model_.selectedMoment),
                                        minuteOf(model_.selectedMoment)));
    }

    WindowModel operator()(const OptionSet& set) const
    {
        WindowModel next = model_;
        switch (set.option) {
        case DisplayOption::StemBranch:
            next.options.stemBranch = set.on;
            break;
        case DisplayOption::Officer:
            next.options.officer = set.on;
            break;
        case DisplayOption::Mansion:
            next.options.mansion = set.on;
            break;
        }
        return next;
    }

    WindowModel operator()(const SheetSizeChosen& size) const
    {
        WindowModel next = model_;
        next.sheetMonths = size.months;
        return next;
    }

private:
    WindowModel withMoment(DateTime moment) const
    {
        WindowModel next = model_;
        next.selectedMoment = moment;
        return next;
    }

    const WindowModel& model_;
};

} // namespace

EntryDate entryDateOf(DateTime moment, InputMode mode)
{
    LunarDate lunar;
    if (mode == InputMode::Lunar && solarToLunar(moment, lunar) == 1)
        return {lunar.year, lunar.month, lunar.day, lunar.isLeap};
    const DateTimeParts date = partsOf(moment);
    return {date.year, date.month, date.day, false};
}

WindowModel update(const WindowModel& model, const WindowEvent& event)
{
    return std::visit(Updater(model), event);
}

bool optionIsOn(const DisplayOptions& options, DisplayOption option)
{
    switch (option) {
    case DisplayOption::StemBranch:
        return options.stemBranch;
    case DisplayOption::Officer:
        return options.officer;
    case DisplayOption::Mansion:
        return options.mansion;
    }
    return false;
}
