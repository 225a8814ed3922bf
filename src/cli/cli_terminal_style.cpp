#include "cli_terminal_style.h"

#include <cstdlib>
#include <unistd.h>

namespace {

constexpr std::string_view escape = "\x1b[";
constexpr std::string_view reset = "\x1b[0m";

std::string_view colourCode(TextColour colour)
{
    switch (colour) {
    case TextColour::red:
        return "31";
    case TextColour::blue:
        return "34";
    case TextColour::normal:
        break;
    }
    return "";
}

} // namespace

bool colourWanted(bool outputIsTerminal, const char* noColorValue)
{
    const bool noColorSet = noColorValue != nullptr && *noColorValue != '\0';
    return outputIsTerminal && !noColorSet;
}

bool standardOutputWantsColour()
{
    return colourWanted(isatty(STDOUT_FILENO) == 1, std::getenv("NO_COLOR"));
}

std::string styled(std::string_view text, TextStyle style)
{
    std::string codes{colourCode(style.colour)};
    if (style.reversed) {
        codes += codes.empty() ? "7" : ";7";
    }
    if (codes.empty()) {
        return std::string{text};
    }
    std::string result{escape};
    result += codes;
    result += 'm';
    result += text;
    result += reset;
    return result;
}
