#pragma once

#include "sheets/sheet_request.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The program's command line. With no arguments it opens its window; with
// --pdf it writes a month-calendar sheet to a file instead, for scripts.

struct SheetMonth {
    std::int32_t year = 0;
    std::int32_t month = 0;

    friend bool operator==(const SheetMonth&, const SheetMonth&) = default;
};

struct SheetPdfRequest {
    std::string file;
    int months = 1;
    // Today's month when not given.
    std::optional<SheetMonth> from;
    SheetPaper paper = SheetPaper::A4;
    bool landscape = false;
    bool pagePerMonth = false;
};

struct CommandLine {
    enum class Action { OpenWindow, ShowHelp, WritePdf, Refuse };
    Action action = Action::OpenWindow;
    SheetPdfRequest pdf;
    // For Refuse: what is wrong, in one line.
    std::string problem;
};

// Reads the arguments after the program's name:
//   (none)                                     open the window
//   --help | -h                                show the usage
//   --pdf FILE [--months N] [--from YYYY-MM] [--paper A3|A4|A5|Letter]
//              [--landscape] [--page-per-month]
//                                              write a sheet, N one of 1, 2,
//                                              4, 6, 8, 10, 12; YYYY 100..9999
// Anything else, a missing or bad value or an option given twice, is refused.
CommandLine readCommandLine(const std::vector<std::string>& arguments);

// A sheet that runs on month by month past 9999-12 would come out with fewer
// pages than asked for: the problem ("... 7 months remain"), or an empty
// text when the sheet fits or its first month is not known yet.
std::string sheetRunsPastTheEnd(const SheetPdfRequest& request);

// What --help prints.
std::string usageText();
