#include "app/window_events.h"

#include "app/picture_box_presses.h"
#include "app/skinned_frame.h"
#include "engine/current_date_time.h"
#include "panel/calendar_mode.h"
#include "panel/date_entry.h"
#include "panel/option_boxes.h"
#include "panel/solar_term_box.h"
#include "sheets/month_sheets.h"
#include "ui/main_window.h"
#include "ui/picture_box.h"
#include "ui/press_label.h"
#include "ui/retained_canvas.h"
#include "ui/spin_edit.h"
#include "panel/keyboard_moves.h"
#include "view/pointer_selection.h"

#include <QCheckBox>
#include <QRadioButton>

#include <initializer_list>
#include <utility>

namespace {

void bindFrame(WindowState& state, MainWindow& window)
{
    RetainedCanvas* frameCanvas = window.frameCanvas;
    QObject::connect(frameCanvas, &RetainedCanvas::pointerMoved, &window,
                     [&state, &window, frameCanvas](QPoint position) {
                         const QPoint pointer = frameCanvas->mapToGlobal(position);
                         trackTitleButtons(state, &window, frameCanvas, pointer);
                         resetPointerSelection(state, &window, window.dateCanvas, pointer);
                     });
    QObject::connect(frameCanvas, &RetainedCanvas::leftButtonPressed, &window,
                     [&state, &window, frameCanvas](QPoint position) {
                         pressTitleBar(state, &window, frameCanvas, frameCanvas->mapToGlobal(position));
                     });
}

void bindMonth(WindowState& state, MainWindow& window)
{
    QObject::connect(window.dateCanvas, &RetainedCanvas::leftButtonPressed, &window,
                     [&state](QPoint position) { onDateCanvasPress(state, position.x(), position.y()); });
    QObject::connect(window.dateCanvas, &RetainedCanvas::keyPressed, &window,
                     [&state](int key) { onDateCanvasKey(state, key); });
}

// Binds each control's `signal` to its handler, which needs only the state.
template <typename Control, typename Signal>
void bindEach(WindowState& state, MainWindow& window, Signal signal,
              std::initializer_list<std::pair<Control*, void (*)(WindowState&)>> bindings)
{
    for (const auto& [control, handler] : bindings)
        QObject::connect(control, signal, &window, [&state, handler] { handler(state); });
}

void bindDateEntry(WindowState& state, MainWindow& window)
{
    bindEach<SpinEdit>(state, window, &SpinEdit::contentChanged,
                       {{window.yearBox, onYearBoxChanged},
                        {window.monthBox, onMonthBoxChanged},
                        {window.dayBox, onDayBoxChanged},
                        {window.hourBox, onHourBoxChanged},
                        {window.minuteBox, onMinuteBoxChanged}});
    for (SpinEdit* box : {window.yearBox, window.monthBox, window.dayBox, window.hourBox, window.minuteBox})
        QObject::connect(box, &SpinEdit::editingFinished, &window, [&state, box] { onEntryBoxLeft(state, *box); });
    // Toggled, not clicked: a click on the mode already chosen is no change.
    const std::pair<QRadioButton*, void (*)(WindowState&)> modes[] = {
        {window.gregorianRadio, onGregorianInputChosen}, {window.lunarRadio, onLunarInputChosen}};
    for (const auto& [radio, handler] : modes) {
        QObject::connect(radio, &QRadioButton::toggled, &window, [&state, handler](bool chosen) {
            if (chosen)
                handler(state);
        });
    }
    bindEach<PressLabel>(state, window, &PressLabel::leftButtonPressed,
                         {{window.gregorianCaption, onGregorianCaptionPressed},
                          {window.lunarCaption, onLunarCaptionPressed},
                          {window.leapMonthCaption, onLeapMonthCaptionPressed}});
}

void bindDisplayOptions(WindowState& state, MainWindow& window)
{
    const std::pair<DisplayOption, PressLabel*> options[] = {
        {DisplayOption::StemBranch, window.stemBranchCaption},
        {DisplayOption::Officer, window.dayOfficerCaption},
        {DisplayOption::Mansion, window.mansionCaption},
    };
    for (const auto& [option, caption] : options) {
        QObject::connect(optionBox(state, option), &QCheckBox::clicked, &window,
                         [&state, option] { onDisplayOptionClicked(state, option); });
        QObject::connect(caption, &PressLabel::leftButtonPressed, &window,
                         [&state, option] { onDisplayOptionCaptionPressed(state, option); });
    }
}

void bindSolarTermBox(WindowState& state, MainWindow& window)
{
    QObject::connect(window.solarTermBox, &SpinEdit::contentChanged, &window,
                     [&state] { showSolarTermMoment(state); });
    QObject::connect(window.solarTermBox, &SpinEdit::editingFinished, &window,
                     [&state] { onSolarTermBoxLeft(state); });
}

void bindPictures(WindowState& state, MainWindow& window)
{
    QObject::connect(window.logo, &PictureBox::leftButtonPressed, &window,
                     [&state] { showTitleAndDate(state, currentDateTime()); });
    QObject::connect(window.wordmark, &PictureBox::leftButtonPressed, &window,
                     [&state] { showMakerGreeting(state); });
}

void bindSheets(WindowState& state, MainWindow& window)
{
    QObject::connect(window.printButton, &PictureBox::leftButtonPressed, &window,
                     [&state] { printMonthSheets(state); });
}

} // namespace

void bindWindowEvents(WindowState& state, MainWindow& window)
{
    bindFrame(state, window);
    bindMonth(state, window);
    bindDateEntry(state, window);
    bindDisplayOptions(state, window);
    bindSolarTermBox(state, window);
    bindPictures(state, window);
    bindSheets(state, window);
}
