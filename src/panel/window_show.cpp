#include "panel/window_show.h"

#include "model/window_screen.h"
#include "panel/detail_refresh.h"
#include "ui/main_window.h"
#include "ui/retained_canvas.h"
#include "ui/spin_edit.h"
#include "ui/window_state.h"
#include "view/month_grid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalBlocker>

#include <vector>

namespace {

void showNumber(SpinEdit& box, std::int32_t number, const SpinEdit* typedBox)
{
    const QString text = QString::number(number);
    if (&box != typedBox && box.text() != text)
        box.setText(text);
}

void showEntryBoxes(MainWindow& window, const EntryBoxes& boxes, const SpinEdit* typedBox)
{
    showNumber(*window.yearBox, boxes.date.year, typedBox);
    showNumber(*window.monthBox, boxes.date.month, typedBox);
    showNumber(*window.dayBox, boxes.date.day, typedBox);
    showNumber(*window.hourBox, boxes.hour, typedBox);
    showNumber(*window.minuteBox, boxes.minute, typedBox);
    window.dayBox->setSpinMaximum(boxes.dayLimit);
    window.leapMonthBox->setChecked(boxes.leapTicked);
}

void showChoices(MainWindow& window, const WindowModel& model)
{
    const bool lunar = model.inputMode == InputMode::Lunar;
    window.gregorianRadio->setChecked(!lunar);
    window.lunarRadio->setChecked(lunar);
    window.leapMonthBox->setEnabled(lunar);
    window.stemBranchOption->setChecked(model.options.stemBranch);
    window.dayOfficerOption->setChecked(model.options.officer);
    window.mansionOption->setChecked(model.options.mansion);
    window.sheetSizeList->setCurrentIndex(window.sheetSizeList->findData(model.sheetMonths));
}

void showSolarTermLine(MainWindow& window, const SolarTermLine& term, const SpinEdit* typedBox)
{
    window.solarTermBox->setEnabled(term.shown);
    if (term.shown)
        showNumber(*window.solarTermBox, term.number, typedBox);
    window.solarTermMoment->setText(QString::fromStdString(term.label));
}

void showTextPanel(WindowState& state, const std::string& text)
{
    if (text == state.shownTextPanel)
        return;
    state.mainWindow->textPanel->setPlainText(QString::fromStdString(text));
    state.shownTextPanel = text;
}

void showMonth(WindowState& state, const WindowScreen& screen)
{
    ShownMonth month{screen.page.year, screen.page.month, screen.page.options, screen.selectedDay,
                     screen.markedToday, {}};
    for (const MonthCell& cell : screen.page.cells)
        month.rememberedNames.push_back(cell.rememberedNames);
    if (state.shownMonth == month)
        return;
    paintMonthView(*state.mainWindow->dateCanvas, screen.page, screen.selectedDay, screen.markedToday);
    state.shownMonth = month;
}

std::vector<QObject*> writtenWidgets(const MainWindow& window)
{
    return {window.yearBox,          window.monthBox,       window.dayBox,        window.hourBox,
            window.minuteBox,        window.leapMonthBox,   window.gregorianRadio, window.lunarRadio,
            window.stemBranchOption, window.dayOfficerOption, window.mansionOption, window.sheetSizeList,
            window.solarTermBox,     window.textPanel,      window.resultBox};
}

} // namespace

void showModel(WindowState& state, const SpinEdit* typedBox)
{
    MainWindow& window = *state.mainWindow;
    const WindowScreen screen = screenOf(state.model);
    std::vector<QSignalBlocker> blockers;
    for (QObject* widget : writtenWidgets(window))
        blockers.emplace_back(widget);
    showChoices(window, state.model);
    showEntryBoxes(window, screen.boxes, typedBox);
    showDetailPanel(window, screen.detail);
    showSolarTermLine(window, screen.solarTerm, typedBox);
    showMonth(state, screen);
    showTextPanel(state, screen.textPanel);
}

void applyEvent(WindowState& state, const WindowEvent& event, const SpinEdit* typedBox)
{
    state.model = update(state.model, event);
    // Shown also when nothing changed: the widget the user changed (a leap
    // tick for a month without a leap month) then shows the model again. A
    // window closed (or never opened) has nothing to show.
    if (state.mainWindow != nullptr)
        showModel(state, typedBox);
    for (const auto& follow : state.modelFollowers)
        follow(state.model);
}
