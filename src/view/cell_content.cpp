#include "view/cell_content.h"

#include "core/app_state.h"
#include "engine/date_time_parts.h"
#include "engine/day_mansion.h"
#include "engine/day_officer.h"
#include "engine/lunar_cell_text.h"
#include "engine/lunar_service.h"

bool isAlmanacYear(std::int32_t year)
{
    return year >= 1901 && year <= 2048;
}

namespace {

void fetchAlmanacMarks(AppState& state, CellContent& content, const DisplayOptions& options)
{
    const std::int32_t day = content.day;
    state.cellPillarText = stemBranchNames(makeDateTime(state.viewYear, state.viewMonth, day)).day;
    content.pillar = state.cellPillarText;
    if (options.officer) {
        state.cellMarkText = dayOfficer(state, state.viewYear, state.viewMonth, day);
        content.officer = state.cellMarkText;
        content.officerAuspicious = isAuspiciousOfficer(content.officer);
    }
    if (options.mansion) {
        state.cellMarkText = dayMansion(state, state.viewYear, state.viewMonth, day);
        content.mansion = state.cellMarkText;
        content.mansionAuspicious = isAuspiciousMansion(state, state.mansionIndex);
    }
}

} // namespace

CellContent fetchCellContent(AppState& state, std::int32_t day, const DisplayOptions& options)
{
    CellContent content;
    content.day = day;
    content.almanacYear = isAlmanacYear(state.viewYear);
    if (content.almanacYear)
        fetchAlmanacMarks(state, content, options);
    state.cellText = lunarCellText(state, day);
    content.lunarText = state.cellText;
    return content;
}
