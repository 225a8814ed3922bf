#include "ui/box_numbers.h"

#include "engine/number_text.h"

#include <QLineEdit>

double boxNumber(const QLineEdit* box)
{
    return numberFromText(box->text().toStdString());
}
