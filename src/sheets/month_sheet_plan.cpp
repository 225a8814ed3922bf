#include "sheets/month_sheet_plan.h"

#include <QFile>

std::optional<SheetTemplateKind> templateForMonths(int months)
{
    switch (months) {
    case 1:
    case 2:
        return SheetTemplateKind::TwoRow;
    case 4:
    case 6:
        return SheetTemplateKind::FourRow;
    case 8:
    case 10:
    case 12:
        return SheetTemplateKind::SevenRow;
    default:
        return std::nullopt;
    }
}

QByteArray embeddedTemplate(SheetTemplateKind kind)
{
    const auto resource = [kind] {
        switch (kind) {
        case SheetTemplateKind::TwoRow:
            return QStringLiteral(":/templates/twoRowSheet.json");
        case SheetTemplateKind::FourRow:
            return QStringLiteral(":/templates/fourRowSheet.json");
        case SheetTemplateKind::SevenRow:
            break;
        }
        return QStringLiteral(":/templates/sevenRowSheet.json");
    }();
    QFile file(resource);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString sheetTitle(int months, const QString& yearText, const QString& monthText)
{
    switch (months) {
    case 1:
        return monthText + QStringLiteral("月日历");
    case 8:
    case 10:
        return QString::number(months) + QStringLiteral("个月日历");
    case 12:
        return yearText + QStringLiteral("年日历");
    default:
        return {};
    }
}

SheetCell pageCell(int months, int page)
{
    if (months == 1)
        return {1, 1};
    if (months == 2)
        return {page, 1};
    return {(page + 1) / 2 + 1, page % 2 == 1 ? 1 : 4};
}

int firstMonthOf(int months, int monthBoxMonth)
{
    return months == 12 ? 1 : monthBoxMonth;
}

bool runsOnMonthByMonth(int months)
{
    return months != 1 && months != 12;
}
