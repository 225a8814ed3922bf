#include "sheet_window.h"
#include "sheets/month_sheets.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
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
        return {w.dateCanvas->snapshot(1.0),
                {w.dateCanvas->height(), state.viewYear, state.viewMonth, state.selectedDay,
                 state.headerHeight, state.sheetMode, state.cellHeight, w.leapMonthBox->isChecked() ? 1 : 0},
                {w.label1->text(), w.label2->text(), w.label3->text(), w.label4->text(), w.resultBox->text(),
                 w.zodiacLabel->text(), w.leapMark->text(), w.solarTermBox->text(), w.solarTermMoment->text(),
                 w.textPanel->toPlainText(), w.yearBox->text(), w.monthBox->text(), w.dayBox->text(),
                 w.hourBox->text(), w.minuteBox->text()}};
    }

    void expectViewOfBefore(const WindowView& before)
    {
        const WindowView after = view();
        EXPECT_EQ(after.numbers, before.numbers)
            << "canvas height, year, month, day, header, mode, cell height, leap month";
        EXPECT_EQ(after.texts, before.texts);
        EXPECT_TRUE(after.canvas == before.canvas) << "the month view differs from the one before the run";
    }

    // Notes the year box's texts as the run writes them.
    void watchYearBox()
    {
        QObject::connect(window->yearBox, &SpinEdit::contentChanged, window.get(),
                         [this] { yearBoxTexts.push_back(window->yearBox->text()); });
    }

    std::vector<QString> yearBoxTexts;
};

TEST_F(MonthSheetsRunTest, ARunPastDecemberRestoresTheViewThePanelAndTheBoxes)
{
    start(makeDateTime(2024, 12, 20, 10, 30));
    const WindowView before = view();
    watchYearBox();
    printToPdf(2);
    ASSERT_TRUE(QFile::exists(pdfFile()));
    EXPECT_EQ(yearBoxTexts, (std::vector<QString>{QStringLiteral("2025"), QStringLiteral("2024")}))
        << "the second page is of the next year";
    expectViewOfBefore(before);
    EXPECT_EQ(state.entryHandlersMuted, 0);
}

TEST_F(MonthSheetsRunTest, InLunarInputTheViewReturnsToTheGregorianMonthOfTheLunarDateLeapOrNot)
{
    // 10 November 2014 is day 18 of the leap ninth lunar month of 2014; 2015
    // has no leap month.
    start(makeDateTime(2014, 11, 10, 10, 30));
    QTest::mouseClick(window->lunarRadio, Qt::LeftButton);
    ASSERT_TRUE(window->leapMonthBox->isChecked());
    ASSERT_EQ(window->monthBox->text(), QStringLiteral("9"));
    const WindowView before = view();
    watchYearBox();
    // The boxes' months 9 to 12, read as Gregorian months, then on into 2015.
    printToPdf(4);
    ASSERT_TRUE(QFile::exists(pdfFile()));
    ASSERT_EQ(yearBoxTexts.front(), QStringLiteral("2015"));
    expectViewOfBefore(before);
    EXPECT_EQ(state.viewMonth, 11);
    EXPECT_EQ(state.selectedDay, 10);
}

TEST_F(MonthSheetsRunTest, TheTemplateLivesInAPrivateFolderForTheRunOnlyAndNeverInTheCurrentOne)
{
    // The current folder lies outside the temporary one, which must be empty
    // after the run.
    const QString current = output.filePath(QStringLiteral("current"));
    ASSERT_TRUE(QDir().mkpath(current));
    const QString usersFile = current + QStringLiteral("/Zadod.gea");
    QFile own(usersFile);
    ASSERT_TRUE(own.open(QIODevice::WriteOnly));
    own.write("the user's own file");
    own.close();
    const QString previousCurrent = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(current));

    start(makeDateTime(2024, 12, 20, 10, 30));
    QStringList duringTheRun;
    QFile::Permissions folderPermissions;
    // The year box moves on between the two pages, while the template is in use.
    QObject::connect(window->yearBox, &SpinEdit::contentChanged, window.get(), [&] {
        if (!duringTheRun.isEmpty())
            return;
        const QDir temporaryFolder(temporary.path());
        for (const QString& folder : temporaryFolder.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            folderPermissions = QFileInfo(temporaryFolder.filePath(folder)).permissions();
            for (const QString& file : QDir(temporaryFolder.filePath(folder)).entryList(QDir::Files))
                duringTheRun << folder.left(15) + QLatin1Char('/') + file;
        }
    });
    printToPdf(2);
    QDir::setCurrent(previousCurrent);

    ASSERT_TRUE(QFile::exists(pdfFile()));
    EXPECT_EQ(duringTheRun, QStringList{QStringLiteral("varnadel-sheet-/Zadod.gea")});
    EXPECT_EQ(folderPermissions &
                  (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                   QFile::WriteOther | QFile::ExeOther),
              QFile::Permissions());
    EXPECT_TRUE(QDir(temporary.path()).isEmpty()) << "the folder and its template are gone";
    ASSERT_TRUE(own.open(QIODevice::ReadOnly));
    EXPECT_EQ(own.readAll(), QByteArray("the user's own file"));
}

TEST_F(MonthSheetsRunTest, ATemplateThatCannotBeWrittenShowsFailedPrintsNothingAndRestoresTheView)
{
    start();
    const TemporaryFolderAt nowhere(temporary.filePath(QStringLiteral("missing")));
    const WindowView before = view();
    const ModalWatcher watcher;
    chooseSheetSize(4);
    pressPrint();
    ASSERT_EQ(watcher.seen().size(), 1U) << "the message only, no preview";
    EXPECT_EQ(watcher.seen()[0].className, QStringLiteral("QMessageBox"));
    EXPECT_EQ(watcher.seen()[0].text, QStringLiteral("失败！"));
    EXPECT_EQ(watcher.seen()[0].title, QStringLiteral("信息"));
    expectViewOfBefore(before);
}

TEST_F(MonthSheetsRunTest, InAPdfRunAFailedTemplateShowsNoMessageAndWritesNoFile)
{
    start();
    const TemporaryFolderAt nowhere(temporary.filePath(QStringLiteral("missing")));
    const WindowView before = view();
    const ModalWatcher watcher;
    state.sheetPdfFile = pdfFile().toStdString();
    EXPECT_EQ(printMonthSheets(state), SheetOutcome::TemplateFailed);
    EXPECT_TRUE(watcher.seen().empty());
    EXPECT_FALSE(QFile::exists(pdfFile()));
    expectViewOfBefore(before);
}

TEST_F(MonthSheetsRunTest, ThePrintPreviewShowsAnA4PortraitPageWithTheTemplatesMargins)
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

TEST_F(MonthSheetsRunTest, AYearTheCalendarLacksPrintsNothingAndChangesNothing)
{
    start();
    typeInto(window->yearBox, QStringLiteral("50"));
    const WindowView before = view();
    const ModalWatcher watcher;
    printToPdf(1);
    EXPECT_FALSE(QFile::exists(pdfFile()));
    EXPECT_TRUE(watcher.seen().empty());
    expectViewOfBefore(before);
}

} // namespace
