#pragma once

#include "app/window_creation.h"
#include "app/window_events.h"
#include "ui/window_state.h"
#include "engine/date_time_parts.h"
#include "temporary_folder_at.h"
#include "ui/main_window.h"
#include "ui/picture_box.h"
#include "ui/retained_canvas.h"
#include "ui/spin_edit.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

// Failures show the texts themselves rather than their UTF-16 units.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << text.toStdString();
}

// The real window as the program starts it, at a moment of the test's
// choosing, with a settings file, a temporary folder and a folder for the
// sheets' PDF files of its own; the user chooses a sheet size, types and
// presses the print button.
class SheetWindow : public ::testing::Test {
protected:
    SheetWindow()
        : redirected(temporary.path())
    {
        state.settingsFile = settings.filePath(QStringLiteral("varnadel.ini")).toStdString();
    }

    void start(DateTime now = makeDateTime(2024, 5, 20, 10, 30))
    {
        state.clock = [now] { return now; };
        window = std::make_unique<MainWindow>(state);
        bindWindowEvents(state, *window);
        window->show();
        onMainWindowCreated(state);
    }

    // The list opened, and the size clicked in it.
    void chooseSheetSize(int months)
    {
        QComboBox& list = *window->sheetSizeList;
        list.showPopup();
        QAbstractItemView& view = *list.view();
        const QRect item = view.visualRect(list.model()->index(list.findData(months), 0));
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, item.center());
        ASSERT_EQ(list.currentData().toInt(), months);
    }

    // Selects the box's text and types over it.
    static void typeInto(SpinEdit* box, const QString& text)
    {
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, text);
    }

    void pressPrint() { QTest::mouseClick(window->printButton, Qt::LeftButton); }

    QString pdfFile() const { return output.filePath(QStringLiteral("sheet.pdf")); }

    // The sheet of `months` pages into pdfFile().
    void printToPdf(int months)
    {
        state.sheetPdfFile = pdfFile().toStdString();
        chooseSheetSize(months);
        pressPrint();
    }

    QTemporaryDir settings;
    QTemporaryDir temporary;
    QTemporaryDir output;
    TemporaryFolderAt redirected;
    WindowState state;
    std::unique_ptr<MainWindow> window;
};
