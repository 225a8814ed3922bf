#include "app/window_creation.h"

#include "app/frame_picture.h"
#include "app/official_days_notice.h"
#include "app/skinned_frame.h"
#include "ui/window_state.h"
#include "data/calendar_tables.h"
#include "engine/current_date_time.h"
#include "engine/date_time_parts.h"
#include "ui/box_numbers.h"
#include "panel/detail_refresh.h"
#include "panel/option_boxes.h"
#include "ui/main_window.h"
#include "ui/maker.h"
#include "ui/pending_events.h"
#include "ui/spin_edit.h"
#include "view/canvas_header.h"
#include "view/month_grid.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QTextBrowser>

namespace {

const QString aboutText =
    QStringLiteral("本软件包括阳历、阴历、闰年、闰月、各种节日、节气、天干地支、属相、星座、星期、传统黄道吉"
                   "日（黄色）和28星宿的显示，"
                   "每日宜忌提示以及打印月历等。\n\n"
                   "公元纪年：0100年-9999年；阴历纪年：1881年-2060年；干支纪年：1901年-2048年。");

void writeStaticTexts(WindowState& state, MainWindow& window)
{
    state.titleText = "VarnadelV3.9-绿色特别版 " + makerWebAddress().toStdString();
    window.setWindowTitle(QString::fromStdString(state.titleText));
    window.textPanel->setPlainText(officialDaysNotice() + aboutText);
    // Wider than its frame: the right of the page lies under the frame's edge.
    window.webView->resize(518, 98);
    window.webView->setSource(makerWebPage(), QTextDocument::HtmlResource);
}

void layOutGrid(WindowState& state)
{
    state.gridColumns = 7;
    state.gridRows = 6;
    clearDayGrid(state);
    paintCanvasHeader(state);
}

void writeCurrentMoment(WindowState& state, MainWindow& window)
{
    const DateTimeParts now = partsOf(state.clock ? state.clock() : currentDateTime());
    window.yearBox->setText(QString::number(now.year));
    window.monthBox->setText(QString::number(now.month));
    window.dayBox->setText(QString::number(now.day));
    window.hourBox->setText(QString::number(now.hour));
    window.minuteBox->setText(QString::number(now.minute));
}

} // namespace

void onMainWindowCreated(WindowState& state)
{
    MainWindow& window = *state.mainWindow;
    writeStaticTexts(state, window);
    restoreDisplayOptions(state);
    state.entryHandlersMuted = 1;
    state.pointerSelection = 0;
    state.headerHeight = 30;
    paintWindowFrame(state, &window, window.frameCanvas, programIcon());
    // The frame refuses a window too small for it by closing it.
    if (!window.isVisible())
        return;
    buildCalendarTables(state);
    layOutGrid(state);
    window.sheetSizeList->setCurrentIndex(0);
    writeCurrentMoment(state, window);
    processPendingEvents();
    state.viewYear = boxInteger(window.yearBox);
    if (state.viewYear < 100)
        return;
    paintMonth(state, state.viewYear, boxInteger(window.monthBox), boxInteger(window.dayBox));
    refreshDetail(state);
    state.entryHandlersMuted = 0;
}
