#pragma once

#include <QCheckBox>
#include <QRadioButton>

// Check and radio boxes of the definition's 13 x 13 pixels, with no caption
// of their own (the caption is a label beside them). The style's indicator
// is larger in most styles and was cut by the box's right and bottom edges;
// these draw it to fill the box, and the whole box takes a press.

class WholeCheckBox : public QCheckBox {
    Q_OBJECT

public:
    using QCheckBox::QCheckBox;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& position) const override;
};

class WholeRadioButton : public QRadioButton {
    Q_OBJECT

public:
    using QRadioButton::QRadioButton;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& position) const override;
};
