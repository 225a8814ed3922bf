#include "remembered/marked_month_page.h"

#include "data/official_month_page.h"
#include "remembered/remembered_month_page.h"

MonthPage markedMonthPage(std::int32_t year, std::int32_t month,
                          const DisplayOptions& options, std::span<const RememberedDay> rememberedDays)
{
    return withRememberedDays(withOfficialDays(monthPage(year, month, options)), rememberedDays);
}
