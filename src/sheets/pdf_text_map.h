#pragma once

#include <QByteArray>

// A PDF names the characters behind its glyphs in ToUnicode maps, which
// viewers read to search and copy text. Qt writes each glyph's first
// character in the font's own table, and a CJK face that draws 日 and the
// Kangxi radical ⽇ (U+2F47) with one glyph lists the radical first: the
// sheet's 日历 then reads back as ⽇历. This returns the PDF with every
// radical (U+2E80..U+2FDF) and compatibility ideograph (U+F900..U+FAFF,
// U+2F800..U+2FA1F) that a map names replaced by the unified ideograph it
// stands for, and the cross-reference table moved to match. The program never
// writes those characters themselves, so a map that names one means the
// ideograph. Bytes that are not a PDF of this form, and maps kept compressed,
// come back unchanged.
QByteArray withUnifiedIdeographsInTextMaps(const QByteArray& pdf);
