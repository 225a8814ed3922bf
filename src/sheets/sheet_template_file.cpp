#include "sheets/sheet_template_file.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QRegularExpression>

#include <cmath>

namespace {

constexpr qint64 largestTemplateFile = 1 << 20;
const QString formatName = QStringLiteral("varnadel-sheet-template");

// Whole numbers only, and none so large that a sum of them could overflow.
std::optional<int> wholeNumber(const QJsonValue& value)
{
    constexpr double limit = 1e6;
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    if (std::floor(number) != number || std::abs(number) > limit)
        return std::nullopt;
    return static_cast<int>(number);
}

std::optional<std::vector<int>> lengths(const QJsonValue& value)
{
    if (!value.isArray())
        return std::nullopt;
    std::vector<int> result;
    for (const QJsonValue& item : value.toArray()) {
        const std::optional<int> length = wholeNumber(item);
        if (!length)
            return std::nullopt;
        result.push_back(*length);
    }
    return result;
}

std::optional<QColor> colour(const QJsonValue& value)
{
    static const QRegularExpression form(QStringLiteral("^#[0-9A-Fa-f]{6}$"));
    if (!value.isString() || !form.match(value.toString()).hasMatch())
        return std::nullopt;
    return QColor(value.toString());
}

std::optional<QMargins> margins(const QJsonValue& value)
{
    const QJsonObject sides = value.toObject();
    const std::optional<int> left = wholeNumber(sides.value(QStringLiteral("left")));
    const std::optional<int> top = wholeNumber(sides.value(QStringLiteral("top")));
    const std::optional<int> right = wholeNumber(sides.value(QStringLiteral("right")));
    const std::optional<int> bottom = wholeNumber(sides.value(QStringLiteral("bottom")));
    if (!left || !top || !right || !bottom)
        return std::nullopt;
    return QMargins(*left, *top, *right, *bottom);
}

// A span that is not given is 1.
std::optional<int> span(const QJsonObject& cell, const QString& key)
{
    return cell.contains(key) ? wholeNumber(cell.value(key)) : std::optional(1);
}

std::optional<TemplateCell> templateCell(const QJsonValue& value)
{
    const QJsonObject cell = value.toObject();
    const std::optional<int> row = wholeNumber(cell.value(QStringLiteral("row")));
    const std::optional<int> column = wholeNumber(cell.value(QStringLiteral("column")));
    const std::optional<int> rowSpan = span(cell, QStringLiteral("rowSpan"));
    const std::optional<int> columnSpan = span(cell, QStringLiteral("columnSpan"));
    if (!row || !column || !rowSpan || !columnSpan)
        return std::nullopt;
    TemplateCell result{{*row, *column, *rowSpan, *columnSpan}, std::nullopt, {}};
    if (cell.contains(QStringLiteral("textColor"))) {
        result.textColor = colour(cell.value(QStringLiteral("textColor")));
        if (!result.textColor)
            return std::nullopt;
    }
    const QJsonValue text = cell.value(QStringLiteral("text"));
    if (!text.isUndefined() && !text.isString())
        return std::nullopt;
    result.text = text.toString();
    return result;
}

std::optional<std::vector<TemplateCell>> templateCells(const QJsonValue& value)
{
    if (value.isUndefined())
        return std::vector<TemplateCell>{};
    if (!value.isArray())
        return std::nullopt;
    std::vector<TemplateCell> cells;
    for (const QJsonValue& item : value.toArray()) {
        std::optional<TemplateCell> cell = templateCell(item);
        if (!cell)
            return std::nullopt;
        cells.push_back(std::move(*cell));
    }
    return cells;
}

bool isOurFormat(const QJsonObject& root)
{
    return root.value(QStringLiteral("format")).toString() == formatName &&
        wholeNumber(root.value(QStringLiteral("version"))) == 1 &&
        root.value(QStringLiteral("unit")).toString() == QStringLiteral("0.1mm");
}

bool readFont(const QJsonValue& value, SheetTemplate& sheetTemplate)
{
    const QJsonObject font = value.toObject();
    const QJsonValue family = font.value(QStringLiteral("family"));
    const QJsonValue size = font.value(QStringLiteral("pointSize"));
    if (!family.isString() || !size.isDouble())
        return false;
    sheetTemplate.fontFamily = family.toString();
    sheetTemplate.fontPointSize = size.toDouble();
    return true;
}

TemplateReading failure(const QString& problem)
{
    return {std::nullopt, problem};
}

TemplateReading templateFrom(const QJsonObject& root)
{
    SheetTemplate sheetTemplate;
    const std::optional<std::vector<int>> heights = lengths(root.value(QStringLiteral("rowHeights")));
    const std::optional<std::vector<int>> widths = lengths(root.value(QStringLiteral("columnWidths")));
    if (!heights || !widths)
        return failure(QStringLiteral("the row heights or column widths are not lists of whole numbers"));
    sheetTemplate.rowHeights = *heights;
    sheetTemplate.columnWidths = *widths;
    if (wholeNumber(root.value(QStringLiteral("rows"))) != sheetTemplate.rows() ||
        wholeNumber(root.value(QStringLiteral("columns"))) != sheetTemplate.columns())
        return failure(QStringLiteral("the rows or columns disagree with their heights or widths"));
    const std::optional<QMargins> pageMargins = margins(root.value(QStringLiteral("margins")));
    const std::optional<QColor> textColor = colour(root.value(QStringLiteral("textColor")));
    if (!pageMargins || !textColor || !readFont(root.value(QStringLiteral("font")), sheetTemplate))
        return failure(QStringLiteral("the margins, the font or the text colour are missing or malformed"));
    sheetTemplate.margins = *pageMargins;
    sheetTemplate.textColor = *textColor;
    std::optional<std::vector<TemplateCell>> cells = templateCells(root.value(QStringLiteral("cells")));
    if (!cells)
        return failure(QStringLiteral("a cell is malformed"));
    sheetTemplate.cells = std::move(*cells);
    if (const std::optional<QString> fault = templateFault(sheetTemplate))
        return failure(*fault);
    return {std::move(sheetTemplate), {}};
}

} // namespace

TemplateReading parseSheetTemplate(const QByteArray& bytes)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError)
        return failure(QStringLiteral("not JSON: ") + error.errorString());
    if (!document.isObject() || !isOurFormat(document.object()))
        return failure(QStringLiteral("not a sheet template of version 1 in tenths of a millimetre"));
    return templateFrom(document.object());
}

TemplateReading readSheetTemplateFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return failure(QStringLiteral("cannot read %1: %2").arg(path, file.errorString()));
    const QByteArray bytes = file.read(largestTemplateFile + 1);
    if (bytes.size() > largestTemplateFile)
        return failure(QStringLiteral("%1 is larger than any template").arg(path));
    return parseSheetTemplate(bytes);
}
