#include "ui/choice_list.h"

#include <QKeyEvent>

namespace {

bool stepsTheChoice(const QKeyEvent& event)
{
    // Alt with an arrow opens the list, which is what the user asks for.
    if (event.modifiers() & Qt::AltModifier)
        return false;
    switch (event.key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    default:
        return false;
    }
}

} // namespace

void ChoiceList::keyPressEvent(QKeyEvent* event)
{
    if (stepsTheChoice(*event)) {
        event->ignore();
        return;
    }
    QComboBox::keyPressEvent(event);
}
