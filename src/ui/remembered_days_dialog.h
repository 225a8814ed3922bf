#pragma once

// 纪念日: every remembered day in one list (name, rule, next date, days
// left), the soonest first, with 修改… and 删除 for the chosen one. The list
// shows the rows it is given and is given new ones whenever the days change;
// what the buttons do is the caller's.

#include "model/remembered_days_list.h"
#include "model/window_model.h"

#include <QDialog>

#include <functional>
#include <vector>

class QLabel;
class QPushButton;
class QTreeWidget;

using DayAction = std::function<void(const StoredDay&)>;

class RememberedDaysDialog : public QDialog {
public:
    RememberedDaysDialog(DayAction change, DayAction remove, QWidget* parent);

    // Keeps the chosen day chosen when it is still listed.
    void showRows(std::vector<RememberedDayRow> rows);

    // The model's remembered days, counted from its today.
    void follow(const WindowModel& model);

    QTreeWidget* dayList = nullptr;
    QPushButton* changeButton = nullptr;
    QPushButton* removeButton = nullptr;
    // "还没有纪念日" on an empty list, how many otherwise.
    QLabel* summaryLabel = nullptr;

private:
    const StoredDay* chosenDay() const;
    void act(const DayAction& action) const;
    void enableButtons();

    std::vector<RememberedDayRow> rows_;
    DayAction change_;
    DayAction remove_;
};
