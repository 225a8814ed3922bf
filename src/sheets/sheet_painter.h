#pragma once

class QPaintDevice;
class SheetData;

// Prints every cell of the sheet onto the device at the device's resolution,
// the grid's top-left corner at the device's origin (on a page, the corner
// inside its margins). A device smaller than the grid gets the whole grid
// scaled down, keeping its shape. A picture is fitted into its cell keeping
// its aspect ratio; a text sharing the cell stands in a line above it, a text
// alone is centred; nothing reaches outside its cell. False, painting
// nothing, with no template loaded or when the device cannot be painted on.
bool paintSheet(const SheetData& sheet, QPaintDevice& device);
