#include "app/window_creation.h"

#include "app/frame_picture.h"
#include "app/official_days_notice.h"
#include "app/skinned_frame.h"
#include "data/calendar_table_builder.h"
#include "engine/date_time_parts.h"
#include "panel/option_boxes.h"
#include "panel/window_show.h"
#include "ui/main_window.h"
#include "ui/maker.h"
#include "ui/retained_canvas.h"
#include "ui/spin_edit.h"
#include "ui/window_state.h"
#include "view/canvas_header.h"

#include <QPlainTextEdit>
#include <QTextBrowser>

namespace {

const QString aboutText =
    QStringLiteral("本软件包括阳历、阴历、闰年、闰月、各种节日、节气、天干地支、属相、星座、星期、传统黄道吉"
                   "日（黄色）和28星宿的显示，"
                   "每日宜忌提示以及打印月历等。\n\n"
                   "公元纪年：0100年-9999年；阴历纪年：1881年-2060年；干支纪年：1901年-2048年。");

void writeStaticTexts(MainWindow& window)
{
    window.setWindowTitle(windowTitleText());
    // Wider than its frame: the right of the page lies under the frame's edge.
    window.webView->resize(518, 98);
    window.webView->setSource(makerWebPage(), QTextDocument::HtmlResource);
}

} // namespace

QString windowTitleText()
{
    return QStringLiteral("VarnadelV3.9-绿色特别版 ") + makerWebAddress();
}

void onMainWindowCreated(WindowState& state)
{
    MainWindow& window = *state.mainWindow;
    writeStaticTexts(window);
    restoreDisplayOptions(state);
    paintWindowFrame(state, &window, window.frameCanvas, programIcon());
    // The frame refuses a window too small for it by closing it.
    if (!window.isVisible())
        return;
    buildCalendarTables(state);
    window.dateCanvas->clear();
    state.shownMonth.reset();
    paintCanvasHeader(*window.dateCanvas);
    window.yearBox->setSpinRange(firstDateTimeYear, lastDateTimeYear);
    // To the minute, as the boxes write it.
    const DateTimeParts now = partsOf(clockNow(state));
    state.model.selectedMoment = makeDateTime(now.year, now.month, now.day, now.hour, now.minute);
    showModel(state);
    // The about text stands in the text panel until a day's advice replaces it.
    window.textPanel->setPlainText(officialDaysNotice() + aboutText);
}
