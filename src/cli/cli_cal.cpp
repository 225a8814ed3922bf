#include "cli_cal.h"

#include "cli_command.h"
#include "cli_display_width.h"
#include "cli_official_days.h"
#include "cli_terminal_style.h"
#include "data/official_days.h"
#include "engine/current_date_time.h"
#include "engine/date_time_parts.h"
#include "engine/date_time_text.h"
#include "engine/lunar_service.h"
#include "engine/month_page.h"

#include <algorithm>
#include <string_view>

namespace {

constexpr int daysPerWeek = 7;
constexpr std::int32_t cellWidth = 6;
// 休 or 班 stand before the day number: " 休 10", " 班  1".
constexpr std::int32_t markWidth = 3;
constexpr std::string_view cellGap = "  ";
constexpr auto lineWidth =
    static_cast<std::int32_t>(daysPerWeek * cellWidth + (daysPerWeek - 1) * cellGap.size());

// The window's header takes the year's name at the 13th, so that a January
// before 立春 keeps the name of the year it still belongs to.
std::string titleLine(YearMonth month)
{
    const DateTime middle = makeDateTime(month.year, month.month, 13);
    const std::string title = std::to_string(month.year) + "年" + std::to_string(month.month) + "月  " +
        stemBranchNames(middle).year + zodiacAnimal(middle) + "年";
    const std::int32_t indent = (lineWidth - displayWidth(title)) / 2;
    return std::string(static_cast<std::size_t>(std::max(0, indent)), ' ') + title;
}

TextColour weekdayColour(int column)
{
    if (column == 0) {
        return TextColour::red;
    }
    return column == daysPerWeek - 1 ? TextColour::blue : TextColour::normal;
}

// Joins seven cells, each padded to the cell width, a gap apart.
class CalendarLine {
public:
    explicit CalendarLine(bool colour)
        : colour_(colour)
    {
    }

    void add(std::string_view text, TextStyle style)
    {
        if (!line_.empty()) {
            line_ += cellGap;
        }
        append(rightAligned(text, cellWidth), style);
    }

    // A cell of a marked day: the mark and the number styled apart.
    void add(std::string_view mark, TextStyle markStyle, std::string_view text, TextStyle style)
    {
        if (!line_.empty()) {
            line_ += cellGap;
        }
        append(rightAligned(mark, markWidth), markStyle);
        append(rightAligned(text, cellWidth - markWidth), style);
    }

    const std::string& text() const { return line_; }

private:
    void append(const std::string& part, TextStyle style) { line_ += colour_ ? styled(part, style) : part; }

    bool colour_;
    std::string line_;
};

std::string weekdayLine(bool colour)
{
    CalendarLine line(colour);
    for (int column = 0; column < daysPerWeek; ++column) {
        line.add(weekdayShortNameOf(column + 1), {weekdayColour(column), false});
    }
    return line.text();
}

struct MonthLayout {
    YearMonth month;
    std::optional<int> today;
};

// An official rest day is marked 休 in red, a make-up workday 班.
void addDayNumber(CalendarLine& numbers, YearMonth month, int day, TextStyle style)
{
    const std::optional<OfficialDay> official = officialDayOf({month.year, month.month, day});
    if (!official) {
        numbers.add(std::to_string(day), style);
        return;
    }
    const bool rest = official->kind == OfficialDayKind::rest;
    numbers.add(rest ? "休" : "班", {rest ? TextColour::red : TextColour::normal, style.reversed},
                std::to_string(day), style);
}

std::string weekLines(const MonthPage& page, const MonthLayout& layout, int firstCell, bool colour)
{
    CalendarLine numbers(colour);
    CalendarLine texts(colour);
    for (int column = 0; column < daysPerWeek; ++column) {
        const MonthCell& cell = page.cells.at(static_cast<std::size_t>(firstCell + column));
        if (cell.day == 0) {
            numbers.add("", {});
            texts.add("", {});
            continue;
        }
        const bool reversed = layout.today == cell.day;
        addDayNumber(numbers, layout.month, cell.day, {weekdayColour(column), reversed});
        texts.add(cell.lunarText,
                  {cell.lunarInk == Ink::Special ? TextColour::red : TextColour::normal, reversed});
    }
    return numbers.text() + '\n' + texts.text() + '\n';
}

std::optional<int> dayOfTodayIn(YearMonth month, const std::optional<lunarcal::CivilDate>& today)
{
    if (!today || today->year != month.year || today->month != month.month) {
        return std::nullopt;
    }
    return today->day;
}

} // namespace

std::string monthCalendarText(YearMonth month, const CalendarLook& look)
{
    const MonthPage page =
        monthPage(month.year, month.month, {}, LunarTextYears::EveryYear);

    MonthLayout layout;
    layout.month = month;
    layout.today = look.colour ? dayOfTodayIn(month, look.today) : std::nullopt;

    std::string text = titleLine(month) + '\n' + weekdayLine(look.colour) + '\n';
    const int usedCells =
        blankCellsBeforeFirst(month.year, month.month) + daysInMonth(month.year, month.month);
    for (int firstCell = 0; firstCell < usedCells; firstCell += daysPerWeek) {
        text += weekLines(page, layout, firstCell, look.colour);
    }
    return text;
}

int runCal(Arguments arguments, std::ostream& out, std::ostream& err)
{
    if (arguments.size() > 1) {
        return reportBadArguments(err, "cal takes at most one argument: YYYY-MM");
    }
    const DateTimeParts now = partsOf(currentDateTime());
    YearMonth month{now.year, now.month};
    if (!arguments.empty()) {
        const std::optional<YearMonth> asked = readYearMonth(arguments[0]);
        if (!asked) {
            return reportBadArguments(err, quoted(arguments[0]) + " is not a month of the form YYYY-MM");
        }
        month = *asked;
    }
    if (!checkYear(err, month.year)) {
        return exitBadArguments;
    }
    reportOfficialDaysProblems(err);
    const CalendarLook look{standardOutputWantsColour(), lunarcal::CivilDate{now.year, now.month, now.day}};
    out << monthCalendarText(month, look);
    return exitSuccess;
}
