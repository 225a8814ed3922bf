#include "app/picture_box_presses.h"

#include "app/app_state.h"
#include "app/main_window.h"
#include "app/maker.h"
#include "engine/date_time_text.h"

#include <QPlainTextEdit>

void showTitleAndDate(AppState& state, DateTime now)
{
    state.mainWindow->textPanel->setPlainText(QString::fromStdString(state.titleText) + '\n'
                                              + QString::fromStdString(dateTimeText(now)));
}

void showMakerGreeting(AppState& state)
{
    state.mainWindow->textPanel->setPlainText(QStringLiteral("欢迎访问 ") + makerWebAddress());
}
