#pragma once

#include <QString>

// The renewing files of the official days that were found but ignored, one
// line each naming the file and its first bad line, for the window's text
// panel at start-up (never a dialog); empty when there are none.
QString officialDaysNotice();
