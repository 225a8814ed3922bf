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
