#include "sheet_window.h"
#include "view/canvas_header.h"
#include "sheets/month_sheets.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPageLayout>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QTimer>

#include <optional>
#include <vector>

namespace {

// What the window shows: the date canvas, the month, the highlight, every
// text of the panel and the boxes.
struct WindowView {
    QImage canvas;
    std::vector<int> numbers;
    QStringList texts;
};

// Notes every modal window that opens while it lives and closes it with
// Escape, as a user would; a test that expects none fails instead of
// waiting forever.
class ModalWatcher {
public:
    struct Seen {
        QString className;
        QString text;
        QString title;
        std::optional<QPageLayout> pageLayout;
    };

    ModalWatcher()
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] { dismissModal(); });
        timer_.start(10);
    }

    const std::vector<Seen>& seen() const { return seen_; }

private:
    void dismissModal()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr)
            return;
        Seen seen{QString::fromLatin1(modal->metaObject()->className()), {}, modal->windowTitle(), {}};
        if (const auto* box = qobject_cast<QMessageBox*>(modal))
            seen.text = box->text();
        if (auto* preview = qobject_cast<QPrintPreviewDialog*>(modal))
            seen.pageLayout = preview->printer()->pageLayout();
        seen_.push_back(seen);
        QTest::keyClick(modal, Qt::Key_Escape);
    }

    QTimer timer_;
    std::vector<Seen> seen_;
};

class MonthSheetsRunTest : public SheetWindow {
protected:
    WindowView view() const
    {
        const MainWindow& w = *window;
        const DateTimeParts selected = partsOf(state.model.selectedMoment);
        const PageLayout page = windowPageLayout(w.dateCanvas->width(), w.dateCanvas->height());
        return {w.dateCanvas->snapshot(1.0),
                {w.dateCanvas->width(), w.dateCanvas->height(), selected.year, selected.month, selected.day,
                 page.headerHeight, page.cell.height, w.leapMonthBox->isChecked() ? 1 : 0},
                {w.label1->text(), w.label2->text(), w.label3->text(), w.label4->text(), w.resultBox->text(),
                 w.zodiacLabel->text(), w.leapMark->text(), w.solarTermBox->text(), w.solarTermMoment->text(),
                 w.textPanel->toPlainText(), w.yearBox->text(), w.monthBox->text(), w.dayBox->text(),
                 w.hourBox->text(), w.minuteBox->text()}};
    }

    void expectViewOfBefore(const WindowView& before)
    {
        const WindowView after = view();
        EXPECT_EQ(after.numbers, before.numbers)
            << "canvas size, year, month, day, header, cell height, leap month";
        EXPECT_EQ(after.texts, before.texts);
        EXPECT_TRUE(after.canvas == before.canvas) << "the month view differs from the one before the run";
    }

    // Notes every write into an entry box (each would raise its handler) and
    // every resize or repaint of the date canvas while the run lasts.
    void watchTheWindow()
    {
        // What the start-up left to repaint is repainted first.
        QApplication::processEvents();
        for (SpinEdit* box : {window->yearBox, window->monthBox, window->dayBox, window->hourBox,
                              window->minuteBox, window->solarTermBox}) {
            QObject::connect(box, &SpinEdit::contentChanged, window.get(),
                             [this, box] { touched.push_back(box->objectName()); });
        }
        window->dateCanvas->installEventFilter(&canvasEvents);
    }

    // Counts the canvas's resizes and paints.
    class CanvasEvents : public QObject {
    public:
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Resize || event->type() == QEvent::Paint)
                ++count;
            return false;
        }
        int count = 0;
    };

    QStringList touched;
    CanvasEvents canvasEvents;
};

// The pages are drawn off screen from their months' values: a run, also one
// that runs on into the next year, writes no box, raises no handler, and
// neither resizes nor repaints the window's canvas.
TEST_F(MonthSheetsRunTest, ARunLeavesTheWindowUntouched)
{
    start(makeDateTime(2024, 12, 20, 10, 30));
    state.sheetPdfFile = pdfFile().toStdString();
    const WindowView before = view();
    watchTheWindow();
    chooseSheetSize(2);
    // The closing list may repaint what it covered; the print run itself
    // must not touch the canvas.
    QTest::qWait(100);
    const int beforePrint = canvasEvents.count;
    pressPrint();
    ASSERT_TRUE(QFile::exists(pdfFile()));
    QApplication::processEvents();
    EXPECT_EQ(touched, QStringList{}) << "boxes written during the run";
    EXPECT_EQ(canvasEvents.count, beforePrint) << "the canvas was resized or repainted";
    expectViewOfBefore(before);
}

TEST_F(MonthSheetsRunTest, InLunarInputTheRunLeavesTheLunarBoxesAsTheyAre)
{
    // 10 November 2014 is day 18 of the leap ninth lunar month of 2014; the
    // boxes' months 9 to 12, read as Gregorian months, run on into 2015.
    start(makeDateTime(2014, 11, 10, 10, 30));
    QTest::mouseClick(window->lunarRadio, Qt::LeftButton);
    ASSERT_TRUE(window->leapMonthBox->isChecked());
    ASSERT_EQ(window->monthBox->text(), QStringLiteral("9"));
    const WindowView before = view();
    watchTheWindow();
    printToPdf(4);
    ASSERT_TRUE(QFile::exists(pdfFile()));
    EXPECT_EQ(touched, QStringList{});
    expectViewOfBefore(before);
    EXPECT_EQ(state.model.selectedMoment, makeDateTime(2014, 11, 10, 10, 30));
}

// The sheet is made in memory: nothing is written but the sheet, neither in
// the current folder nor in the temporary one.
TEST_F(MonthSheetsRunTest, NothingButTheSheetIsWritten)
{
    const QString current = output.filePath(QStringLiteral("current"));
    ASSERT_TRUE(QDir().mkpath(current));
    const QString previousCurrent = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(current));
    start(makeDateTime(2024, 12, 20, 10, 30));
    printToPdf(2);
    QDir::setCurrent(previousCurrent);
    ASSERT_TRUE(QFile::exists(pdfFile()));
    EXPECT_TRUE(QDir(current).isEmpty());
    EXPECT_TRUE(QDir(temporary.path()).isEmpty());
}

TEST_F(MonthSheetsRunTest, ThePrintPreviewShowsAnA4PortraitPageWithTheSheetsMargins)
{
    start();
    const WindowView before = view();
    const ModalWatcher watcher;
    chooseSheetSize(6);
    pressPrint();
    ASSERT_EQ(watcher.seen().size(), 1U);
    EXPECT_EQ(watcher.seen()[0].className, QStringLiteral("QPrintPreviewDialog"));
    const QPageLayout layout = watcher.seen()[0].pageLayout.value();
    EXPECT_EQ(layout.pageSize().id(), QPageSize::A4);
    EXPECT_EQ(layout.orientation(), QPageLayout::Portrait);
    EXPECT_EQ(layout.margins(QPageLayout::Millimeter), QMarginsF(10, 15, 10, 15));
    expectViewOfBefore(before);
}

} // namespace
