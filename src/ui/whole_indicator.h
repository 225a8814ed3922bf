#pragma once

#include <QCheckBox>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>

// Check and radio boxes of the definition's 13 x 13 pixels, with no caption
// of their own (the caption is a label beside them). The style's indicator
// is larger in most styles and was cut by the box's right and bottom edges;
// these draw it to fill the box, and the whole box takes a press.
template <typename Button, QStyle::PrimitiveElement indicator> class WholeIndicator : public Button {
public:
    using Button::Button;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QStyleOptionButton option;
        option.initFrom(this);
        option.state |= this->isChecked() ? QStyle::State_On : QStyle::State_Off;
        if (this->isDown())
            option.state |= QStyle::State_Sunken;
        option.rect = this->rect();
        QStylePainter painter(this);
        painter.drawPrimitive(indicator, option);
    }

    bool hitButton(const QPoint& position) const override { return this->rect().contains(position); }
};

using WholeCheckBox = WholeIndicator<QCheckBox, QStyle::PE_IndicatorCheckBox>;
using WholeRadioButton = WholeIndicator<QRadioButton, QStyle::PE_IndicatorRadioButton>;
