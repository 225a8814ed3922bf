#pragma once

// varnadel-cli called in this process, with what it wrote and its exit code.

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli_run.h"

struct Outcome {
    int code;
    std::string out;
    std::string err;
};

inline Outcome run(std::vector<std::string_view> arguments)
{
    std::ostringstream out;
    std::ostringstream err;
    const int code = runCli(arguments, out, err);
    return {code, out.str(), err.str()};
}
