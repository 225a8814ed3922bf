#include "model/sign_line.h"

#include "data/official_days.h"
#include "engine/gbk_text.h"

#include <optional>

namespace {

constexpr std::int32_t labelWidth = 25;

// The holiday's parts after the sign line, the fullest first.
std::vector<std::string> holidayForms(const std::string& signLine, lunarcal::CivilDate date)
{
    const std::optional<OfficialDay> official = signLine.empty() ? std::nullopt : officialDayOf(date);
    if (!official)
        return {""};
    if (official->kind == OfficialDayKind::makeUpWork)
        return {" 班"};
    std::string named(" ");
    named.append(official->holiday).append(" 休");
    return {named, " 休"};
}

std::string joinedNames(const std::vector<std::string>& names, std::size_t count)
{
    std::string joined = names.front();
    for (std::size_t index = 1; index < count; ++index)
        joined.append("、").append(names[index]);
    if (count < names.size())
        joined += "等" + std::to_string(names.size()) + "个";
    return joined;
}

// The remembered days' parts, the fullest first: every name, then fewer
// names with the count, then (of several days) the count alone.
std::vector<std::string> nameForms(const std::vector<std::string>& names)
{
    std::vector<std::string> forms;
    for (std::size_t count = names.size(); count >= 1; --count)
        forms.push_back(joinedNames(names, count));
    if (names.size() > 1)
        forms.push_back(std::to_string(names.size()) + "个纪念日");
    return forms;
}

} // namespace

std::string signLineWithHoliday(const std::string& signLine, lunarcal::CivilDate date,
                                const std::vector<std::string>& rememberedNames)
{
    const std::vector<std::string> holidays = holidayForms(signLine, date);
    if (rememberedNames.empty()) {
        for (const std::string& holiday : holidays) {
            if (gbkWidth(signLine + holiday) <= labelWidth)
                return signLine + holiday;
        }
        return signLine + holidays.back();
    }
    const std::string separator = signLine.empty() ? "" : " ";
    // The cell shows the holiday's mark; the panel may leave it to the names.
    std::vector<std::string> beforeNames = holidays;
    if (!beforeNames.back().empty())
        beforeNames.push_back("");
    for (const std::string& names : nameForms(rememberedNames)) {
        for (const std::string& holiday : beforeNames) {
            const std::string line = signLine + holiday + separator + names;
            if (gbkWidth(line) <= labelWidth)
                return line;
        }
    }
    // One name too long for the line: its beginning.
    const std::string before = signLine + separator;
    const std::string ellipsis = "…";
    return before + gbkLeft(rememberedNames.front(), labelWidth - gbkWidth(before) - gbkWidth(ellipsis)) + ellipsis;
}
