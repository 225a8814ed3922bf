#pragma once

#include <QFont>
#include <QString>

// The Song face every painted text of the calendar uses. SimSun is asked for
// first, then Noto Serif CJK SC, then any installed face that covers
// Simplified Chinese; without any of them the toolkit's default face is used.
QString songFamily();

// The Song face at a size given in pixels, so that the layout does not depend
// on the screen's DPI. Sizes below 1 pixel are raised to 1.
QFont songFont(int pixelSize, bool bold = false);
