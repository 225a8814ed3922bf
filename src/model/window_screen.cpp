#include "model/window_screen.h"

#include "data/holiday_countdown.h"
#include "engine/almanac_tables.h"
#include "engine/date_time_parts.h"
#include "engine/date_time_text.h"
#include "engine/day_mansion.h"
#include "engine/day_officer.h"
#include "engine/detail_names.h"
#include "engine/lunar_service.h"
#include "model/program_texts.h"
#include "model/sign_line.h"
#include "remembered/marked_month_page.h"

#include <algorithm>
#include <optional>

namespace {

const std::string separator(28, '=');

// The almanac breaks its lines as its texts were written, CR LF; the panel
// wants one line break for each.
std::string panelLines(std::string_view almanacText)
{
    std::string text{almanacText};
    std::erase(text, '\r');
    return text;
}

EntryBoxes entryBoxesOf(const WindowModel& model, const DetailPanel& panel)
{
    EntryBoxes boxes;
    boxes.date = entryDateOf(model.selectedMoment, model.inputMode);
    boxes.hour = hourOf(model.selectedMoment);
    boxes.minute = minuteOf(model.selectedMoment);
    boxes.dayLimit = model.inputMode == InputMode::Lunar
        ? lunarMonthLength(boxes.date.year, boxes.date.month, boxes.date.isLeap)
        : daysInMonth(boxes.date.year, boxes.date.month);
    boxes.leapTicked = panel.converted && panel.convertedLunar.isLeap;
    return boxes;
}

std::string adviceOf(const WindowModel& model)
{
    const DateTimeParts day = partsOf(model.selectedMoment);
    if ((!model.options.officer && !model.options.mansion) || !isAlmanacYear(day.year))
        return {};
    const std::optional<DayOfficer> officer = dayOfficer(day.year, day.month, day.day);
    const DayMansion mansion = dayMansion(day.year, day.month, day.day);
    return adviceText(officer ? officer->officerIndex : 0, mansion.mansionIndex);
}

// The term the user looked up, or the selected half-month's own.
SolarTermLine solarTermLineOf(const WindowModel& model, bool shown)
{
    if (!shown)
        return {};
    const DateTimeParts day = partsOf(model.selectedMoment);
    const std::int32_t number =
        model.solarTermNumber != 0 ? model.solarTermNumber : halfMonthTermNumber(day.month, day.day);
    return {true, number, solarTermLabel(day.year, number)};
}

std::int32_t markedTodayOf(const WindowModel& model)
{
    const DateTimeParts shown = partsOf(model.selectedMoment);
    const DateTimeParts now = partsOf(model.today);
    if (now.year != shown.year || now.month != shown.month || now.day == shown.day)
        return 0;
    return now.day;
}

std::string contentOf(const WindowModel& model)
{
    switch (model.textPanel) {
    case TextPanelContent::About:
        return std::string(aboutText);
    case TextPanelContent::Advice:
        return adviceOf(model);
    case TextPanelContent::TitleAndMoment:
        return windowTitleText() + '\n' + dateTimeText(model.pressedMoment);
    case TextPanelContent::MakerGreeting:
        return "欢迎访问 " + std::string(makerAddress);
    }
    return {};
}

// Today's countdown to the next statutory holiday, and a quiet word when the
// shown month's year has no announced arrangement yet: what a family plans
// by, above the day's advice or the about text.
std::string planningLinesOf(const WindowModel& model)
{
    std::string lines;
    const DateTimeParts today = partsOf(model.today);
    if (const std::optional<HolidayCountdown> next = nextHoliday({today.year, today.month, today.day}))
        lines += "距" + next->holiday + "还有" + std::to_string(next->days) + "天\n";
    if (const std::string notice = unannouncedYearNotice(yearOf(model.selectedMoment)); !notice.empty())
        lines += notice + "\n";
    return lines.empty() ? lines : lines + "\n";
}

std::string folderNoticeOf(const FolderProblem& problem)
{
    const std::string folder = "纪念日文件夹 " + problem.folder.string();
    const std::string unshown = "，纪念日暂未显示";
    switch (problem.kind) {
    case FolderProblem::Kind::unreadable:
        return folder + " 无法读取（" + problem.systemReason + "）" + unshown;
    case FolderProblem::Kind::notAFolder:
        return folder + " 不是文件夹" + unshown;
    case FolderProblem::Kind::danglingLink:
        return folder + " 无法读取：链接 " + problem.link.string() + " 指向的 " + problem.target.string() +
            " 不存在（同步的文件夹未挂载？）" + unshown;
    }
    return folder + unshown;
}

std::string textPanelOf(const WindowModel& model)
{
    // A picture's text stands alone in the panel.
    const bool pictureText =
        model.textPanel == TextPanelContent::TitleAndMoment || model.textPanel == TextPanelContent::MakerGreeting;
    std::string text = pictureText ? std::string() : planningLinesOf(model);
    for (const std::string& notice : model.notices)
        text += notice + "\n\n";
    if (model.rememberedDaysProblem && !pictureText)
        text += folderNoticeOf(*model.rememberedDaysProblem) + "\n\n";
    return text + contentOf(model);
}

DetailLines detailLinesOf(const WindowModel& model, const MonthPage& page)
{
    const EntryDate typed = entryDateOf(model.selectedMoment, model.inputMode);
    // The year as the boxes write it decides which parts the panel names.
    DetailLines detail{detailPanelOf(model.selectedMoment, typed.year), {}};
    const DateTimeParts day = partsOf(model.selectedMoment);
    if (const MonthCell* selected = page.cellOfDay(day.day))
        detail.rememberedNames = selected->rememberedNames;
    detail.panel.signLine =
        signLineWithHoliday(detail.panel.signLine, {day.year, day.month, day.day}, detail.rememberedNames);
    return detail;
}

} // namespace

WindowScreen screenOf(const WindowModel& model)
{
    WindowScreen screen;
    const DateTimeParts day = partsOf(model.selectedMoment);
    screen.page = markedMonthPage(day.year, day.month, model.options, daysOf(model.rememberedDays));
    screen.detail = detailLinesOf(model, screen.page);
    screen.boxes = entryBoxesOf(model, screen.detail.panel);
    screen.selectedDay = day.day;
    screen.markedToday = markedTodayOf(model);
    screen.textPanel = textPanelOf(model);
    screen.solarTerm = solarTermLineOf(model, screen.detail.panel.tableYear);
    return screen;
}

std::string adviceText(int officer, int mansion)
{
    const std::string officerLines =
        officer >= 1 && officer <= officerCount ? panelLines(officerAdviceText(officer)) : std::string{};
    const std::string verse = mansion >= 1 && mansion <= mansionCount ? std::string{mansionVerse(mansion)} : std::string{};
    return officerLines + '\n' + separator + '\n' + verse;
}

std::string solarTermLabel(std::int32_t year, std::int32_t number)
{
    const DateTime moment = solarTermMoment(year, std::clamp(number, 1, 24));
    return dateTimeText(moment) + " " + solarTermNameOnDay(moment);
}
