#pragma once

#include <QFont>
#include <QLabel>

// The font that writes `text` within `width` pixels: `font` itself where the
// text fits, otherwise the same face condensed just enough (down to half its
// width), drawn from outlines since a face's bitmaps do not condense.
QFont fontFittingWidth(const QFont& font, const QString& text, int width);

// A one-line label that never cuts its text: a text wider than the label is
// drawn condensed to its width, in the label's alignment and colour.
class FittingLabel : public QLabel {
    Q_OBJECT

public:
    explicit FittingLabel(const QString& text, QWidget* parent = nullptr);

    // The font the label's text is drawn in now.
    QFont fontInForce() const;

    // Where the text is drawn: inside the frame and the indent.
    QRect textArea() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};
