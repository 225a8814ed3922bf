#include "view/accessibility_factory.h"

#include "ui/picture_box.h"
#include "ui/retained_canvas.h"
#include "ui/spin_edit.h"
#include "view/control_accessibles.h"
#include "view/canvas_accessible.h"

namespace {

// Qt asks once per class of the object's ancestry, most derived first.
QAccessibleInterface* programControlInterface(const QString& className, QObject* object)
{
    if (className == QLatin1String("RetainedCanvas"))
        return new CanvasAccessible(static_cast<RetainedCanvas*>(object));
    if (className == QLatin1String("SpinEdit"))
        return new SpinEditAccessible(static_cast<SpinEdit*>(object));
    if (className == QLatin1String("PictureBox"))
        return new PictureBoxAccessible(static_cast<PictureBox*>(object));
    return nullptr;
}

} // namespace

void installAccessibleInterfaces()
{
    QAccessible::removeFactory(programControlInterface);
    QAccessible::installFactory(programControlInterface);
}
