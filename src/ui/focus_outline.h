#pragma once

#include <QColor>
#include <QWidget>

class QPaintEvent;

// A thin line drawn one pixel outside a control while the control has the
// keyboard focus, so the user sees where the keys go without anything being
// drawn over the control itself. It lets every press through.
class FocusOutline : public QWidget {
    Q_OBJECT

public:
    FocusOutline(QWidget* target, const QColor& color);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* target_;
    QColor color_;
};
