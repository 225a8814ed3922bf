#include "sheets/sheet_data.h"

#include "sheets/sheet_geometry.h"
#include "sheets/sheet_template_file.h"

bool SheetData::load(const QString& templateFile)
{
    return take(readSheetTemplateFile(templateFile));
}

bool SheetData::loadBytes(const QByteArray& bytes)
{
    return take(parseSheetTemplate(bytes));
}

bool SheetData::take(TemplateReading reading)
{
    sheetTemplate_ = std::move(reading.sheetTemplate);
    problem_ = reading.problem;
    values_.clear();
    if (!sheetTemplate_)
        return false;
    for (const TemplateCell& cell : sheetTemplate_->cells) {
        if (!cell.text.isEmpty())
            values_[{cell.area.row, cell.area.column}].text = cell.text;
    }
    return true;
}

bool SheetData::setCellText(int row, int column, const QString& text)
{
    CellValue* value = valueAt(row, column);
    if (value == nullptr)
        return false;
    value->text = text;
    return true;
}

bool SheetData::setCellPicture(int row, int column, const QImage& picture)
{
    CellValue* value = valueAt(row, column);
    if (value == nullptr)
        return false;
    value->picture = picture;
    return true;
}

bool SheetData::setCellDrawing(int row, int column, const CellDrawing& drawing)
{
    CellValue* value = valueAt(row, column);
    if (value == nullptr)
        return false;
    value->drawing = drawing;
    return true;
}

QString SheetData::cellText(int row, int column) const
{
    const CellValue* value = valueAt(row, column);
    return value == nullptr ? QString() : value->text;
}

QImage SheetData::cellPicture(int row, int column) const
{
    const CellValue* value = valueAt(row, column);
    return value == nullptr ? QImage() : value->picture;
}

SheetData::CellValue* SheetData::valueAt(int row, int column)
{
    if (!sheetTemplate_)
        return nullptr;
    const std::optional<CellArea> area = cellAreaAt(*sheetTemplate_, row, column);
    return area ? &values_[{area->row, area->column}] : nullptr;
}

const SheetData::CellValue* SheetData::valueAt(int row, int column) const
{
    if (!sheetTemplate_)
        return nullptr;
    const std::optional<CellArea> area = cellAreaAt(*sheetTemplate_, row, column);
    if (!area)
        return nullptr;
    const auto found = values_.find({area->row, area->column});
    return found == values_.end() ? nullptr : &found->second;
}
