#include "app/picture_box_presses.h"

#include "app/window_creation.h"
#include "engine/date_time_text.h"
#include "ui/main_window.h"
#include "ui/maker.h"
#include "ui/window_state.h"

#include <QPlainTextEdit>

void showTitleAndDate(WindowState& state, DateTime now)
{
    state.mainWindow->textPanel->setPlainText(windowTitleText() + '\n' +
                                              QString::fromStdString(dateTimeText(now)));
}

void showMakerGreeting(WindowState& state)
{
    state.mainWindow->textPanel->setPlainText(QStringLiteral("欢迎访问 ") + makerWebAddress());
}
