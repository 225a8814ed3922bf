#pragma once

class QPrintPreviewDialog;

// Sizes the print preview so that it shows a whole page and every button of
// its toolbar, whatever the screen's scale: four fifths of the available
// height of its screen, as wide as its toolbar and the page need, within
// the available width; the page fitted into the view.
void showWholePage(QPrintPreviewDialog& preview);
