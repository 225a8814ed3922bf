#include <string_view>
#include <vector>

#include "cli_run.h"
#include "cli_standard_output.h"

int main(int argc, char* argv[])
{
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    return runWithStandardOutput("varnadel-cli",
                                 [&arguments](std::ostream& out, std::ostream& err) {
                                     return runCli(arguments, out, err);
                                 });
}
