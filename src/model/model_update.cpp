/*
 * Turns a window event into the next window model. update visits the event with an Updater, which
 * copies the current model and changes only what that event concerns; textPanelAfter then decides
 * whether the panel switches to advice. Moment changes mostly go through withMoment, which also
 * sets the leap tick from the new day and puts 0 in the term box. A lunar entry becomes a
 * Gregorian day through the lunar service before its moment is built, and selected moments are
 * kept to the minute.
 */
#include "model/model_update.h"

#include "engine/date_time_parts.h"
#include "engine/lunar_service.h"
#include "engine/real_to_integer.h"
#include "model/month_keys.h"

#include <algorithm>

namespace {

// A typed year a hair beyond the range through floating input still counts, for example
// lastDateTimeYear + 1e-8.
constexpr double yearTolerance = 1e-7;

bool isCalendarYear(double number)
{
    // The real number is tested before truncation, so a fractional year within range passes and is
    // truncated later.
    return number - firstDateTimeYear >= -yearTolerance && number - lastDateTimeYear <= yearTolerance;
}

// The moment the boxes name: a Gregorian date, or the Gregorian day of a lunar
// date (a day past the month's end being its last day), at the time of day.
DateTime momentOfEntry(const EntryDate& date, InputMode mode, std::int32_t hour, std::int32_t minute)
{
    if (mode == InputMode::Gregorian)
        return makeDateTime(date.year, date.month, date.day, hour, minute);
    // The lunar date is first turned into a Gregorian day, whose date parts then take the entered
    // time.
    const DateTimeParts day = partsOf(lunarToSolar(date.year, date.month, date.day, date.isLeap));
    return makeDateTime(day.year, day.month, day.day, hour, minute);
}

// Keeps the selection's time of day when a day is chosen by press, key or wheel.
DateTime atTimeOf(DateTime day, DateTime moment)
{
    const DateTimeParts date = partsOf(day);
    const DateTimeParts time = partsOf(moment);
    return makeDateTime(date.year, date.month, date.day, time.hour, time.minute);
}

// Rebuilding from parts drops seconds and anything smaller.
DateTime toTheMinute(DateTime moment)
{
    const DateTimeParts parts = partsOf(moment);
    return makeDateTime(parts.year, parts.month, parts.day, parts.hour, parts.minute);
}

// The moment's own leap flag: the tick a day chosen any other way than by
// typing brings.
bool leapFlagOf(DateTime moment)
{
    return entryDateOf(moment, InputMode::Lunar).isLeap;
}

class Updater {
public:
    explicit Updater(const WindowModel& model)
        : model_(model)
    {
    }

    WindowModel operator()(const WindowOpened& opened) const
    {
        WindowModel next = withMoment(toTheMinute(opened.now));
        // today is the rounded moment, so by day number it equals the selection.
        next.today = next.selectedMoment;
        next.options = opened.options;
        next.notices = opened.notices;
        return next;
    }

    WindowModel operator()(const DateChanged& changed) const
    {
        const DateTime now = toTheMinute(changed.now);
        // The same day as before leaves the model unchanged.
        if (dayNumberOf(now) == dayNumberOf(model_.today))
            return model_;
        // The selection follows the new date only if it was on today; otherwise the user's chosen
        // day stays.
        const bool todaySelected = dayNumberOf(model_.selectedMoment) == dayNumberOf(model_.today);
        WindowModel next = todaySelected ? withMoment(now) : model_;
        next.today = now;
        return next;
    }

    WindowModel operator()(const RememberedDaysRead& read) const
    {
        WindowModel next = model_;
        next.rememberedDays = read.days;
        next.rememberedDaysProblem = read.folderProblem;
        return next;
    }

    WindowModel operator()(const DayPressed& press) const
    {
        // A day outside the pressed month is ignored.
        if (press.day < 1 || press.day > daysInMonth(press.year, press.month))
            return model_;
        return withMoment(atTimeOf(makeDateTime(press.year, press.month, press.day), model_.selectedMoment));
    }

    WindowModel operator()(const BoxTyped& typed) const
    {
        // Only the year is range-checked here; the other fields reach makeDateTime as typed.
        if (typed.field == EntryField::Year && !isCalendarYear(typed.number))
            return model_;
        const std::int32_t number = truncateToInt32(typed.number);
        // The fields are those of the current mode, so in lunar mode the number replaces the lunar
        // year, month or day.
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
        if (model_.inputMode == InputMode::Gregorian)
            return withMoment(momentOfEntry(date, InputMode::Gregorian, hour, minute));
        // The tick stays the user's while the boxes are typed in.
        date.isLeap = model_.leapTicked;
        WindowModel next = withMoment(momentOfEntry(date, InputMode::Lunar, hour, minute));
        // withMoment sets the tick from the day, so the user's tick is put back afterwards.
        next.leapTicked = model_.leapTicked;
        return next;
    }

