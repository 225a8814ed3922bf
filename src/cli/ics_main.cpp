// varnadel-cli-ics, the iCalendar writer that `varnadel-cli ics ARGUMENTS`
// runs with ARGUMENTS; the one program of the two that links libical.

#include <iostream>
#include <string_view>
#include <vector>

#include "cli_command.h"

int main(int argc, char* argv[])
{
    std::ios::sync_with_stdio(false);
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const int code = runIcs(arguments, std::cout, std::cerr);
    std::cout.flush();
    return code;
}
