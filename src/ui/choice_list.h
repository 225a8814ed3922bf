#pragma once

#include <QComboBox>

// A drop-down list whose choice changes only through the opened list (or
// the wheel, where the pointer is): the arrow and page keys of a closed list
// pass on to the window instead, so that a key meant for the month never
// changes a setting the user does not see change.
class ChoiceList : public QComboBox {
public:
    using QComboBox::QComboBox;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
