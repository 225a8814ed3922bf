#pragma once

#include <QByteArray>
#include <QFont>
#include <QList>
#include <QString>

// The Song face every painted text of the calendar uses. SimSun is asked for
// first, then AR PL UMing CN, then Noto Serif CJK SC, then any installed face
// that covers Simplified Chinese; without any of them the toolkit's default
// face is used. SimSun and UMing have half-width glyphs (space, digits, Latin)
// of exactly half a Chinese character, which the texts aligned with spaces
// count on; Noto's are narrower.
QString songFamily();

// Whether the Song face has a bold style of its own; Qt thickens the others.
bool songFaceHasBold();

// The Song face with no size, drawn with its strokes fitted to whole pixels:
// a Song face's thin strokes, smoothed across two pixels, would read pale.
QFont songFace();

// The Song face at a size given in pixels, so that the layout does not depend
// on the screen's DPI, for a surface of the given device pixel ratio (the
// application's when none is given). Sizes below 1 pixel are raised to 1.
// On an unscaled surface, where the face carries hand-drawn bitmaps for the
// size (SimSun and UMing do from 11 to 16 pixels), they are drawn instead of
// smoothed outlines, which blur a Song face's thin strokes at these sizes.
QFont songFont(int pixelSize, bool bold = false);
QFont songFont(int pixelSize, bool bold, qreal devicePixelRatio);

// The pixel sizes of the bitmap strikes listed by a font's EBLC table; none
// for a table that is empty, truncated or of an unknown version.
QList<int> bitmapStrikeSizes(const QByteArray& eblcTable);
