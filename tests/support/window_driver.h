#pragma once

// Drives the real window as a user does, through the events a user makes:
// typing into a box, pressing a day, keys and the wheel over the month,
// clicks on the controls. It reads back what the screen shows.

#include "engine/date_time_parts.h"
#include "ui/main_window.h"
#include "ui/retained_canvas.h"
#include "ui/spin_edit.h"
#include "view/canvas_header.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTest>
#include <QWheelEvent>

#include <vector>

class WindowDriver {
public:
    explicit WindowDriver(MainWindow& window)
        : window_(window)
    {
    }

    // Replaces the box's content as a user does: select all, then type.
    void typeInto(SpinEdit* box, const QString& text) const
    {
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, text);
    }

    // Ends the typing in the box with Enter, as leaving it does.
    void leave(SpinEdit* box) const { QTest::keyClick(box, Qt::Key_Return); }

    void press(QWidget* control) const { QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(6, 6)); }

    PageLayout layout() const { return windowPageLayout(canvas().width(), canvas().height()); }

    QPoint cellCorner(int cell) const
    {
        const PageLayout page = layout();
        return {cell % page.columns * page.cell.width, page.headerHeight + cell / page.columns * page.cell.height};
    }

    QPoint centreOf(int cell) const
    {
        const PageLayout page = layout();
        return cellCorner(cell) + QPoint(page.cell.width / 2, page.cell.height / 2);
    }

    // A point inside the cell that no text of the day and no frame reaches.
    QPoint quietPoint(int cell) const
    {
        const PageLayout page = layout();
        return cellCorner(cell) + QPoint(page.cell.width - 7, page.cell.height - 7);
    }

    static int cellOf(int year, int month, int day) { return blankCellsBeforeFirst(year, month) + day - 1; }

    // Presses day `day` of the month the canvas shows, `year`-`month`, with
    // the left button unless another is named.
    void pressDay(int year, int month, int day, Qt::MouseButton button = Qt::LeftButton) const
    {
        QTest::mouseClick(&canvas(), button, {}, centreOf(cellOf(year, month, day)));
    }

    void pressKey(int key) const
    {
        canvas().setFocus();
        QTest::keyClick(&canvas(), static_cast<Qt::Key>(key));
    }

    // Turns the wheel over the month by `notches`, positive away from the user.
    void turnWheel(int notches) const
    {
        const QPointF at = centreOf(20);
        QWheelEvent event(at, canvas().mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&canvas(), &event);
    }

    QImage drawn() const { return canvas().snapshot(1.0).convertToFormat(QImage::Format_RGB32); }

    std::vector<int> cellsFilled(const QColor& fill) const
    {
        const QImage image = drawn();
        const PageLayout page = layout();
        std::vector<int> cells;
        for (int cell = 0; cell < page.columns * page.rows; ++cell) {
            if (QColor(image.pixel(quietPoint(cell))) == fill)
                cells.push_back(cell);
        }
        return cells;
    }

    // Every text the panel, the boxes and the advice show.
    QStringList screenTexts() const
    {
        return {window_.label1->text(),      window_.label2->text(),          window_.label3->text(),
                window_.label4->text(),      window_.resultBox->text(),       window_.zodiacLabel->text(),
                window_.leapMark->text(),    window_.solarTermBox->text(),    window_.solarTermMoment->text(),
                window_.yearBox->text(),     window_.monthBox->text(),        window_.dayBox->text(),
                window_.hourBox->text(),     window_.minuteBox->text(),       window_.textPanel->toPlainText(),
                window_.leapMonthBox->isChecked() ? QStringLiteral("闰") : QString()};
    }

private:
    RetainedCanvas& canvas() const { return *window_.dateCanvas; }

    MainWindow& window_;
};
