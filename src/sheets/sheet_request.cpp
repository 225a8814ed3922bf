#include "sheets/sheet_request.h"

#include "sheets/month_sheet_plan.h"

namespace {

constexpr std::int32_t firstCalendarYear = 100;
constexpr std::int32_t lastCalendarYear = 9999;
constexpr int yearSheet = 12;

bool startsInTheCalendar(const SheetRequest& request)
{
    return request.firstYear >= firstCalendarYear && request.firstYear <= lastCalendarYear &&
        request.firstMonth >= 1 && request.firstMonth <= 12;
}

} // namespace

std::vector<SheetPageMonth> sheetPageMonths(const SheetRequest& request)
{
    if (!templateForMonths(request.months) || !startsInTheCalendar(request))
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
    switch (request.months) {
    case 1:
        return QString::number(request.firstMonth) + QStringLiteral("月日历");
    case 8:
    case 10:
        return QString::number(request.months) + QStringLiteral("个月日历");
    case yearSheet:
        return QString::number(request.firstYear) + QStringLiteral("年日历");
    default:
        return {};
    }
}

QString sheetDocumentName(const SheetRequest& request)
{
    const QString title = sheetTitle(request);
    return title.isEmpty() ? QString::number(request.months) + QStringLiteral("个月日历") : title;
}
