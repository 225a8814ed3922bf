#include "app/window_events.h"

#include "app/chosen_days_window.h"
#include "app/day_clock.h"
#include "app/print_button.h"
#include "app/remembered_day_menu.h"
#include "app/skinned_frame.h"
#include "panel/option_boxes.h"
#include "panel/solar_term_box.h"
#include "panel/window_inputs.h"
#include "panel/window_show.h"
#include "ui/main_window.h"
#include "ui/picture_box.h"
#include "ui/press_label.h"
#include "ui/retained_canvas.h"
#include "ui/spin_edit.h"
#include "ui/window_state.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QShortcut>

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
                     });
    QObject::connect(frameCanvas, &RetainedCanvas::leftButtonPressed, &window,
                     [&state, &window, frameCanvas](QPoint position) {
                         pressTitleBar(state, &window, frameCanvas, frameCanvas->mapToGlobal(position));
                     });
}

void bindMonth(WindowState& state, MainWindow& window)
{
    QObject::connect(window.dateCanvas, &RetainedCanvas::leftButtonPressed, &window,
                     [&state](QPoint position) { onDateCanvasPress(state, position); });
    QObject::connect(window.dateCanvas, &RetainedCanvas::rightButtonPressed, &window,
                     [&state](QPoint position) { onDateCanvasRightPress(state, position); });
    QObject::connect(window.dateCanvas, &RetainedCanvas::menuKeyPressed, &window,
                     [&state] { onDateCanvasMenuKey(state); });
    QObject::connect(window.dateCanvas, &RetainedCanvas::keyPressed, &window,
                     [&state](int key) { onDateCanvasKey(state, key); });
    QObject::connect(window.dateCanvas, &RetainedCanvas::wheelTurned, &window,
                     [&state](int notches) { onDateCanvasWheel(state, notches); });
    QObject::connect(window.dateCanvas, &RetainedCanvas::tipAsked, &window,
                     [&state](QPoint position, QPoint globalPosition) {
                         onDateCanvasTip(state, position, globalPosition);
                     });
    // Ctrl+F finds the days suited for an activity, from anywhere in the window.
    auto* findDays = new QShortcut(QKeySequence::Find, &window);
    QObject::connect(findDays, &QShortcut::activated, &window, [&state] { openChosenDaysDialog(state); });
}

void bindDateEntry(WindowState& state, MainWindow& window)
{
    const std::pair<SpinEdit*, EntryField> boxes[] = {{window.yearBox, EntryField::Year},
                                                      {window.monthBox, EntryField::Month},
                                                      {window.dayBox, EntryField::Day},
                                                      {window.hourBox, EntryField::Hour},
                                                      {window.minuteBox, EntryField::Minute}};
    for (const auto& [box, field] : boxes) {
        QObject::connect(box, &SpinEdit::contentChanged, &window,
                         [&state, box, field] { onEntryBoxTyped(state, field, *box); });
        QObject::connect(box, &SpinEdit::editingFinished, &window, [&state] { onEntryBoxLeft(state); });
    }
    // Toggled, not clicked: a click on the mode already chosen is no change.
    const std::pair<QRadioButton*, InputMode> modes[] = {{window.gregorianRadio, InputMode::Gregorian},
                                                         {window.lunarRadio, InputMode::Lunar}};
    for (const auto& [radio, mode] : modes) {
        QObject::connect(radio, &QRadioButton::toggled, &window, [&state, mode](bool chosen) {
            if (chosen)
                onInputModeChosen(state, mode);
        });
    }
    QObject::connect(window.gregorianCaption, &PressLabel::leftButtonPressed, &window,
                     [&state] { onInputModeChosen(state, InputMode::Gregorian); });
    QObject::connect(window.lunarCaption, &PressLabel::leftButtonPressed, &window,
                     [&state] { onInputModeChosen(state, InputMode::Lunar); });
    QObject::connect(window.leapMonthBox, &QCheckBox::clicked, &window,
                     [&state](bool ticked) { onLeapMonthTicked(state, ticked); });
    QObject::connect(window.leapMonthCaption, &PressLabel::leftButtonPressed, &window,
                     [&state] { onLeapMonthCaptionPressed(state); });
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
                         [&state, option](bool on) { onDisplayOptionClicked(state, option, on); });
        QObject::connect(caption, &PressLabel::leftButtonPressed, &window,
                         [&state, option] { onDisplayOptionCaptionPressed(state, option); });
    }
}

void bindSolarTermBox(WindowState& state, MainWindow& window)
{
    SpinEdit* box = window.solarTermBox;
    QObject::connect(box, &SpinEdit::contentChanged, &window, [&state, box] { onSolarTermBoxTyped(state, *box); });
    QObject::connect(window.solarTermBox, &SpinEdit::editingFinished, &window,
                     [&state] { onSolarTermBoxLeft(state); });
}

void bindPictures(WindowState& state, MainWindow& window)
{
    // Each replaces the whole text panel: the title with the moment of the
    // press, or the greeting with the maker's web address.
    QObject::connect(window.logo, &PictureBox::leftButtonPressed, &window,
                     [&state] { applyEvent(state, LogoPressed{clockNow(state)}); });
    QObject::connect(window.wordmark, &PictureBox::leftButtonPressed, &window,
                     [&state] { applyEvent(state, WordmarkPressed{}); });
}

void bindSheets(WindowState& state, MainWindow& window)
{
    QComboBox* sizes = window.sheetSizeList;
    QObject::connect(sizes, &QComboBox::currentIndexChanged, &window,
                     [&state, sizes](int index) { onSheetSizeChosen(state, sizes->itemData(index).toInt()); });
    QObject::connect(window.printButton, &PictureBox::leftButtonPressed, &window,
                     [&state] { onPrintButtonPressed(state); });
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
