#pragma once

#include "ui/fitting_label.h"

class QMouseEvent;

// A caption that reports a left-button press, so that a press on the caption
// beside a check or radio box can act on that box.
class PressLabel : public FittingLabel {
    Q_OBJECT

public:
    explicit PressLabel(const QString& text, QWidget* parent = nullptr);

signals:
    void leftButtonPressed();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};
