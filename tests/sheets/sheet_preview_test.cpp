// The print preview of a sheet as a user meets it, on a screen of 1920 x
// 1080 pixels that Qt scales (QT_SCALE_FACTOR, read once when the
// application starts: CTest runs this suite once per scale, each in a
// process of its own).

#include "pdf_reading.h"
#include "sheets/month_sheets.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <functional>
#include <optional>

namespace {

// What the preview showed when it opened.
struct PreviewSeen {
    QSize size;
    QRect screenArea;
    bool wholeDialogOnScreen = false;
    bool everyToolButtonShown = false;
    bool wholePageShown = false;
    QString documentName;
    QString fileName;
};

// Answers every modal window that opens while it lives, as `answer` says.
// An answer that opens another modal window must be posted (a timer does not
// fire again while its own answer waits).
class ModalAnswers {
public:
    explicit ModalAnswers(std::function<void(QWidget*)> answer)
        : answer_(std::move(answer))
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (QWidget* modal = QApplication::activeModalWidget())
                answer_(modal);
        });
        timer_.start(20);
    }

private:
    std::function<void(QWidget*)> answer_;
    QTimer timer_;
};

bool everyToolButtonShown(const QToolBar& toolbar)
{
    for (QAction* action : toolbar.actions()) {
        const QWidget* button = toolbar.widgetForAction(action);
        if (!action->isSeparator() && (button == nullptr || !button->isVisible()))
            return false;
    }
    const auto* overflow = toolbar.findChild<QWidget*>(QStringLiteral("qt_toolbar_ext_button"));
    return overflow == nullptr || !overflow->isVisible();
}

// The toolbar's print button, by its text in the language Qt speaks.
QAction* printAction(const QPrintPreviewDialog& preview)
{
    const QString print = QCoreApplication::translate("QPrintPreviewDialog", "Print");
    for (QAction* action : preview.findChildren<QAction*>()) {
        if (action->text() == print)
            return action;
    }
    return nullptr;
}

PreviewSeen seenOf(QPrintPreviewDialog& preview)
{
    PreviewSeen seen;
    seen.size = preview.size();
    seen.screenArea = preview.screen()->availableGeometry();
    seen.wholeDialogOnScreen = seen.screenArea.contains(preview.geometry());
    const auto* toolbar = preview.findChild<QToolBar*>();
    seen.everyToolButtonShown = toolbar != nullptr && everyToolButtonShown(*toolbar);
    const auto* view = preview.findChild<QPrintPreviewWidget*>();
    seen.wholePageShown = view != nullptr && view->zoomMode() == QPrintPreviewWidget::FitInView;
    seen.documentName = preview.printer()->docName();
    seen.fileName = preview.printer()->outputFileName();
    return seen;
}

class SheetPreviewTest : public ::testing::Test {
protected:
    SheetPreviewTest()
    {
        request.firstYear = 2026;
        request.firstMonth = 5;
        request.months = 12;
    }

    SheetOutcome preview() { return previewMonthSheet(request, nullptr); }

    SheetRequest request;
    QTemporaryDir folder;
};

TEST_F(SheetPreviewTest, OpensWithAWholePageAndEveryButtonOnTheScreenNamedAsTheSheet)
{
    std::optional<PreviewSeen> seen;
    const ModalAnswers answers([&seen](QWidget* modal) {
        if (auto* preview = qobject_cast<QPrintPreviewDialog*>(modal); preview != nullptr && !seen)
            seen = seenOf(*preview);
        QTest::keyClick(modal, Qt::Key_Escape);
    });
    EXPECT_EQ(preview(), SheetOutcome::NotPrinted);
    ASSERT_TRUE(seen.has_value());
    EXPECT_TRUE(seen->everyToolButtonShown) << seen->size.width() << " x " << seen->size.height();
    EXPECT_TRUE(seen->wholePageShown);
    EXPECT_TRUE(seen->wholeDialogOnScreen);
    EXPECT_NEAR(seen->size.height(), seen->screenArea.height() * 4 / 5, 1);
    EXPECT_EQ(seen->documentName, QStringLiteral("2026年日历"));
    if (!seen->fileName.isEmpty()) {
        EXPECT_TRUE(seen->fileName.endsWith(QStringLiteral("2026年日历.pdf"))) << seen->fileName.toStdString();
    }
}

