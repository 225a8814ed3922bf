#include "panel/holiday_line.h"

#include "data/official_days.h"
#include "engine/gbk_text.h"

#include <optional>

namespace {

constexpr std::int32_t labelWidth = 25;

} // namespace

std::string signLineWithHoliday(const std::string& signLine, lunarcal::CivilDate date)
{
    const std::optional<OfficialDay> official = signLine.empty() ? std::nullopt : officialDayOf(date);
    if (!official) {
        return signLine;
    }
    if (official->kind == OfficialDayKind::makeUpWork) {
        return signLine + " 班";
    }
    const std::string named = signLine + " " + std::string{official->holiday} + " 休";
    return gbkWidth(named) <= labelWidth ? named : signLine + " 休";
}
