#include "ui/control_factory.h"

#include "ui/fitting_label.h"
#include "ui/press_label.h"
#include "ui/shape_box.h"
#include "ui/song_font.h"
#include "ui/spin_edit.h"

#include <QLabel>
#include <QPalette>

namespace {

// Every shape box of the window has the same grey outline.
const QColor shapeOutline(192, 192, 192);

void applyLook(QWidget* control, QPalette::ColorRole textRole, QPalette::ColorRole backRole,
               const ControlLook& look)
{
    QPalette colours = control->palette();
    colours.setColor(textRole, look.text);
    colours.setColor(backRole, look.background);
    control->setPalette(colours);
    if (look.font)
        control->setFont(*look.font);
}

void lookLikeLabel(QLabel* label, const ControlLook& look)
{
    applyLook(label, QPalette::WindowText, QPalette::Window, look);
    label->setAutoFillBackground(true);
    label->setAlignment(look.alignment);
}

template <typename Label>
Label* makeLabelOfKind(QWidget* parent, const QString& name, const QRect& geometry, const QString& caption,
                       const ControlLook& look)
{
    auto* label = new Label(caption, parent);
    place(label, name, geometry);
    lookLikeLabel(label, look);
    return label;
}

} // namespace

void place(QWidget* control, const QString& name, const QRect& geometry)
{
    control->setObjectName(name);
    control->setGeometry(geometry);
}

QLabel* makeLabel(QWidget* parent, const QString& name, const QRect& geometry, const QString& caption,
                  const ControlLook& look)
{
    return makeLabelOfKind<FittingLabel>(parent, name, geometry, caption, look);
}

PressLabel* makePressLabel(QWidget* parent, const QString& name, const QRect& geometry,
                           const QString& caption, const ControlLook& look)
{
    return makeLabelOfKind<PressLabel>(parent, name, geometry, caption, look);
}

ShapeBox* makeShapeBox(QWidget* parent, const QString& name, const QRect& geometry, const QColor& inside)
{
    auto* box = new ShapeBox(shapeOutline, inside, parent);
    place(box, name, geometry);
    return box;
}

SpinEdit* makeSpinEdit(QWidget* parent, const SpinBoxDefinition& definition, const ControlLook& look)
{
    auto* box = new SpinEdit(parent);
    place(box, definition.name, definition.geometry.adjusted(0, 0, SpinEdit::spinButtonWidth, 0));
    applyLook(box, QPalette::Text, QPalette::Base, look);
    box->setAlignment(look.alignment);
    box->setMaxLength(definition.maxLength);
    box->setSpinRange(definition.spinMinimum, definition.spinMaximum);
    box->setText(definition.text);
    return box;
}

QFont songNinePoint()
{
    return songFont(12);
}

QFont songTenAndHalfPoint()
{
    return songFont(14);
}