// With no printer installed the print dialog saves a PDF: the sheet's own,
// written whole, as `varnadel --pdf` writes it.
class PrintToFileTest : public SheetPreviewTest {
protected:
    // Presses the preview's print button and names `file` in the file
    // dialog that follows; notes any message box and closes it.
    SheetOutcome printTo(const QString& file)
    {
        bool printed = false;
        const ModalAnswers answers([this, file, &printed](QWidget* modal) {
            if (auto* preview = qobject_cast<QPrintPreviewDialog*>(modal)) {
                if (preview->printer()->outputFormat() != QPrinter::PdfFormat) {
                    ADD_FAILURE() << "a printer is installed";
                    QTest::keyClick(modal, Qt::Key_Escape);
                } else if (!printed && printAction(*preview) != nullptr) {
                    printed = true;
                    QTimer::singleShot(0, printAction(*preview), &QAction::trigger);
                }
            } else if (auto* dialog = qobject_cast<QPrintDialog*>(modal)) {
                auto* fileName = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
                if (fileName == nullptr) {
                    ADD_FAILURE() << "the print dialog has no file name";
                    QTest::keyClick(modal, Qt::Key_Escape);
                    return;
                }
                if (offeredName.isEmpty())
                    offeredName = fileName->text();
                fileName->setText(file);
                // As its Print button does; it may ask whether to replace
                // the old file.
                QTimer::singleShot(0, dialog, &QDialog::accept);
            } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                messages << box->text();
                if (QAbstractButton* yes = box->button(QMessageBox::Yes))
                    QTimer::singleShot(0, yes, &QAbstractButton::click);
                else
                    QTest::keyClick(modal, Qt::Key_Escape);
            }
        });
        return preview();
    }

    QString offeredName;
    QStringList messages;
};

TEST_F(PrintToFileTest, TheFileIsTheSheetsOwnPdfUnderTheTitlesName)
{
    const QString file = folder.filePath(QStringLiteral("sheet.pdf"));
    ASSERT_EQ(printTo(file), SheetOutcome::Printed);
    EXPECT_TRUE(offeredName.endsWith(QStringLiteral("/2026年日历.pdf"))) << offeredName.toStdString();
    EXPECT_EQ(pdf::info(file, QStringLiteral("Title")), QStringLiteral("2026年日历"));
    EXPECT_EQ(pdf::imageCount(file), 0);
    EXPECT_TRUE(pdf::text(file).contains(QStringLiteral("春节")));
    EXPECT_TRUE(messages.isEmpty()) << messages.join(' ').toStdString();
}

// Under a file size limit smaller than the sheet the old file keeps its
// bytes, and a message box names the file and the cause.
TEST_F(PrintToFileTest, AFileThatCannotBeWrittenWholeKeepsItsBytesAndIsNamedInAMessage)
{
    const QString file = folder.filePath(QStringLiteral("old.pdf"));
    QFile old(file);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    ASSERT_EQ(old.write("older"), 5);
    old.close();
    rlimit previous{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = previous;
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const SheetOutcome outcome = printTo(file);
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_EQ(outcome, SheetOutcome::OutputFailed);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("older"));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(file)) << messages[0].toStdString();
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral("月历未能保存到文件"))) << messages[0].toStdString();
    EXPECT_FALSE(messages[0].endsWith(file + QStringLiteral("”："))) << "the cause follows the file";
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("old.pdf")});
}

} // namespace

int main(int argc, char** argv)
{
    // A screen of today's size, so that the scale leaves room to measure.
    QTemporaryDir config;
    const QString screens = config.filePath(QStringLiteral("screens.json"));
    QFile file(screens);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(R"({"screens": [{"name": "screen", "x": 0, "y": 0, "width": 1920, "height": 1080,)"
                   R"( "logicalDpi": 96, "logicalBaseDpi": 96}]})") < 0)
        return 1;
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(screens));
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
