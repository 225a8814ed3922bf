#include "app/command_line.h"

#include "engine/argument_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <string_view>
#include <utility>

namespace {

// A whole number of `minDigits` to `maxDigits` decimal digits and nothing else.
std::optional<std::int32_t> digits(std::string_view text, std::size_t minDigits, std::size_t maxDigits)
{
    if (text.size() < minDigits || text.size() > maxDigits ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    std::int32_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

std::optional<int> sheetSize(std::string_view text)
{
    const std::optional<std::int32_t> months = digits(text, 1, 2);
    if (!months || !isOfferedSheetSize(*months))
        return std::nullopt;
    return *months;
}

std::optional<SheetMonth> sheetMonth(std::string_view text)
{
    const std::size_t dash = text.find('-');
    if (dash == std::string_view::npos)
        return std::nullopt;
    const std::optional<std::int32_t> year = digits(text.substr(0, dash), 3, 4);
    const std::optional<std::int32_t> month = digits(text.substr(dash + 1), 1, 2);
    if (!year || !month || *year < 100 || *month < 1 || *month > 12)
        return std::nullopt;
    return SheetMonth{*year, *month};
}

std::optional<SheetPaper> paperNamed(std::string_view text)
{
    constexpr std::array<std::pair<std::string_view, SheetPaper>, 4> papers{
        {{"A3", SheetPaper::A3}, {"A4", SheetPaper::A4}, {"A5", SheetPaper::A5}, {"Letter", SheetPaper::Letter}}};
    for (const auto& [name, paper] : papers) {
        if (text == name)
            return paper;
    }
    return std::nullopt;
}

CommandLine refuse(std::string problem)
{
    CommandLine command;
    command.action = CommandLine::Action::Refuse;
    command.problem = std::move(problem);
    return command;
}

// Reads the value of one of the options that take one into the request;
// returns the problem, or an empty text when all is well.
std::string readOption(const std::string& option, const std::string& value, SheetPdfRequest& request,
                       bool& fileGiven)
{
    if (option == "--pdf") {
        if (value.empty() || value.starts_with("--"))
            return "--pdf needs the name of the file to write";
        request.file = value;
        fileGiven = true;
        return {};
    }
    if (option == "--months") {
        const std::optional<int> months = sheetSize(value);
        if (!months)
            return "--months must be one of 1, 2, 4, 6, 8, 10, 12, not " + quotedArgument(value);
        request.months = *months;
        return {};
    }
    if (option == "--paper") {
        const std::optional<SheetPaper> paper = paperNamed(value);
        if (!paper)
            return "--paper must be one of A3, A4, A5, Letter, not " + quotedArgument(value);
        request.paper = *paper;
        return {};
    }
    const std::optional<SheetMonth> from = sheetMonth(value);
    if (!from)
        return "--from must be a month YYYY-MM of the years 100 to 9999, not " + quotedArgument(value);
    request.from = from;
    return {};
}

bool takesValue(const std::string& argument)
{
    return argument == "--pdf" || argument == "--months" || argument == "--from" || argument == "--paper";
}

constexpr std::string_view landscapeFlag = "--landscape";
constexpr std::string_view pagePerMonthFlag = "--page-per-month";

bool isFlag(const std::string& argument)
{
    return argument == landscapeFlag || argument == pagePerMonthFlag;
}

} // namespace

CommandLine readCommandLine(const std::vector<std::string>& arguments)
{
    if (std::find_if(arguments.begin(), arguments.end(),
                     [](const std::string& a) { return a == "--help" || a == "-h"; }) != arguments.end())
        return {CommandLine::Action::ShowHelp, {}, {}};
    CommandLine command;
    std::vector<std::string> seen;
    bool fileGiven = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        if (!takesValue(option) && !isFlag(option))
            return refuse("unknown argument " + quotedArgument(option));
        if (std::find(seen.begin(), seen.end(), option) != seen.end())
            return refuse(option + " is given twice");
        seen.push_back(option);
        if (isFlag(option)) {
            (option == landscapeFlag ? command.pdf.landscape : command.pdf.pagePerMonth) = true;
            continue;
        }
        if (++i >= arguments.size())
            return refuse(option + " needs a value");
        const std::string problem = readOption(option, arguments[i], command.pdf, fileGiven);
        if (!problem.empty())
            return refuse(problem);
    }
    if (!arguments.empty() && !fileGiven)
        return refuse("--months, --from, --paper, --landscape and --page-per-month go with --pdf FILE");
    if (const std::string problem = sheetRunsPastTheEnd(command.pdf); !problem.empty())
        return refuse(problem);
    command.action = fileGiven ? CommandLine::Action::WritePdf : CommandLine::Action::OpenWindow;
    return command;
}

std::string sheetRunsPastTheEnd(const SheetPdfRequest& request)
{
    constexpr std::int32_t lastYear = 9999;
    constexpr int yearSheet = 12;
    if (!request.from || request.months == yearSheet)
        return {};
    const std::int32_t remaining = (lastYear - request.from->year) * 12 + 13 - request.from->month;
    if (request.months <= remaining)
        return {};
    char from[16];
    std::snprintf(from, sizeof from, "%04d-%02d", request.from->year, request.from->month);
    return "--months " + std::to_string(request.months) + " from " + from + " runs past 9999-12: " +
        std::to_string(remaining) + (remaining == 1 ? " month remains" : " months remain");
}

std::string usageText()
{
    return "Usage: varnadel [--pdf FILE [--months N] [--from YYYY-MM] [--paper SIZE]\n"
           "                [--landscape] [--page-per-month]]\n"
           "\n"
           "Without arguments, opens the perpetual calendar's window.\n"
           "\n"
           "  --pdf FILE       write a month-calendar sheet to FILE as a PDF, the\n"
           "                   sheet the print button makes, and exit; no window is\n"
           "                   shown and no display is needed. A file is replaced only\n"
           "                   by a complete sheet; a FIFO or a device is written\n"
           "                   through, never replaced\n"
           "  --months N       month pages on the sheet: 1, 2, 4, 6, 8, 10 or 12 (default 1)\n"
           "  --from YYYY-MM   the first month (default: this month); for 12 months the\n"
           "                   sheet holds January to December of that year\n"
           "  --paper SIZE     the paper: A3, A4, A5 or Letter (default A4); the months\n"
           "                   are arranged for the paper and fill it within its margins\n"
           "  --landscape      lay the paper on its side (default portrait)\n"
           "  --page-per-month print each month on a page of its own (default: all the\n"
           "                   months on one page)\n"
           "  -h, --help       show this help and exit\n"
           "\n"
           "Exit status: 0 when the sheet is written or the window is closed; 1 with one\n"
           "line on standard error when FILE cannot be written whole (an old FILE keeps\n"
           "its bytes), when no display can be opened for the window, or when this help\n"
           "cannot be written; 2 for a bad argument, such as more months than remain\n"
           "before 9999-12.\n";
}
