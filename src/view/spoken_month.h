#pragma once

#include "engine/month_page.h"
#include "view/canvas_header.h"

#include <QObject>
#include <QRect>

#include <cstdint>

class QWidget;

// The month a canvas shows, kept beside it for assistive technology: the
// canvas itself holds only pixels, so a screen reader reads the month, its
// days and the selection from here (see canvas_accessible.h).
class SpokenMonth : public QObject {
    Q_OBJECT

public:
    // The month shown on `canvas`; none before the first is shown.
    static const SpokenMonth* of(const QWidget& canvas);

    const MonthPage& page() const { return page_; }
    std::int32_t today() const { return today_; }
    // Cell 0 .. 41 of the selected day; -1 when no day is selected.
    int selectedCell() const;
    // Where cell 0 .. 41 lies on the canvas, and the weekday band's part
    // above column 0 .. 6.
    QRect cellRect(int cell) const;
    QRect columnHeaderRect(int column) const;

private:
    explicit SpokenMonth(QWidget& canvas);
    static SpokenMonth* findOn(const QWidget& canvas);
    bool eventFilter(QObject* watched, QEvent* event) override;

    friend void announceMonthView(QWidget& canvas, const MonthPage& page, const PageLayout& layout,
                                  std::int32_t selected, std::int32_t today);

    QWidget& canvas_;
    MonthPage page_;
    PageLayout layout_;
    std::int32_t selected_ = 0;
    std::int32_t today_ = 0;
};

// Records what `canvas` now shows, painted in `layout`: `page` with day
// `selected` highlighted and day `today` marked (0 for none). While assistive
// technology listens, it hears each change: new names for a new month or new
// options, and the selection moving to the new day, which takes the focus
// while the canvas has it.
void announceMonthView(QWidget& canvas, const MonthPage& page, const PageLayout& layout, std::int32_t selected,
                       std::int32_t today);
