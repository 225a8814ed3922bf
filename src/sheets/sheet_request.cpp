#include "sheets/sheet_request.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array offeredSheetSizes{1, 2, 4, 6, 8, 10, 12};
constexpr std::int32_t firstCalendarYear = 100;
constexpr std::int32_t lastCalendarYear = 9999;
constexpr int yearSheet = 12;

bool startsInTheCalendar(const SheetRequest& request)
{
    return request.firstYear >= firstCalendarYear && request.firstYear <= lastCalendarYear &&
        request.firstMonth >= 1 && request.firstMonth <= 12;
}

QString yearAndMonth(const SheetPageMonth& month)
{
    return QStringLiteral("%1年%2月").arg(month.year).arg(month.month);
}

// The last month names its year only when it is not the first's, so that a
// run within one year reads "2024年5月—8月".
QString monthsFromTo(const SheetPageMonth& first, const SheetPageMonth& last)
{
    if (first == last)
        return yearAndMonth(first);
    const QString lastText =
        last.year == first.year ? QStringLiteral("%1月").arg(last.month) : yearAndMonth(last);
    return yearAndMonth(first) + QStringLiteral("—") + lastText;
}

} // namespace

bool isOfferedSheetSize(int months)
{
    return std::find(offeredSheetSizes.begin(), offeredSheetSizes.end(), months) != offeredSheetSizes.end();
}

std::vector<SheetPageMonth> sheetPageMonths(const SheetRequest& request)
{
    if (!isOfferedSheetSize(request.months) || !startsInTheCalendar(request))
        return {};
    std::vector<SheetPageMonth> months;
    SheetPageMonth page{request.firstYear, request.months == yearSheet ? 1 : request.firstMonth};
    for (int count = 0; count < request.months && page.year <= lastCalendarYear; ++count) {
        months.push_back(page);
        if (++page.month > 12) {
            ++page.year;
            page.month = 1;
        }
    }
    return months;
}

QString sheetTitle(const SheetRequest& request)
{
    const std::vector<SheetPageMonth> months = sheetPageMonths(request);
    if (months.empty())
        return {};
    if (request.months == yearSheet)
        return QString::number(request.firstYear) + QStringLiteral("年日历");
    return monthsFromTo(months.front(), months.back()) + QStringLiteral("日历");
}
