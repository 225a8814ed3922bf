#pragma once

// The small dialog that keeps a day: its name, lunar or Gregorian, the month
// and day with the leap month, and the year from which it is kept. It checks
// what the user typed and hands it to the caller's save; a refusal or a
// failed save is shown in the dialog, which stays open with the input, so
// the user can mend it and try again.

#include "remembered/remembered_day.h"

#include <QDialog>
#include <QString>

#include <functional>
#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;

// What the dialog opens with: the name, and the day as each calendar names
// it (the pressed day, or a stored day under its own calendar), one of them
// chosen. `leapMonth` of the lunar rule says the day lies in a leap month:
// only that month may be ticked as a leap month.
struct DayDialogStart {
    std::string name;
    DayRule lunar;
    DayRule gregorian;
    DayCalendar chosen = DayCalendar::lunar;
};

// Saves the day; returns why it could not (the cause, for the user), or
// nothing when it was saved.
using DaySave = std::function<std::optional<QString>(const std::string& name, const DayRule& rule)>;

class RememberedDayDialog : public QDialog {
public:
    RememberedDayDialog(const QString& title, const DayDialogStart& start, DaySave save, QWidget* parent);

    QLineEdit* nameBox = nullptr;
    QRadioButton* lunarChoice = nullptr;
    QRadioButton* gregorianChoice = nullptr;
    QSpinBox* monthBox = nullptr;
    QSpinBox* dayBox = nullptr;
    QCheckBox* leapMonthBox = nullptr;
    QSpinBox* firstYearBox = nullptr;
    // Empty until an input is refused or a save fails.
    QLabel* problemLabel = nullptr;

    // The rule the boxes now name.
    DayRule rule() const;

private:
    void chooseCalendar(DayCalendar calendar);
    void fitDayRange();
    void submit();

    DayDialogStart start_;
    DaySave save_;
};
