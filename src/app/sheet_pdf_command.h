#pragma once

#include <iosfwd>
#include <string>

struct SheetPdfRequest;

// `varnadel --pdf`: makes the sheet that the print button would make in a
// freshly started window, with the options stored in `settingsFile` (the
// user's own store when empty) and the sheet size, first month and paper of
// the command line, and writes it to the command's file. No window is made.
// Returns the exit code: 0 when the file is written, 1 when not (with a line
// on `errors`; nothing is left behind).
int writeSheetPdfCommand(const SheetPdfRequest& command, const std::string& settingsFile, std::ostream& errors);
