#pragma once

#include <QObject>
#include <QRect>
#include <QString>

#include <functional>
#include <vector>

class QWidget;

// Buttons painted on a canvas, which a screen reader cannot see in its
// pixels: each is told by its name, its face on the canvas and what a press
// does, and the canvas presents them as push buttons (canvas_accessible.h).
struct CanvasButton {
    QString name;
    QRect face;
    std::function<void()> press;
};

class CanvasButtons : public QObject {
    Q_OBJECT

public:
    // The buttons painted on `canvas`; none before they are described.
    static const CanvasButtons* of(const QWidget& canvas);

    const std::vector<CanvasButton>& buttons() const { return buttons_; }

private:
    explicit CanvasButtons(QWidget& canvas);

    friend void describeCanvasButtons(QWidget& canvas, std::vector<CanvasButton> buttons);

    std::vector<CanvasButton> buttons_;
};

// Replaces what `canvas` says of its painted buttons.
void describeCanvasButtons(QWidget& canvas, std::vector<CanvasButton> buttons);
