#include "panel/window_inputs.h"

#include "engine/date_time_parts.h"
#include "panel/window_show.h"
#include "ui/box_numbers.h"
#include "ui/main_window.h"
#include "ui/retained_canvas.h"
#include "ui/spin_edit.h"
#include "ui/window_state.h"
#include "view/pointer_selection.h"

#include <QStringList>
#include <QToolTip>

#include <optional>

namespace {

std::optional<MonthKey> monthKeyOf(int key)
{
    switch (key) {
    case Qt::Key_Left:
        return MonthKey::Left;
    case Qt::Key_Right:
        return MonthKey::Right;
    case Qt::Key_Up:
        return MonthKey::Up;
    case Qt::Key_Down:
        return MonthKey::Down;
    case Qt::Key_PageUp:
        return MonthKey::PageUp;
    case Qt::Key_PageDown:
        return MonthKey::PageDown;
    case Qt::Key_Home:
        return MonthKey::Home;
    default:
        return std::nullopt;
    }
}

} // namespace

void onEntryBoxTyped(WindowState& state, EntryField field, const SpinEdit& box)
{
    applyEvent(state, BoxTyped{field, boxNumber(&box)}, &box);
}

void onEntryBoxLeft(WindowState& state)
{
    // A closing window takes the focus from its box as well.
    if (state.mainWindow != nullptr)
        showModel(state);
}

void onInputModeChosen(WindowState& state, InputMode mode)
{
    // The mode already chosen, clicked again, leaves what is being typed.
    if (mode == state.model.inputMode)
        return;
    applyEvent(state, InputModeChosen{mode});
}

void onLeapMonthTicked(WindowState& state, bool ticked)
{
    applyEvent(state, LeapTickSet{ticked});
}

void onLeapMonthCaptionPressed(WindowState& state)
{
    // Flips the tick the box shows: the selected day's own.
    const bool ticked = entryDateOf(state.model.selectedMoment, InputMode::Lunar).isLeap;
    onLeapMonthTicked(state, !ticked);
}

bool onDateCanvasPress(WindowState& state, QPoint point)
{
    const DateTimeParts shown = partsOf(state.model.selectedMoment);
    const RetainedCanvas& canvas = *state.mainWindow->dateCanvas;
    const std::int32_t day = dayUnderPoint(shown.year, shown.month, canvas.width(), canvas.height(), point);
    if (day == 0)
        return false;
    applyEvent(state, DayPressed{shown.year, shown.month, day});
    return true;
}

void onDateCanvasTip(WindowState& state, QPoint point, QPoint globalPoint)
{
    RetainedCanvas& canvas = *state.mainWindow->dateCanvas;
    const std::optional<ShownMonth>& shown = state.shownMonth;
    const std::int32_t day =
        shown ? dayUnderPoint(shown->year, shown->month, canvas.width(), canvas.height(), point) : 0;
    QStringList names;
    if (day != 0) {
        const auto cell = static_cast<std::size_t>(blankCellsBeforeFirst(shown->year, shown->month) + day - 1);
        for (const std::string& name : shown->rememberedNames.at(cell))
            names << QString::fromStdString(name);
    }
    if (names.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(globalPoint, names.join(u'\n'), &canvas);
}

void onDateCanvasKey(WindowState& state, int key)
{
    if (const std::optional<MonthKey> monthKey = monthKeyOf(key))
        applyEvent(state, KeyPressed{*monthKey});
}

void onDateCanvasWheel(WindowState& state, int notches)
{
    applyEvent(state, WheelTurned{notches});
}

void onSheetSizeChosen(WindowState& state, int months)
{
    applyEvent(state, SheetSizeChosen{months});
}
