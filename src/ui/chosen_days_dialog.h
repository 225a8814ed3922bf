#pragma once

// 择日: the small dialog that lists the days suited for an activity the
// almanac names, in a range of days, optionally only the days off work. The
// list follows every change of the inputs at once; a double-click (or Enter)
// on a day hands it to the caller, which selects it in the month.

#include "lunarcal/civil_day.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QComboBox;
class QDate;
class QDateEdit;
class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

using DayChosen = std::function<void(lunarcal::CivilDate)>;

class ChosenDaysDialog : public QDialog {
public:
    // Opens on the days from `from` on, for the next 90 days.
    ChosenDaysDialog(lunarcal::CivilDate from, DayChosen chosen, QWidget* parent);

    QComboBox* activityList = nullptr;
    QDateEdit* fromBox = nullptr;
    QDateEdit* toBox = nullptr;
    QCheckBox* restDaysBox = nullptr;
    QTreeWidget* dayList = nullptr;
    // How many days were found, or why none.
    QLabel* summaryLabel = nullptr;

private:
    void listDays();
    void choose(const QTreeWidgetItem* item);

    DayChosen chosen_;
};
