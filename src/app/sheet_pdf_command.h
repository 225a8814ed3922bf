#pragma once

#include <iosfwd>

struct WindowState;
struct SheetPdfRequest;

// `varnadel --pdf`: makes the sheet that the print button would make in a
// freshly started window, with the sheet size and first month of the
// request, and writes it to the request's file. The window is started as the
// program starts it but never reaches a screen, for the caller runs Qt on the
// offscreen platform. Returns the exit code: 0 when the file is written, 1
// when not (with a line on `errors`; nothing is left behind).
int writeSheetPdfCommand(WindowState& state, const SheetPdfRequest& request, std::ostream& errors);
