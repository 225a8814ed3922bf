#pragma once

#include <QColor>
#include <QWidget>

class QPaintEvent;

// A rectangle with a 1-pixel outline and an inside colour; other controls
// may sit inside it as its children.
class ShapeBox : public QWidget {
    Q_OBJECT

public:
    ShapeBox(const QColor& outline, const QColor& inside, QWidget* parent = nullptr);

    QColor outlineColor() const { return outline_; }
    QColor insideColor() const { return inside_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor outline_;
    QColor inside_;
};
