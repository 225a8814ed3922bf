#pragma once

// The colours every picture shares, so that the frame, its title buttons and
// the caption buttons read as one skin.

#include <QColor>

namespace palette {

// The frame's outer line; the window's shape is cut just outside it.
inline const QColor outline{127, 144, 181};
// Pure black is the window shape's transparent colour: only the corner
// pictures may hold it, and nothing is ever drawn in it by accident.
inline const QColor cutOut{0, 0, 0};

inline const QColor navy{0, 0, 128};
inline const QColor bandHighlight{196, 214, 243};
inline const QColor bandLightLine{178, 200, 238};
inline const QColor borderMid{78, 120, 196};
inline const QColor borderDeep{52, 92, 174};
inline const QColor borderInner{150, 175, 220};
inline const QColor hotEdge{51, 120, 230};
inline const QColor captionText{20, 50, 120};

// Colour of row y (0..33) of the blue title band: a glossy upper half over a
// deeper lower half, between the outline on top and the light line below.
QColor bandColour(int y);

// Colour of row y (0..33) of the light area at the right end of the band;
// the title buttons take their corner colour from it.
QColor lightAreaColour(int y);

// Colour of the border line at the given depth, 0 being the outline.
QColor borderColour(int depth);

} // namespace palette
