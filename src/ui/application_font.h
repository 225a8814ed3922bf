#pragma once

#include <QString>

// The sans-serif face with Simplified Chinese glyph forms among those
// installed (Noto Sans CJK SC first), or the empty text when there is none.
QString simplifiedChineseSansFamily();

// Makes every text drawn in the application's font (the bundled web page,
// tooltips, Qt's dialogs and menus) take Simplified Chinese glyph forms,
// whatever language the system asks for: under LANG=C the system's fallback
// for Chinese characters would be a Japanese face, whose ：and ；stand
// centred and some of whose characters take Japanese forms. The Chinese sans
// face is put first, as a Chinese locale would choose it, and the Song face
// after it for whatever it lacks. Call once, after the application is made
// and before any window.
void useSimplifiedChineseFaces();
