#include "data/official_month_page.h"

#include "data/official_days.h"

#include <optional>

MonthPage withOfficialDays(MonthPage page)
{
    for (MonthCell& cell : page.cells) {
        if (cell.day == 0) {
            continue;
        }
        const std::optional<OfficialDay> official = officialDayOf({page.year, page.month, cell.day});
        if (official) {
            cell.officialMark =
                official->kind == OfficialDayKind::rest ? OfficialMark::Rest : OfficialMark::MakeUpWork;
        }
    }
    return page;
}
