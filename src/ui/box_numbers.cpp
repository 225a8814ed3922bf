#include "ui/box_numbers.h"

#include "engine/number_text.h"
#include "engine/real_to_integer.h"

#include <QLineEdit>

namespace {

constexpr double tolerance = 1e-7;

} // namespace

double boxNumber(const QLineEdit* box)
{
    return numberFromText(box->text().toStdString());
}

std::int32_t boxInteger(const QLineEdit* box)
{
    return truncateToInt32(boxNumber(box));
}

bool atLeast(double value, double bound)
{
    return value - bound >= -tolerance;
}

bool atMost(double value, double bound)
{
    return value - bound <= tolerance;
}

bool withinRange(double value, double lowest, double highest)
{
    return atLeast(value, lowest) && atMost(value, highest);
}
