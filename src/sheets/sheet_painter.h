#pragma once

#include <QRectF>

class QPaintDevice;
class SheetData;

// Prints what the sheet's cells hold onto the device, the layout of the grid
// kept, scaled to fill the device's paint area (on a page, the area inside
// its margins) and centred in it: the sheet fits A3 as well as A5. A
// picture or a drawing is fitted into its cell keeping its shape; a text
// sharing the cell stands in a line above it, a text alone is centred;
// nothing reaches outside its cell. A drawing is drawn by its own calls at
// the device's resolution, so its lines and texts stay lines and texts.
// False, painting nothing, with no template loaded or when the device cannot
// be painted on.
bool paintSheet(const SheetData& sheet, QPaintDevice& device);

// The part of the grid that holds the sheet's texts and pictures, in tenths
// of a millimetre from the grid's top-left corner: what paintSheet scales to
// the device. The whole grid for a sheet with nothing written; empty with no
// template loaded.
QRectF sheetExtent(const SheetData& sheet);
