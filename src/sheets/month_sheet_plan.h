#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The sheet sizes the list offers, 1, 2, 4, 6, 8, 10 and 12 months, and the
// grid templates built into the program for them. The month sheets
// themselves are laid out for their paper by monthSheetLayout.

enum class SheetTemplateKind { TwoRow, FourRow, SevenRow };

// The template a sheet of `months` pages is printed on; nothing for a number
// of months the list does not offer.
std::optional<SheetTemplateKind> templateForMonths(int months);

// The embedded template's file bytes.
QByteArray embeddedTemplate(SheetTemplateKind kind);
