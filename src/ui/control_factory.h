#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

#include <optional>

class QWidget;
class PressLabel;
class QLabel;
class ShapeBox;
class SpinEdit;

// Builders for the controls of the window definition: each gives the new
// control its name, place and look, so the definition reads as a list.

// The colours and font of a label or an edit box. No font means the
// toolkit's default interface font.
struct ControlLook {
    QColor text;
    QColor background;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    std::optional<QFont> font;
};

// Gives a control its name and its place inside its parent.
void place(QWidget* control, const QString& name, const QRect& geometry);

// A plain label draws a text wider than itself condensed (FittingLabel).
QLabel* makeLabel(QWidget* parent, const QString& name, const QRect& geometry, const QString& caption,
                  const ControlLook& look);
PressLabel* makePressLabel(QWidget* parent, const QString& name, const QRect& geometry,
                           const QString& caption, const ControlLook& look);
ShapeBox* makeShapeBox(QWidget* parent, const QString& name, const QRect& geometry, const QColor& inside);

// A number box. `geometry` is the place of its text part; the spin buttons
// sit inside its right edge, so the box is wider by their width.
struct SpinBoxDefinition {
    QString name;
    QRect geometry;
    QString text;
    int maxLength;
    int spinMinimum;
    int spinMaximum;
};
SpinEdit* makeSpinEdit(QWidget* parent, const SpinBoxDefinition& definition, const ControlLook& look);

// The font called 9 pt (12 pixels) and 10.5 pt (14 pixels) in the definition.
QFont songNinePoint();
QFont songTenAndHalfPoint();
