#include "ui/day_number_icon.h"

#include "ui/calendar_colors.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>

#include <algorithm>

namespace {

// Paints the leaf at the size of each request instead of scaling one
// picture: a tray icon is 16 to 48 pixels, where a scaled number blurs.
class DayNumberIconEngine : public QIconEngine {
public:
    explicit DayNumberIconEngine(int dayOfMonth)
        : dayOfMonth_(dayOfMonth)
    {
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override
    {
        paintDayNumberLeaf(*painter, rect, dayOfMonth_);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap pixmap(size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, pixmap.rect(), mode, state);
        return pixmap;
    }

    QIconEngine* clone() const override { return new DayNumberIconEngine(dayOfMonth_); }

    QString key() const override { return QStringLiteral("DayNumberIconEngine"); }

private:
    int dayOfMonth_;
};

} // namespace

QIcon dayNumberIcon(int dayOfMonth)
{
    return QIcon(new DayNumberIconEngine(dayOfMonth));
}

void paintDayNumberLeaf(QPainter& painter, const QRect& area, int dayOfMonth)
{
    const int side = std::min(area.width(), area.height());
    if (side <= 0) {
        return;
    }
    const QRectF leaf(area.x() + (area.width() - side) / 2.0, area.y() + (area.height() - side) / 2.0, side,
                      side);
    const qreal radius = side / 8.0;
    const qreal band = std::max(2.0, side / 4.0);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(calendarColor::white);
    painter.drawRoundedRect(leaf, radius, radius);
    painter.setClipRect(QRectF(leaf.left(), leaf.top(), leaf.width(), band));
    painter.setBrush(calendarColor::red);
    painter.drawRoundedRect(leaf, radius, radius);
    painter.setClipping(false);

    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(std::max(1, qRound((side - band) * 0.78)));
    painter.setFont(font);
    painter.setPen(calendarColor::black);
    painter.drawText(QRectF(leaf.left(), leaf.top() + band, leaf.width(), leaf.height() - band),
                     Qt::AlignCenter, QString::number(dayOfMonth));
    painter.restore();
}
