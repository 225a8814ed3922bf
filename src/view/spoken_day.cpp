#include "view/spoken_day.h"

#include "data/day_facts.h"
#include "engine/date_time_text.h"

#include <QStringList>

#include <string_view>

namespace {

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

void addPart(QStringList& parts, std::string_view text, std::string_view suffix = {})
{
    if (!text.empty())
        parts << fromUtf8(text) + fromUtf8(suffix);
}

// The rest day or make-up workday the cell marks, named by its holiday
// unless a festival already said it: "国庆节 休" on 1 and 2 October alike.
void addOfficialDay(QStringList& parts, const MonthCell& cell, const DayFacts& facts)
{
    if (cell.officialMark == OfficialMark::None)
        return;
    if (!facts.holidayName.empty() && !parts.contains(fromUtf8(facts.holidayName)))
        parts << fromUtf8(facts.holidayName);
    parts << (cell.officialMark == OfficialMark::Rest ? QStringLiteral("休") : QStringLiteral("班"));
}

// The user's remembered days the cell marks, by name: "纪念日：妈妈生日、结婚纪念日".
void addRememberedDays(QStringList& parts, const MonthCell& cell)
{
    if (cell.rememberedNames.empty())
        return;
    QStringList names;
    for (const std::string& name : cell.rememberedNames)
        names << fromUtf8(name);
    parts << QStringLiteral("纪念日：") + names.join(u'、');
}

// What the lunar text line stands for, said in full: the cell shows one of
// these cut to its width, the ear gets all of them.
void addLunarParts(QStringList& parts, const DayFacts& facts)
{
    if (!facts.lunar.empty())
        parts << QStringLiteral("农历") + fromUtf8(facts.lunar);
    for (const QString& festival : fromUtf8(facts.festival).split(u' ', Qt::SkipEmptyParts))
        parts << festival;
    addPart(parts, facts.term);
}

void addAlmanacParts(QStringList& parts, const MonthCell& cell)
{
    addPart(parts, cell.pillar, "日");
    if (cell.officer)
        addPart(parts, cell.officer->name, "日");
    if (cell.mansion)
        addPart(parts, cell.mansion->name, "宿");
}

} // namespace

QString spokenMonthName(const MonthPage& page)
{
    return QStringLiteral("%1年%2月").arg(page.year).arg(page.month);
}

QString spokenWeekdayName(std::int32_t column)
{
    return fromUtf8(weekdayNameOf(column + 1));
}

QString spokenDayName(const MonthPage& page, const MonthCell& cell, std::int32_t today)
{
    if (cell.day == 0)
        return QStringLiteral("空白");
    QStringList parts{QStringLiteral("%1年%2月%3日").arg(page.year).arg(page.month).arg(cell.day),
                      spokenWeekdayName(cell.column)};
    if (cell.day == today)
        parts << QStringLiteral("今天");
    const DayFacts facts = dayFactsOf({page.year, page.month, cell.day});
    // Outside 1881-01-30 .. 2060-12-31 the cell shows no lunar text, and
    // nothing of it is said either.
    if (!cell.lunarText.empty())
        addLunarParts(parts, facts);
    addOfficialDay(parts, cell, facts);
    addRememberedDays(parts, cell);
    addAlmanacParts(parts, cell);
    return parts.join(u' ');
}
