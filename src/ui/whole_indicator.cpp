#include "ui/whole_indicator.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace {

template <typename Button> void paintWholeIndicator(Button* button, QStyle::PrimitiveElement indicator)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.state |= button->isChecked() ? QStyle::State_On : QStyle::State_Off;
    if (button->isDown())
        option.state |= QStyle::State_Sunken;
    option.rect = button->rect();
    QStylePainter painter(button);
    painter.drawPrimitive(indicator, option);
}

} // namespace

void WholeCheckBox::paintEvent(QPaintEvent*)
{
    paintWholeIndicator(this, QStyle::PE_IndicatorCheckBox);
}

bool WholeCheckBox::hitButton(const QPoint& position) const
{
    return rect().contains(position);
}

void WholeRadioButton::paintEvent(QPaintEvent*)
{
    paintWholeIndicator(this, QStyle::PE_IndicatorRadioButton);
}

bool WholeRadioButton::hitButton(const QPoint& position) const
{
    return rect().contains(position);
}
