#include "app/window_creation.h"

#include "app/day_clock.h"
#include "app/frame_picture.h"
#include "app/official_days_notice.h"
#include "app/skinned_frame.h"
#include "panel/option_boxes.h"
#include "panel/window_show.h"
#include "ui/main_window.h"
#include "model/program_texts.h"
#include "ui/maker.h"
#include "ui/retained_canvas.h"
#include "ui/spin_edit.h"
#include "ui/window_state.h"
#include "view/canvas_header.h"

#include <QTextBrowser>

namespace {

void writeStaticTexts(MainWindow& window)
{
    window.setWindowTitle(QString::fromStdString(windowTitleText()));
    // Wider than its frame: the right of the page lies under the frame's edge.
    window.webView->resize(518, 98);
    window.webView->setSource(makerWebPage(), QTextDocument::HtmlResource);
}

} // namespace

void onMainWindowCreated(WindowState& state)
{
    MainWindow& window = *state.mainWindow;
    writeStaticTexts(window);
    paintWindowFrame(state, &window, window.frameCanvas, programIcon());
    // The frame refuses a window too small for it by closing it.
    if (!window.isVisible())
        return;
    window.dateCanvas->clear();
    state.shownMonth.reset();
    paintCanvasHeader(*window.dateCanvas);
    window.yearBox->setSpinRange(firstDateTimeYear, lastDateTimeYear);
    applyEvent(state, WindowOpened{clockNow(state), storedDisplayOptions(state.settingsFile), officialDaysNotices()});
    sayForeignSettingsFile(state);
    // The keys of the month work from the start.
    window.dateCanvas->setFocus();
}
