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

QFont FittingLabel::fontInForce() const
{
    return fontFittingWidth(font(), text(), contentsRect().width());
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
    painter.drawText(contentsRect(), int(alignment()) | Qt::TextSingleLine, text());
}
