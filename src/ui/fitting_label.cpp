#include "ui/fitting_label.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace {

constexpr int narrowestStretch = 50;

} // namespace

QFont fontFittingWidth(const QFont& font, const QString& text, int width)
{
    const int natural = QFontMetrics(font).horizontalAdvance(text);
    if (natural <= width || natural <= 0)
        return font;
    QFont condensed = font;
    condensed.setStyleStrategy(QFont::PreferDefault);
    // Glyph advances round to whole pixels, so the first guess may still be a
    // little wide.
    for (int stretch = std::max(narrowestStretch, 100 * width / natural); stretch >= narrowestStretch;
         --stretch) {
        condensed.setStretch(stretch);
        if (QFontMetrics(condensed).horizontalAdvance(text) <= width)
            break;
    }
    return condensed;
}

FittingLabel::FittingLabel(const QString& text, QWidget* parent)
    : QLabel(text, parent)
{
}

QRect FittingLabel::textArea() const
{
    // A label's indent keeps that much room free on the side its text leans to.
    QRect area = contentsRect();
    if (indent() > 0 && alignment().testFlag(Qt::AlignLeft))
        area.setLeft(area.left() + indent());
    else if (indent() > 0 && alignment().testFlag(Qt::AlignRight))
        area.setRight(area.right() - indent());
    return area;
}

QFont FittingLabel::fontInForce() const
{
    return fontFittingWidth(font(), text(), textArea().width());
}

void FittingLabel::paintEvent(QPaintEvent* event)
{
    const QFont fitted = fontInForce();
    if (fitted == font()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setFont(fitted);
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(textArea(), int(alignment()) | Qt::TextSingleLine, text());
}