    WindowModel operator()(const KeyPressed& key) const
    {
        return withMoment(atTimeOf(dayAfterKey(key.key, model_.selectedMoment, model_.today), model_.selectedMoment));
    }

    WindowModel operator()(const WheelTurned& wheel) const
    {
        // Minus the notches is passed as the month offset.
        return withMoment(atTimeOf(dayMonthsAway(model_.selectedMoment, -wheel.notches), model_.selectedMoment));
    }

    WindowModel operator()(const InputModeChosen& chosen) const
    {
        WindowModel next = model_;
        next.inputMode = chosen.mode;
        // Switching mode shows the selection's own leap flag.
        next.leapTicked = leapFlagOf(model_.selectedMoment);
        return next;
    }

    WindowModel operator()(const LeapTickSet& tick) const
    {
        // The tick has an effect only in lunar mode.
        if (model_.inputMode != InputMode::Lunar)
            return model_;
        EntryDate date = entryDateOf(model_.selectedMoment, InputMode::Lunar);
        date.isLeap = tick.ticked;
        // The moment is rebuilt from the same lunar date with the new flag, keeping hour and
        // minute.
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

    WindowModel operator()(const SolarTermTyped& typed) const
    {
        WindowModel next = model_;
        // Truncated, then held to 1..24: 30 gives 24 and 0 gives 1.
        next.solarTermNumber = std::clamp(truncateToInt32(typed.number), 1, 24);
        return next;
    }

    WindowModel operator()(const LogoPressed& pressed) const
    {
        WindowModel next = withTextPanel(TextPanelContent::TitleAndMoment);
        next.pressedMoment = pressed.now;
        return next;
    }

    WindowModel operator()(const WordmarkPressed&) const
    {
        return withTextPanel(TextPanelContent::MakerGreeting);
    }

    WindowModel operator()(const OptionsNotKept& notKept) const
    {
        WindowModel next = model_;
        next.optionsKept = false;
        next.notices.push_back("显示选项不会保存（" + notKept.reason + "），在本次运行中仍然有效");
        return next;
    }

private:
    // The next model at `moment`: its leap tick is the day's own, and the
    // term box names the new half-month's term again.
    WindowModel withMoment(DateTime moment) const
    {
        WindowModel next = model_;
        next.selectedMoment = moment;
        next.leapTicked = leapFlagOf(moment);
        // 0 lies outside the 1..24 that a typed term number is held to.
        next.solarTermNumber = 0;
        return next;
    }

    // A picture's text replaces the whole panel, the notices with it.
    WindowModel withTextPanel(TextPanelContent content) const
    {
        WindowModel next = model_;
        next.textPanel = content;
        next.notices.clear();
        return next;
    }

    // A reference, so an Updater must not outlive the model it was given; update uses a temporary
    // one.
    const WindowModel& model_;
};

// A new day or a changed option brings the day's advice while an advice
// option is on; otherwise the panel keeps what it holds.
TextPanelContent textPanelAfter(const WindowModel& before, const WindowModel& after)
{
    // Days are compared by day number, so a change of time alone brings no advice.
    const bool dayChanged = dayNumberOf(before.selectedMoment) != dayNumberOf(after.selectedMoment);
    const bool optionsChanged = before.options != after.options;
    // For example, turning on the officer option on the same day brings Advice; with both advice
    // options off, the panel keeps its content.
    if (asksForAdvice(after.options) && (dayChanged || optionsChanged))
        return TextPanelContent::Advice;
    return after.textPanel;
}

} // namespace

EntryDate entryDateOf(DateTime moment, InputMode mode)
{
    // In Gregorian mode, or when solarToLunar gives no date, the Gregorian parts are used with
    // isLeap false.
    if (const std::optional<LunarDate> lunar = mode == InputMode::Lunar ? solarToLunar(moment) : std::nullopt)
        return {lunar->year, lunar->month, lunar->day, lunar->isLeap};
    const DateTimeParts date = partsOf(moment);
    return {date.year, date.month, date.day, false};
}

WindowModel update(const WindowModel& model, const WindowEvent& event)
{
    WindowModel next = std::visit(Updater(model), event);
    // The panel is decided after every event by comparing the old and new models.
    next.textPanel = textPanelAfter(model, next);
    return next;
}

bool asksForAdvice(const DisplayOptions& options)
{
    return options.officer || options.mansion;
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
    // Reached only by a value outside the three handled options.
    return false;
}
