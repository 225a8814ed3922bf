#include "app/picture_box_presses.h"

#include "ui/window_state.h"
#include "engine/date_time_text.h"
#include "ui/main_window.h"
#include "ui/maker.h"

#include <QPlainTextEdit>

void showTitleAndDate(WindowState& state, DateTime now)
{
    state.mainWindow->textPanel->setPlainText(QString::fromStdString(state.titleText) + '\n' +
                                              QString::fromStdString(dateTimeText(now)));
}

void showMakerGreeting(WindowState& state)
{
    state.mainWindow->textPanel->setPlainText(QStringLiteral("欢迎访问 ") + makerWebAddress());
}
